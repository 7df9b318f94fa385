#include "router.h"

#include "constants.h"
#include "static_files.h"

namespace kfn {

const std::string_view kCacheCleanerWorker =
    "self.addEventListener('install', () => self.skipWaiting());\n"
    "self.addEventListener('activate', e=>e.waitUntil(caches.keys().then(k=>Promise.all(k.map("
    "n=>caches.delete(n)))).then(()=>self.clients.claim())));\n";

Router::Router(SourceChooser chooseSource) : chooseSource_(std::move(chooseSource)) {}

Router yeniMux() {
  return Router([] { return kaynak(dataDir()); });
}

static bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

static bool hasControlCharacter(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

Response Router::handle(const Request& request) const {
  std::string_view target = request.target;
  if (auto scheme = target.find("://"); scheme != std::string_view::npos && target.front() != '/') {
    auto pathStart = target.find('/', scheme + 3);  // absolute form: http://host/path
    target = pathStart == std::string_view::npos ? std::string_view("/") : target.substr(pathStart);
  }
  auto question = target.find('?');
  std::string_view query =
      question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
  auto path = decodePath(target.substr(0, question));
  if (path && *path == kPingPath) {
    Response ping;
    ping.set("Content-Type", "text/plain; charset=utf-8");
    ping.body = kPingReply;
    ping.set("Content-Length", std::to_string(ping.body.size()));
    return ping;
  }

  Response response;
  if (!path || path->empty() || path->front() != '/' || hasControlCharacter(*path)) {
    response = textResponse(400, "400 Bad Request");
  } else if (endsWith(*path, "/sw.js")) {
    response.set("Content-Type", "text/javascript; charset=utf-8");
    response.body = kCacheCleanerWorker;
    response.set("Content-Length", std::to_string(response.body.size()));
  } else {
    // Disk bytes are kept alive by response.owner; embedded ones live as long as the program.
    Source source = chooseSource_();
    response = serveStatic(*source.tree, request, *path, query);
  }
  response.set("Cache-Control", "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  return response;
}

}  // namespace kfn
