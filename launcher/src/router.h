// The server's two routes: the ping that tells a starting launcher that an instance runs, and
// the application route that answers everything else from the file source in force.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "file_source.h"
#include "http_message.h"

namespace kfn {

// Handed out for every path ending in /sw.js: a worker that empties the browser's caches and
// caches nothing itself, so a page once hosted with an offline worker never runs stale here.
extern const std::string_view kCacheCleanerWorker;

// A request that may be routed: its path decoded, its query as sent.
struct CheckedTarget {
  std::string path;
  std::string query;
};

// Every check a request passes before the router looks at it, in one place: one Host that names
// this server (127.0.0.1 or localhost, bare or with the port the request came in on), and a
// target that decodes to an absolute path without control characters. A page of another site
// whose name was made to point at 127.0.0.1 sends its own name as Host and so reads nothing here.
// Gives the target, or the error answer: 400 for a missing, doubled or malformed Host or target,
// 421 (Misdirected Request) for a Host that names another server.
std::variant<CheckedTarget, Response> checkRequest(const Request& request);

class IdentityProof;

class Router {
 public:
  using SourceChooser = std::function<Source()>;
  explicit Router(SourceChooser chooseSource, std::shared_ptr<const IdentityProof> identity = {});
  // Never throws: a failure inside answers 500 and leaves the server as it was.
  Response handle(const Request& request) const;
  Response operator()(const Request& request) const { return handle(request); }  // as a server's handler

 private:
  Response route(const Request& request, const CheckedTarget& target) const;
  SourceChooser chooseSource_;
  std::shared_ptr<const IdentityProof> identity_;
};

// The router of the launcher: files come from chooseSource() of the data folder, per request.
Router makeRouter();

}  // namespace kfn
