// Reading a request body as JSON without letting the body decide how much memory that takes:
// nesting deeper than the page ever sends, or more values than the request may hold, stops the
// parser at once, before the rest is built.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace kfs {

struct JsonBody {
  enum class Problem { none, notJson, tooDeep, tooManyValues } problem = Problem::none;
  nlohmann::json doc;  // set when problem is none
};

// The body's JSON, or the reason it is refused: not JSON, nested deeper than kJsonDepthLimit, or
// more than maxValues values (objects, arrays and scalars, the outermost included).
JsonBody parseJsonBody(std::string_view body, std::size_t maxValues);

}  // namespace kfs
