// HTTP/1.1 over TCP: reads requests (at most the body limit of their target), hands each to the
// handler on a pool of request threads, so a slow database or password hash never stalls the
// network threads, and writes the answers back. Requests that do not need the database have
// threads of their own. The open connections are capped; out of descriptors, the server pauses
// before accepting again instead of spinning.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "http_message.h"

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
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kfs
