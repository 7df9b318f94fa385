// The server half of the launcher's HTTP; with http_client.cpp the only translation units that
// include Beast: it is slow to compile.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "constants.h"
#include "http.h"
#include "platform/platform.h"

namespace kfn {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr std::uint64_t kRequestBodyLimit = 1024 * 1024;
constexpr auto kIdleTimeout = 60s;
constexpr auto kDrainTimeout = 2s;
constexpr std::size_t kChunkSize = 64 * 1024;
// Connections open at once; past it the oldest connection that waits for a request is closed.
constexpr std::size_t kMaxConnections = 256;
// Descriptors kept free for files being served and for the system's own needs.
constexpr std::size_t kDescriptorReserve = 16;
constexpr auto kFirstAcceptPause = 10ms;
constexpr auto kLongestAcceptPause = 1s;

tcp::endpoint loopback(unsigned short port) {
  return {asio::ip::make_address_v4(std::string(kLoopbackHost)), port};
}

std::size_t connectionLimit() {
  const std::size_t descriptors = platform::descriptorLimit();
  if (descriptors == 0) return kMaxConnections;
  // Each connection holds a socket and, while it sends a disk file, that file.
  const std::size_t room = descriptors > 2 * kDescriptorReserve ? (descriptors - kDescriptorReserve) / 2 : 4;
  return std::clamp<std::size_t>(room, 4, kMaxConnections);
}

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
  // Closes the oldest connection that is waiting for its client, then runs `then` (when given);
  // false when none is (and `then` is not run).
  bool closeOldestWaiting(std::function<void()> then = {});

 private:
  std::mutex mutex_;
  std::list<std::weak_ptr<Session>> open_;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  // port: the listener's, which the request's Host must name (asked of the listener, since
  // wine does not report the port of an accepted socket).
  Session(tcp::socket socket, const HttpServer::Handler& handler, Connections& connections, unsigned short port)
      : stream_(std::move(socket)), handler_(handler), connections_(connections), localPort_(port) {}
  ~Session() {
    if (registered_) connections_.remove(handle_);
  }

  void start() {
    handle_ = connections_.add(shared_from_this());
    registered_ = true;
    readRequest();
  }

  bool waiting() const { return waiting_; }

  // From any thread: ends the connection on its own strand, then runs `then` (when given), by
  // which time the connection's descriptor is free again.
  void closeFromOutside(std::function<void()> then = {}) {
    waiting_ = false;  // not chosen twice
    asio::post(stream_.get_executor(), [self = shared_from_this(), then = std::move(then)] {
      self->close();
      if (then) then();
    });
  }

