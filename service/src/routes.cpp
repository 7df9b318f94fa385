/*
 * Every request passes through handle. A non-empty Origin the policy does not allow gets 403,
 * OPTIONS gets the preflight answer, and everything else goes to dispatch, whose database failures
 * become 503 and whose other exceptions become 500. dispatch answers a refusal the server already
 * recorded, serves /data/ files to GET and HEAD, and hands each kApi path to its handler, but only
 * for a POST with a JSON content type. Every answer, errors included, gets the origin headers when
 * Origin is non-empty, and always gets nosniff.
 */
#include "routes.h"

#include <algorithm>
#include <iostream>

#include "api_handlers.h"
#include "data_files.h"
#include "suggestions.h"
#include "texts.h"

namespace kfs {

namespace {

using Handler = Response (*)(const ApiContext&, const Request&);

struct ApiRoute {
  std::string_view path;
  Handler handler;
};

constexpr ApiRoute kApi[] = {
    {"/api/register", registerAccount},     {"/api/login", signIn},
    {"/api/sync", synchroniseDevice},       {"/api/logout", signOut},
    {"/api/delete-account", removeAccount}, {"/api/evrak/oner", suggestPhrasings},
};

// Only the media type before any ';' counts, with trailing spaces dropped, so "application/json;
// charset=utf-8" passes.
bool isJson(std::string_view contentType) {
  auto type = contentType.substr(0, contentType.find(';'));
  while (!type.empty() && type.back() == ' ') type.remove_suffix(1);
  return equalsIgnoringCase(type, "application/json");
}

}  // namespace

Routes::Routes(const Config& config, Database& database)
    : config_(config), database_(database), origins_(config.webOrigins) {}

// X-Real-IP is believed only when the direct peer is one of the configured trusted proxies.
// Otherwise, or when the header is empty, the peer's own address is the client.
std::string Routes::clientAddress(const Request& request) const {
  const auto& proxies = config_.trustedProxies;
  auto forwarded = request.header("X-Real-IP");
  if (!forwarded.empty() &&
      std::find(proxies.begin(), proxies.end(), request.peerAddress) != proxies.end())
    return std::string(forwarded);
  return request.peerAddress;
}

bool Routes::needsDatabase(const Request& request) {
  return request.refusedStatus == 0 && request.method != "OPTIONS" &&
         request.path().starts_with("/api/");
}

// The query string is cut off first, so /api/sync?x=1 still gets the synchronisation's limit.
// Every other target, unknown ones included, gets kSmallBodyLimit.
std::size_t Routes::bodyLimit(std::string_view target) const {
  auto path = target.substr(0, target.find('?'));
  return path == "/api/sync" ? config_.limits.body : kSmallBodyLimit;
}

Response Routes::handle(const Request& request) const {
  const auto origin = request.header("Origin");
  Response response;
  if (!origin.empty() && !origins_.allows(origin)) {
    response = jsonError(403, text::kOriginRefused);
  } else if (request.method == "OPTIONS") {
    response = origins_.preflight(origin);
  } else {
    try {
      response = dispatch(request);
    } catch (const DatabaseUnavailable&) {
      // Logged by the pool, once per outage rather than once per request.
      response = jsonError(503, text::kBusy);
      response.set("Retry-After", "10");
    } catch (const pqxx::in_doubt_error&) {
      response = jsonError(503, text::kCommitUncertain);
      response.set("Retry-After", "10");
    } catch (const pqxx::broken_connection& e) {
      std::cerr << "database unreachable: " << e.what() << std::endl;
      response = jsonError(503, text::kUnavailable);
    } catch (const std::exception& e) {
      std::cerr << request.method << " " << request.path() << ": " << e.what() << std::endl;
      response = jsonError(500, text::kInternal);
    }
  }
  if (!origin.empty()) origins_.decorate(origin, response);
  response.set("X-Content-Type-Options", "nosniff");
  return response;
}

Response Routes::dispatch(const Request& request) const {
  // A non-zero refusedStatus is answered before any routing: 413 and 431 keep their status, and
  // every other value becomes 400.
  switch (request.refusedStatus) {
    case 0:
      break;
    case 413:
      return jsonError(413, text::kBodyTooLarge);
    case 431:
      return jsonError(431, text::kHeadersTooLarge);
    default:
      return jsonError(400, text::kBadRequest);
  }
  const auto path = request.path();
  if (path.starts_with("/data/")) {
    if (request.method != "GET" && request.method != "HEAD") {
      auto response = jsonError(405, text::kMethodNotAllowed);
      response.set("Allow", "GET, HEAD");
      return response;
    }
    // The six characters of "/data/" are stripped, so /data/x.json asks serveDataFile for x.json
    // under dataDir.
    return serveDataFile(config_.dataDir, path.substr(6), request);
  }
  for (const auto& route : kApi) {
    if (path != route.path) continue;
    if (request.method != "POST") {
      auto response = jsonError(405, text::kMethodNotAllowed);
      response.set("Allow", "POST");
      return response;
    }
    // Demanding JSON also makes every cross-origin call a preflighted one.
    if (!isJson(request.header("Content-Type"))) return jsonError(415, text::kWrongContentType);
    Response response =
        route.handler(ApiContext{config_, database_, clientAddress(request)}, request);
    response.set("Cache-Control", "no-store");
    return response;
  }
  return jsonError(404, text::kNotFound);
}

}  // namespace kfs
