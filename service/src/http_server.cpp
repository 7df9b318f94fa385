// The only translation unit of the service that includes Beast: it is slow to compile.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/resource.h>

#include <atomic>

#include <algorithm>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "http_server.h"
#include "request_limits.h"

namespace kfs {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr auto kIdleTimeout = 60s;
constexpr auto kDrainTimeout = 2s;

class Session;

// The open connections, oldest first, so that the server can make room when it must.
class Connections {
 public:
  using Handle = std::list<std::weak_ptr<Session>>::iterator;
  Handle add(const std::shared_ptr<Session>& session) {
    std::lock_guard lock(mutex_);
    return open_.insert(open_.end(), session);
  }
  void remove(Handle handle) {
    std::lock_guard lock(mutex_);
    open_.erase(handle);
  }
  std::size_t size() {
    std::lock_guard lock(mutex_);
    return open_.size();
  }
  // Closes the connection that has waited longest for its next request; false when every
  // connection is in the middle of a request.
  bool closeOldestWaiting();

 private:
  std::mutex mutex_;
  std::list<std::weak_ptr<Session>> open_;
};

struct Lanes {
  asio::thread_pool& database;
  asio::thread_pool& files;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const HttpServer::Handler& handler, const HttpServerOptions& options,
          Lanes lanes, Connections& connections)
      : stream_(std::move(socket)),
        handler_(handler),
        options_(options),
        lanes_(lanes),
        connections_(connections) {
    beast::error_code ec;
    auto peer = stream_.socket().remote_endpoint(ec);
    if (!ec) peer_ = peer.address().to_string();
  }
  ~Session() {
    if (registered_) connections_.remove(handle_);
  }

  void start() {
    handle_ = connections_.add(shared_from_this());
    registered_ = true;
    readRequest();
  }

  bool waiting() const { return waiting_; }
  void closeFromOutside() {
    asio::post(stream_.get_executor(), [self = shared_from_this()] { self->close(); });
  }

 private:
  void readRequest() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // The largest any target allows, so the header's length passes; the target's own limit is
    // applied once the header names it.
    parser_->body_limit(options_.bodyLimit("/api/sync"));
    waiting_ = true;
    stream_.expires_after(kIdleTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            beast::bind_front_handler(&Session::onHeader, shared_from_this()));
  }

  void onHeader(beast::error_code ec, std::size_t) {
    waiting_ = false;
    if (ec || parser_->is_done()) return onRead(ec, 0);
    const auto target = parser_->get().target();
    const auto limit = options_.bodyLimit(std::string_view(target.data(), target.size()));
    if (auto length = parser_->content_length(); length && *length > limit)
      return onRead(http::error::body_limit, 0);
    parser_->body_limit(limit);
    http::async_read(stream_, buffer_, *parser_,
                     beast::bind_front_handler(&Session::onRead, shared_from_this()));
  }

  void onRead(beast::error_code ec, std::size_t) {
    if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
        ec == asio::error::operation_aborted)
      return close();
    Request request;
    request.peerAddress = peer_;
    bool keepAlive = false;
    unsigned version = 11;
    bool headOnly = false;
    if (ec) {
      if (ec.category() != http::make_error_code(http::error::bad_method).category())
        return close();
      request.refusedStatus = ec == http::error::header_limit ? 431
                              : ec == http::error::body_limit ? 413
                                                              : 400;
      if (parser_->is_header_done()) copyHeaders(parser_->get(), request);
    } else {
      auto& message = parser_->get();
      copyHeaders(message, request);
      request.body = std::move(message.body());
      keepAlive = message.keep_alive();
      version = message.version();
      headOnly = message.method() == http::verb::head;
    }
    auto& lane = options_.needsDatabase(request) ? lanes_.database : lanes_.files;
    asio::post(lane, [self = shared_from_this(), request = std::move(request), keepAlive, version,
                      headOnly]() mutable {
      Response response = self->handler_(request);
      asio::post(self->stream_.get_executor(),
                 [self, response = std::move(response), keepAlive, version, headOnly]() mutable {
                   self->send(std::move(response), keepAlive, version, headOnly);
                 });
    });
  }

  template <typename Message>
  static void copyHeaders(const Message& message, Request& request) {
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    for (const auto& field : message)
      request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  }

  void send(Response response, bool keepAlive, unsigned version, bool headOnly) {
    response_.emplace();
    auto& out = *response_;
    out.version(version);
    out.result(static_cast<unsigned>(response.status));
    for (auto& [name, value] : response.headers) out.set(name, value);
    // Set by hand: prepare_payload() would give a 304 a length.
    if (response.status != 204 && response.status != 304)
      out.set(http::field::content_length, std::to_string(response.body.size()));
    out.keep_alive(keepAlive);
    if (!headOnly) {
      // Sent from where it lies, kept alive until the write is done.
      bodyOwner_ = std::move(response.owner);
      out.body() = {response.body.data(), response.body.size()};
    }
    stream_.expires_after(kIdleTimeout);
    http::async_write(stream_, out,
                      beast::bind_front_handler(&Session::onWrite, shared_from_this(), keepAlive));
  }

  void onWrite(bool keepAlive, beast::error_code ec, std::size_t) {
    response_.reset();
    bodyOwner_.reset();
    if (ec) return close();
    if (!keepAlive) return closeGracefully();
    readRequest();
  }

  // Ends our side, then reads what the client still sends until it closes too: closing with
  // unread data would reset the connection and could destroy the answer before it is read
  // (the refusal of an oversized body, say).
  void closeGracefully() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kDrainTimeout);
    drain();
  }

  void drain() {
    stream_.async_read_some(asio::buffer(drainBuffer_),
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) return self->close();
                              self->drain();
                            });
  }

  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.socket().close(ignored);
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  const HttpServer::Handler& handler_;
  const HttpServerOptions& options_;
  Lanes lanes_;
  Connections& connections_;
  Connections::Handle handle_;
  bool registered_ = false;
  std::atomic<bool> waiting_{false};
  std::string peer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::span_body<const char>>> response_;
  std::shared_ptr<const std::string> bodyOwner_;
  std::array<char, 4096> drainBuffer_{};
};

