/*
 * Parses a request body as JSON through nlohmann's parser callback, stopping early when nesting is
 * too deep or values too many, and reports the reason in JsonBody's problem.
 */
#include "json_body.h"

#include "request_limits.h"

namespace kfs {

namespace {

struct Stop {
  JsonBody::Problem problem;
};

}  // namespace

JsonBody parseJsonBody(std::string_view body, std::size_t maxValues) {
  using nlohmann::json;
  std::size_t values = 0;
  // depth is the nesting of the event's parent: 0 for the outermost value.
  auto guard = [&](int depth, json::parse_event_t event, json&) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        if (depth >= kJsonDepthLimit) throw Stop{JsonBody::Problem::tooDeep};
        // Object and array starts are counted as values too.
        [[fallthrough]];
      case json::parse_event_t::value:
        // With maxValues 3, "[1,2]" counts 3 and passes; "[1,2,3]" fails on its fourth.
        if (++values > maxValues) throw Stop{JsonBody::Problem::tooManyValues};
        break;
      default:
        break;
    }
    return true;
  };
  JsonBody result;
  try {
    // With exceptions off, a syntax error gives a discarded value, while a Stop from the callback
    // still escapes to the catch.
    result.doc = json::parse(body, guard, false);
    if (result.doc.is_discarded()) result.problem = JsonBody::Problem::notJson;
  } catch (const Stop& stop) {
    result.problem = stop.problem;
  }
  // On any problem the partial document is dropped, so the caller never sees half a parse.
  if (result.problem != JsonBody::Problem::none) result.doc = nullptr;
  return result;
}

}  // namespace kfs