 private:
  void readRequest() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(kRequestBodyLimit);
    stream_.expires_after(kIdleTimeout);
    waiting_ = true;
    http::async_read(stream_, buffer_, *parser_,
                     beast::bind_front_handler(&Session::onRead, shared_from_this()));
  }

  void onRead(beast::error_code ec, std::size_t) {
    waiting_ = false;
    try {
      answer(ec);
    } catch (...) {
      close();  // nothing a request brings may end the server
    }
  }

  void answer(beast::error_code ec) {
    if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
        ec == asio::error::operation_aborted)
      return close();
    if (ec) {
      if (ec.category() != http::make_error_code(http::error::bad_method).category())
        return close();
      const auto [status, text] = ec == http::error::header_limit
                                      ? std::pair(431, "431 Request Header Fields Too Large")
                                  : ec == http::error::body_limit
                                      ? std::pair(413, "413 Content Too Large")
                                      : std::pair(400, "400 Bad Request");
      Response error;
      error.status = status;
      error.set("Content-Type", "text/plain; charset=utf-8");
      error.set("X-Content-Type-Options", "nosniff");
      error.setBody(text);
      return send(std::move(error), false, false, 11);
    }
    const auto& message = parser_->get();
    Request request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    request.localPort = localPort_;
    for (const auto& field : message)
      request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    Response response = handler_(request);
    send(std::move(response), message.keep_alive(), message.method() == http::verb::head,
         message.version());
  }

  void send(Response response, bool keepAlive, bool headOnly, unsigned version) {
    stream_.expires_after(kIdleTimeout);
    if (response.source && !headOnly && response.sourceLength <= kChunkSize) {
      // Small enough to go out with the headers in one write: no second round trip.
      auto bytes = std::make_shared<std::string>(static_cast<std::size_t>(response.sourceLength), '\0');
      std::size_t got = 0;
      while (got < bytes->size()) {
        std::size_t n = response.source->read(response.sourceOffset + got, bytes->data() + got,
                                              bytes->size() - got);
        if (n == 0) return close();  // shrank meanwhile: the promised length cannot be kept
        got += n;
      }
      response.source.reset();
      response.body = *bytes;
      response.owner = std::move(bytes);
    }
    if (response.source) {
      // Headers first, then the file in chunks: memory per connection is one chunk.
      header_.emplace();
      auto& out = *header_;
      out.version(version);
      out.result(static_cast<unsigned>(response.status));
      for (auto& [name, value] : response.headers) out.set(name, value);
      out.keep_alive(keepAlive);
      if (!headOnly) {
        source_ = std::move(response.source);
        sourceAt_ = response.sourceOffset;
        sourceLeft_ = response.sourceLength;
      }
      http::async_write(stream_, out,
                        beast::bind_front_handler(&Session::onHeader, shared_from_this(), keepAlive));
      return;
    }
    response_.emplace();
    auto& out = *response_;
    out.version(version);
    out.result(static_cast<unsigned>(response.status));
    for (auto& [name, value] : response.headers) out.set(name, value);
    out.keep_alive(keepAlive);
    out.body() = http::span_body<const char>::value_type(
        response.body.data(), headOnly ? 0 : response.body.size());
    bodyOwner_ = std::move(response.owner);
    http::async_write(stream_, out,
                      beast::bind_front_handler(&Session::onWrite, shared_from_this(), keepAlive));
  }

  void onHeader(bool keepAlive, beast::error_code ec, std::size_t) {
    header_.reset();
    if (ec) return finish(keepAlive, ec);
    sendChunk(keepAlive);
  }

  void sendChunk(bool keepAlive) {
    if (sourceLeft_ == 0) return finish(keepAlive, {});
    if (chunk_.empty()) chunk_.resize(kChunkSize);
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk_.size(), sourceLeft_));
    const std::size_t got = source_->read(sourceAt_, chunk_.data(), want);
    // A file that shrank meanwhile cannot fill the length already promised.
    if (got == 0) return finish(false, asio::error::eof);
    sourceAt_ += got;
    sourceLeft_ -= got;
    stream_.expires_after(kIdleTimeout);
    asio::async_write(stream_, asio::buffer(chunk_.data(), got),
                      [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                        if (ec) return self->finish(keepAlive, ec);
                        try {
                          self->sendChunk(keepAlive);
                        } catch (...) {
                          self->close();
                        }
                      });
  }

  void finish(bool keepAlive, beast::error_code ec) {
    source_.reset();
    sourceLeft_ = 0;
    std::vector<char>().swap(chunk_);
    onWrite(keepAlive, ec, 0);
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
  // (an error answer to an oversized request, say).
  void closeGracefully() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kDrainTimeout);
    waiting_ = true;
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
  Connections& connections_;
  Connections::Handle handle_{};
  bool registered_ = false;
  std::atomic<bool> waiting_{false};
  unsigned short localPort_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::span_body<const char>>> response_;
  std::optional<http::response<http::empty_body>> header_;
  std::shared_ptr<const std::string> bodyOwner_;
  std::shared_ptr<ByteSource> source_;
  std::uint64_t sourceAt_ = 0, sourceLeft_ = 0;
  std::vector<char> chunk_;
  std::array<char, 4096> drainBuffer_{};
};

bool Connections::closeOldestWaiting(std::function<void()> then) {
  // Released only after the lock: dropping the last reference ends a session, which unregisters.
  std::vector<std::shared_ptr<Session>> seen;
  std::shared_ptr<Session> oldest;
  {
    std::lock_guard lock(mutex_);
    for (auto& weak : open_) {
      auto session = weak.lock();
      if (!session) continue;
      seen.push_back(session);
      if (session->waiting()) {
        oldest = std::move(session);
        break;
      }
    }
  }
  if (!oldest) return false;
  oldest->closeFromOutside(std::move(then));
  return true;
}

}  // namespace

struct HttpServer::Impl {
  explicit Impl(Handler h) : handler(std::move(h)) {}

  void accept() {
    acceptor->async_accept(asio::make_strand(*context), [this](beast::error_code ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
      if (ec) return pauseAfter(ec);
      acceptPause = kFirstAcceptPause;
      retriedAtOnce = false;
      try {
        // Headers and body may leave in separate writes: without this the second waits for the
        // client's delayed acknowledgement of the first.
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (connections.size() >= maxConnections) connections.closeOldestWaiting();
        std::make_shared<Session>(std::move(socket), handler, connections, port)->start();
      } catch (...) {
        // Out of memory for one more connection: that one is dropped, the others go on.
      }
      accept();
    });
  }

