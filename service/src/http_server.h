// The service's options for the shared server loop (kfhttp/server.h): each request reads at most
// the body limit of its target and is handled on a pool of request threads, so a slow database
// or password hash never stalls the network threads; requests that do not need the database
// have threads of their own. The open connections are capped at what the descriptors allow; at
// the cap the connection that has waited longest for a request makes room, and when every one is
// busy the new one is turned away. Out of descriptors, the server pauses before accepting again
// instead of spinning. The parser's refusals reach the handler with refusedStatus set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "http_message.h"

namespace kfhttp {
class Server;
}

namespace kfs {

struct HttpServerOptions {
  unsigned requestThreads = 8;  // threads for requests that may wait on the database
  unsigned fileThreads = 2;     // threads for the rest, so data files never wait on the database
  // Bytes of body a request to the target may carry.
  std::function<std::size_t(std::string_view target)> bodyLimit;
  std::function<bool(const Request&)> needsDatabase;
  std::size_t maxConnections = 1024;  // lowered further to what the descriptors allow
};

class HttpServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  HttpServer(Handler handler, HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and listens; returns the bound port (the free one chosen when port is 0). Throws
  // when the address cannot be bound.
  unsigned short listen(const std::string& address, unsigned short port);
  // Serves until SIGINT or SIGTERM.
  void run();

 private:
  std::unique_ptr<kfhttp::Server> server_;
};

}  // namespace kfs
