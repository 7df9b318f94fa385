// The server's two routes: the ping that tells a starting launcher that an instance runs, and
// the application route that answers everything else from the file source in force.
#pragma once

#include <functional>
#include <string_view>

#include "file_source.h"
#include "http_message.h"

namespace kfn {

// Handed out for every path ending in /sw.js: a worker that empties the browser's caches and
// caches nothing itself, so a page once hosted with an offline worker never runs stale here.
extern const std::string_view kCacheCleanerWorker;

class Router {
 public:
  using SourceChooser = std::function<Source()>;
  explicit Router(SourceChooser chooseSource);
  Response handle(const Request& request) const;

 private:
  SourceChooser chooseSource_;
};

// The router of the launcher: files come from kaynak() of the data folder, per request.
Router yeniMux();

}  // namespace kfn