  // An accept that fails (out of descriptors, say) would fail again at once: retrying in a loop
  // spins a core and answers no one. Make room by closing the oldest waiting connection. Out of
  // descriptors, that close frees one, so the first failure after an accepted connection tries
  // again as soon as the close is done: the clients queued behind hundreds of idle connections
  // are reached at the pace of the work, not of a timer (at 10 ms a connection, a client behind
  // 300 idle ones waited three seconds and more). When that retry fails too (something else took
  // the descriptor), nothing could be closed, or accepting failed for another reason, wait, a
  // little longer after each failure in a row.
  void pauseAfter(beast::error_code ec) {
    const bool outOfDescriptors =
        ec == asio::error::no_descriptors || ec == boost::system::errc::too_many_files_open_in_system;
    if (outOfDescriptors && !retriedAtOnce) {
      retriedAtOnce = true;
      if (connections.closeOldestWaiting([this] { acceptAgain(); })) return;
    } else {
      connections.closeOldestWaiting();
    }
    acceptTimer->expires_after(acceptPause);
    acceptPause = std::min<std::chrono::milliseconds>(acceptPause * 2, kLongestAcceptPause);
    acceptTimer->async_wait([this](beast::error_code ec) {
      if (ec == asio::error::operation_aborted || !acceptor || !acceptor->is_open()) return;
      accept();
    });
  }

  // From a connection's strand, once its close has freed a descriptor.
  void acceptAgain() {
    if (!acceptor || !acceptor->is_open()) return;
    accept();
  }

  void runContext() {
    // A handler that throws must not end the thread and with it, in the end, the server.
    for (;;) {
      try {
        context->run();
        return;
      } catch (...) {
      }
    }
  }

  Handler handler;
  std::unique_ptr<asio::io_context> context = std::make_unique<asio::io_context>();
  std::optional<tcp::acceptor> acceptor{std::in_place, *context};
  std::optional<asio::steady_timer> acceptTimer{std::in_place, *context};
  std::chrono::milliseconds acceptPause = kFirstAcceptPause;
  bool retriedAtOnce = false;  // since the last accepted connection; like acceptPause, touched
                               // only by the one accept in progress
  Connections connections;
  unsigned short port = 0;  // the listener's
  const std::size_t maxConnections = connectionLimit();
  std::vector<std::thread> threads;
  std::atomic<bool> accepting{false};
};

HttpServer::HttpServer(Handler handler) : impl_(std::make_unique<Impl>(std::move(handler))) {}

HttpServer::~HttpServer() { stop(); }

bool HttpServer::listen(unsigned short port) {
  beast::error_code ec;
  if (!impl_->acceptor) return false;
  auto& acceptor = *impl_->acceptor;
  if (acceptor.is_open()) acceptor.close(ec);
  const auto endpoint = loopback(port);
  acceptor.open(endpoint.protocol(), ec);
  if (ec) return false;
  platform::prepareListener(static_cast<std::uintptr_t>(acceptor.native_handle()));
  acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    acceptor.close(ec);
    return false;
  }
  impl_->port = this->port();
  return true;
}

unsigned short HttpServer::port() const {
  beast::error_code ec;
  if (!impl_->acceptor) return 0;
  auto endpoint = impl_->acceptor->local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

static unsigned serverThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

void HttpServer::start() {
  if (!impl_->context || impl_->accepting.exchange(true)) return;
  impl_->accept();
  for (unsigned i = 0; i < serverThreads(); ++i)
    impl_->threads.emplace_back([impl = impl_.get()] { impl->runContext(); });
}

void HttpServer::run() {
  if (!impl_->context || impl_->accepting.exchange(true)) return;
  impl_->accept();
  for (unsigned i = 1; i < serverThreads(); ++i)
    impl_->threads.emplace_back([impl = impl_.get()] { impl->runContext(); });
  impl_->runContext();
}

void HttpServer::stop() {
  if (!impl_ || !impl_->context) return;
  impl_->context->stop();
  for (auto& thread : impl_->threads)
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  impl_->threads.clear();
  impl_->acceptor.reset();
  impl_->acceptTimer.reset();
  // Destroying the context destroys every pending handler and with it each open connection.
  impl_->context.reset();
}

}  // namespace kfn
