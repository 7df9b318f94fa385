/*
 * Router::handle first runs checkRequest, which either rejects a request with a ready error
 * Response or yields a CheckedTarget: the decoded path and the raw query. route then matches the
 * path in a fixed order: the ping path, the identity path when an IdentityProof is held, any path
 * ending in /sw.js, and finally static serving from the Source that chooseSource_ returns on each
 * request. Refusals, the ping and static answers all get no-store and nosniff, which also travel
 * with the 500 that handle returns when anything throws.
 */
#include "router.h"

#include "constants.h"
#include "identity.h"
#include "static_files.h"

namespace kfn {

// The worker skips waiting on install; on activate it deletes every cache name, then claims open
// pages, so it replaces an older worker right away.
const std::string_view kCacheCleanerWorker =
    "self.addEventListener('install', () => self.skipWaiting());\n"
    "self.addEventListener('activate', e=>e.waitUntil(caches.keys().then(k=>Promise.all(k.map("
    "n=>caches.delete(n)))).then(()=>self.clients.claim())));\n";

Router::Router(SourceChooser chooseSource, std::shared_ptr<const IdentityProof> identity)
    : chooseSource_(std::move(chooseSource)), identity_(std::move(identity)) {}

Router makeRouter() {
  // The folder is fixed here once; each request calls chooseSource again with this same string.
  const std::string data = dataDir();
  return Router([data] { return chooseSource(data); },
                std::make_shared<const IdentityProof>(IdentityProof::forDataFolder(data)));
}

static bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Only bytes 0x00–0x1F and 0x7F count, so UTF-8 bytes of 0x80 and above pass.
static bool hasControlCharacter(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

static std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The name must be a case-insensitive prefix and the rest empty or exactly ":port". With port
// 8080, "LOCALHOST:8080" passes, while "localhost:80" and "localhost.example" fail.
static bool namesThisServer(std::string_view host, unsigned short port) {
  for (std::string_view name : {std::string_view(kLoopbackHost), std::string_view("localhost")}) {
    if (host.size() < name.size() || !equalsIgnoringCase(host.substr(0, name.size()), name))
      continue;
    std::string_view rest = host.substr(name.size());
    if (rest.empty() || rest == ":" + std::to_string(port)) return true;
  }
  return false;
}

std::variant<CheckedTarget, Response> checkRequest(const Request& request) {
  auto refuse = [](int status, std::string text) {
    Response r = textResponse(status, std::move(text));
    r.set("Cache-Control", "no-store");
    r.set("X-Content-Type-Options", "nosniff");
    return r;
  };
  // Not equal to one covers both a missing Host and a repeated one.
  if (request.headerCount("Host") != 1) return refuse(400, "400 Bad Request: one Host header is required");
  std::string_view host = trimBlanks(request.header("Host"));
  std::string_view target = request.target;
  if (auto scheme = target.find("://"); scheme != std::string_view::npos && !target.empty() &&
                                        target.front() != '/') {
    // Absolute form (http://host/path): its authority is the host that counts.
    auto pathStart = target.find('/', scheme + 3);
    std::string_view authority = target.substr(scheme + 3, pathStart == std::string_view::npos
                                                               ? std::string_view::npos
                                                               : pathStart - scheme - 3);
    if (!equalsIgnoringCase(target.substr(0, scheme), "http") || !namesThisServer(authority, request.localPort))
      return refuse(421, "421 Misdirected Request: this server answers only for 127.0.0.1 and localhost");
    target = pathStart == std::string_view::npos ? std::string_view("/") : target.substr(pathStart);
  }
  // Host is checked even after an absolute-form authority passed, so both must name this server.
  if (!namesThisServer(host, request.localPort))
    return refuse(host.empty() || hasControlCharacter(host) ? 400 : 421,
                  host.empty() || hasControlCharacter(host)
                      ? "400 Bad Request: malformed Host header"
                      : "421 Misdirected Request: this server answers only for 127.0.0.1 and localhost");
  auto question = target.find('?');
  // Only the part before the first '?' is decoded and tested; the query is passed on exactly as
  // sent.
  auto path = decodePath(target.substr(0, question));
  // Control characters are tested after decoding, so the check applies to what decodePath produced
  // rather than the raw target.
  if (!path || path->empty() || path->front() != '/' || hasControlCharacter(*path))
    return refuse(400, "400 Bad Request");
  return CheckedTarget{std::move(*path), question == std::string_view::npos
                                             ? std::string()
                                             : std::string(target.substr(question + 1))};
}

Response Router::handle(const Request& request) const {
  try {
    auto checked = checkRequest(request);
    if (auto* error = std::get_if<Response>(&checked)) return std::move(*error);
    return route(request, std::get<CheckedTarget>(checked));
  } catch (...) {
    // A file or folder the handler could not cope with costs this answer, never the server.
    Response failed = textResponse(500, "500 Internal Server Error");
    failed.set("Cache-Control", "no-store");
    failed.set("X-Content-Type-Options", "nosniff");
    return failed;
  }
}

Response Router::route(const Request& request, const CheckedTarget& target) const {
  const std::string& path = target.path;
  if (path == kPingPath) {
    Response ping;
    ping.set("Content-Type", "text/plain; charset=utf-8");
    ping.body = kPingReply;
    ping.set("Content-Length", std::to_string(ping.body.size()));
    return ping;
  }
  // With no identity held, this path falls through to static serving. This answer skips the two
  // headers that are set below.
  if (path == kIdentityPath && identity_) return identity_->answer(target.query, request.localPort);

  Response response;
  // Matched in any folder, for example /app/sw.js, before any source is consulted.
  if (endsWith(path, "/sw.js")) {
    response.set("Content-Type", "text/javascript; charset=utf-8");
    response.body = kCacheCleanerWorker;
    response.set("Content-Length", std::to_string(response.body.size()));
  } else {
    // Disk files are read while they are sent; embedded ones live as long as the program.
    Source source = chooseSource_();
    response = serveStatic(*source.tree, request, path, target.query);
  }
  // Set after serveStatic so they override whatever it put in these headers.
  response.set("Cache-Control", "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  return response;
}

}  // namespace kfn
