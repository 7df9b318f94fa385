/*
 * Keeps the list of browser origins that may call the service and adds the CORS headers: decorate
 * for ordinary answers, preflight for OPTIONS requests.
 */
#include "cors.h"

#include <algorithm>

namespace kfs {

namespace {
constexpr int kFirstDesktopPort = 47431;
constexpr int kLastDesktopPort = 47435;
}  // namespace

OriginPolicy::OriginPolicy(std::vector<std::string> webOrigins) : allowed_(std::move(webOrigins)) {
  // Ports 47431 to 47435 inclusive, each under both host names, add ten origins to the configured
  // ones.
  for (int port = kFirstDesktopPort; port <= kLastDesktopPort; ++port) {
    allowed_.push_back("http://127.0.0.1:" + std::to_string(port));
    allowed_.push_back("http://localhost:" + std::to_string(port));
  }
  // An origin written with a trailing slash in the configuration still means the origin.
  for (auto& origin : allowed_)
    while (!origin.empty() && origin.back() == '/') origin.pop_back();
}

bool OriginPolicy::allows(std::string_view origin) const {
  // An exact, case-sensitive string match, so a configured origin differing only in letter case
  // never matches.
  return std::find(allowed_.begin(), allowed_.end(), origin) != allowed_.end();
}

void OriginPolicy::decorate(std::string_view origin, Response& response) const {
  // Vary is set even when the origin is refused, so a cache never hands one origin's answer to
  // another.
  response.set("Vary", "Origin");
  if (!allows(origin)) return;
  response.set("Access-Control-Allow-Origin", std::string(origin));
}

Response OriginPolicy::preflight(std::string_view origin) const {
  Response response;
  response.status = 204;
  decorate(origin, response);
  // These are sent whatever the origin; without Allow-Origin the browser still refuses the call.
  response.set("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
  response.set("Access-Control-Allow-Headers", "content-type, authorization");
  response.set("Access-Control-Max-Age", "600");
  return response;
}

}  // namespace kfs
