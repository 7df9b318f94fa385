// The launcher's HTTP server over loopback: the shared server loop (kfhttp/server.h) with the
// launcher's options, answering each connection concurrently through a handler (the launcher's
// is its Router). The client sits in http_client.h.
#pragma once

#include <functional>
#include <memory>

#include "http_message.h"

namespace kfhttp {
class Server;
}

namespace kfn {

class HttpServer {
 public:
  // Called on the server's threads, several at once; a handler that throws costs its connection.
  using Handler = std::function<Response(const Request&)>;

  explicit HttpServer(Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Listens on 127.0.0.1:port (0: any free port); false when the port cannot be bound.
  bool listen(unsigned short port);
  unsigned short port() const;
  void run();    // serves on this thread and a few helpers until stop()
  void start();  // serves on background threads and returns at once
  void stop();   // closes the listener and every open connection, without waiting for them

 private:
  std::unique_ptr<kfhttp::Server> server_;
};

}  // namespace kfn
