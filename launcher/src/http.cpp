// The launcher's options for the shared server loop: a request body of at most 1 MiB, a
// connection cap the descriptors allow, disk files streamed as they are sent (the Router's
// answers carry their source), and the parser's refusals answered in plain text.
#include "http.h"

#include <algorithm>
#include <string>

#include "constants.h"
#include "kfhttp/server.h"
#include "platform/platform.h"

namespace kfn {

namespace {

constexpr std::size_t kRequestBodyLimit = 1024 * 1024;
// Connections open at once; past it the oldest connection that waits for a request is closed.
constexpr std::size_t kMaxConnections = 256;
// Descriptors kept free for files being served and for the system's own needs.
constexpr std::size_t kDescriptorReserve = 16;

std::size_t connectionLimit() {
  const std::size_t descriptors = platform::descriptorLimit();
  if (descriptors == 0) return kMaxConnections;
  // Each connection holds a socket and, while it sends a disk file, that file.
  const std::size_t room = descriptors > 2 * kDescriptorReserve ? (descriptors - kDescriptorReserve) / 2 : 4;
  return std::clamp<std::size_t>(room, 4, kMaxConnections);
}

Response refusal(int status) {
  Response error;
  error.status = status;
  error.set("Content-Type", "text/plain; charset=utf-8");
  error.set("X-Content-Type-Options", "nosniff");
  error.setBody(status == 431   ? "431 Request Header Fields Too Large"
                : status == 413 ? "413 Content Too Large"
                                : "400 Bad Request");
  return error;
}

kfhttp::ServerOptions options() {
  kfhttp::ServerOptions options;
  options.bodyLimit = [](std::string_view) { return kRequestBodyLimit; };
  options.maxConnections = connectionLimit();
  options.acceptAgainOnceFreed = true;
  options.prepareListener = platform::prepareListener;
  return options;
}

}  // namespace

HttpServer::HttpServer(Handler handler)
    : server_(std::make_unique<kfhttp::Server>(
          [handler = std::move(handler)](const Request& request) {
            return request.refusedStatus ? refusal(request.refusedStatus) : handler(request);
          },
          options())) {}

HttpServer::~HttpServer() = default;

bool HttpServer::listen(unsigned short port) { return !server_->listen(std::string(kLoopbackHost), port); }

unsigned short HttpServer::port() const { return server_->port(); }

void HttpServer::run() { server_->run(); }

void HttpServer::start() { server_->start(); }

void HttpServer::stop() { server_->stop(); }

}  // namespace kfn
