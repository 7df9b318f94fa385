// HTTP/1.1 over TCP: reads requests (at most the body limit), hands each to the handler on a
// pool of request threads, so a slow database or password hash never stalls the network
// threads, and writes the answers back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "http_message.h"

namespace kfs {

class HttpServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  HttpServer(Handler handler, std::size_t bodyLimit, unsigned requestThreads);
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
