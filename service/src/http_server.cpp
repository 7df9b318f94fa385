// The service's wiring of the shared server loop: its lanes, body limits and connection cap.
#include "http_server.h"

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <system_error>

#include "kfhttp/server.h"
#include "request_limits.h"

namespace kfs {

namespace {

enum Lane : std::size_t { kDatabaseLane, kFileLane };

// Each connection holds one descriptor; the database connections, the data files and the
// system keep the reserve.
std::size_t connectionLimit(std::size_t configured, unsigned databaseConnections) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return configured;
  const std::size_t reserved = kDescriptorReserve + databaseConnections;
  const std::size_t room = limit.rlim_cur > reserved + 4 ? limit.rlim_cur - reserved : 4;
  return std::clamp<std::size_t>(room, 4, std::max<std::size_t>(configured, 4));
}

kfhttp::ServerOptions serverOptions(HttpServerOptions options) {
  kfhttp::ServerOptions out;
  out.bodyLimit = std::move(options.bodyLimit);
  out.maxConnections = connectionLimit(options.maxConnections, options.requestThreads);
  out.turnAwayWhenAllBusy = true;
  out.firstAcceptPause = kFirstAcceptPause;
  out.longestAcceptPause = kLongestAcceptPause;
  // Two network threads are plenty: the request threads do the waiting.
  out.networkThreads = 2;
  out.laneThreads = {options.requestThreads, std::max(1u, options.fileThreads)};
  out.lane = [needsDatabase = std::move(options.needsDatabase)](const Request& request) {
    return needsDatabase(request) ? kDatabaseLane : kFileLane;
  };
  // A restarted service binds its port while the old connections sit in TIME_WAIT.
  out.prepareListener = [](std::uintptr_t socket) {
    int on = 1;
    ::setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  };
  out.stopOnSignals = true;
  return out;
}

}  // namespace

HttpServer::HttpServer(Handler handler, HttpServerOptions options)
    : server_(std::make_unique<kfhttp::Server>(std::move(handler), serverOptions(std::move(options)))) {}

HttpServer::~HttpServer() = default;

unsigned short HttpServer::listen(const std::string& address, unsigned short port) {
  if (auto error = server_->listen(address, port)) throw std::system_error(error, "listen on " + address);
  return server_->port();
}

void HttpServer::run() { server_->run(); }

}  // namespace kfs