bool Connections::closeOldestWaiting() {
  std::shared_ptr<Session> oldest;
  {
    std::lock_guard lock(mutex_);
    for (auto& weak : open_)
      if (auto session = weak.lock(); session && session->waiting()) {
        oldest = std::move(session);
        break;
      }
  }
  if (!oldest) return false;
  oldest->closeFromOutside();
  return true;
}

// Each connection holds one descriptor; the database connections, the data files and the
// system keep the reserve.
std::size_t connectionLimit(std::size_t configured, unsigned databaseConnections) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return configured;
  const std::size_t reserved = kDescriptorReserve + databaseConnections;
  const std::size_t room = limit.rlim_cur > reserved + 4 ? limit.rlim_cur - reserved : 4;
  return std::clamp<std::size_t>(room, 4, std::max<std::size_t>(configured, 4));
}

}  // namespace

struct HttpServer::Impl {
  Impl(Handler h, HttpServerOptions o)
      : handler(std::move(h)),
        options(std::move(o)),
        maxConnections(connectionLimit(options.maxConnections, options.requestThreads)),
        database(options.requestThreads),
        files(std::max(1u, options.fileThreads)) {}

  void accept() {
    acceptor.async_accept(
        asio::make_strand(context), [this](beast::error_code ec, tcp::socket socket) {
          if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
          if (ec) return pauseAfter();
          acceptPause = kFirstAcceptPause;
          try {
            // At the cap the connection that has waited longest for a request makes room; when
            // every one is busy, the new one is turned away.
            if (connections.size() < maxConnections || connections.closeOldestWaiting())
              std::make_shared<Session>(std::move(socket), handler, options,
                                        Lanes{database, files}, connections)
                  ->start();
          } catch (...) {
            // Out of memory for one more connection: that one is dropped, the others go on.
          }
          accept();
        });
  }

  // An accept that fails (out of descriptors, say) would fail again at once: retrying in a loop
  // spins a core and answers no one. Make room by closing the oldest waiting connection, and
  // wait a little longer after each failure in a row.
  void pauseAfter() {
    connections.closeOldestWaiting();
    acceptTimer.expires_after(acceptPause);
    acceptPause = std::min<std::chrono::milliseconds>(acceptPause * 2, kLongestAcceptPause);
    acceptTimer.async_wait([this](beast::error_code ec) {
      if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
      accept();
    });
  }

  Handler handler;
  HttpServerOptions options;
  std::size_t maxConnections;
  Connections connections;
  asio::thread_pool database;
  asio::thread_pool files;
  asio::io_context context;
  tcp::acceptor acceptor{context};
  asio::steady_timer acceptTimer{context};
  std::chrono::milliseconds acceptPause = kFirstAcceptPause;
};

HttpServer::HttpServer(Handler handler, HttpServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(handler), std::move(options))) {}

HttpServer::~HttpServer() {
  impl_->context.stop();
  impl_->database.join();
  impl_->files.join();
}

unsigned short HttpServer::listen(const std::string& address, unsigned short port) {
  const tcp::endpoint endpoint(asio::ip::make_address(address), port);
  auto& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol());
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen(asio::socket_base::max_listen_connections);
  return acceptor.local_endpoint().port();
}

void HttpServer::run() {
  asio::signal_set signals(impl_->context, SIGINT, SIGTERM);
  signals.async_wait([this](beast::error_code, int) { impl_->context.stop(); });
  impl_->accept();
  // Two network threads are plenty: the request threads do the waiting.
  std::thread second([this] { impl_->context.run(); });
  impl_->context.run();
  second.join();
}

}  // namespace kfs
