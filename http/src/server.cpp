// The server loop both programs share; the only translation unit of this folder that includes
// Beast: it is slow to compile.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "kfhttp/server.h"

namespace kfhttp {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kHeaderLimit = 16 * 1024;
constexpr auto kIdleTimeout = 60s;
constexpr auto kDrainTimeout = 2s;
constexpr std::size_t kChunkSize = 64 * 1024;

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

// What every connection of one server shares.
struct Core {
  Core(Server::Handler h, ServerOptions o) : handler(std::move(h)), options(std::move(o)) {
    for (unsigned threads : options.laneThreads)
      lanes.push_back(std::make_unique<asio::thread_pool>(std::max(1u, threads)));
  }

  asio::thread_pool* laneFor(const Request& request) {
    if (lanes.empty()) return nullptr;
    const std::size_t chosen = options.lane ? options.lane(request) : 0;
    return lanes[std::min(chosen, lanes.size() - 1)].get();
  }

  Server::Handler handler;
  ServerOptions options;
  Connections connections;
  std::vector<std::unique_ptr<asio::thread_pool>> lanes;
  // The listener's, which a launcher request's Host must name (asked of the listener, since wine
  // does not report the port of an accepted socket).
  unsigned short port = 0;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, Core& core) : stream_(std::move(socket)), core_(core) {
    beast::error_code ec;
    auto peer = stream_.socket().remote_endpoint(ec);
    if (!ec) peer_ = peer.address().to_string();
  }
  ~Session() {
    if (registered_) core_.connections.remove(handle_);
  }

  void start() {
    handle_ = core_.connections.add(shared_from_this());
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
    // No limit while the header is read: the target's own is applied once the header names it.
    // (Not boost::none: this Beast compares a length with it, and any length is larger.)
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    waiting_ = true;
    stream_.expires_after(kIdleTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            beast::bind_front_handler(&Session::onHeader, shared_from_this()));
  }

  void onHeader(beast::error_code ec, std::size_t) {
    waiting_ = false;
    if (ec || parser_->is_done()) return onRead(ec, 0);
    std::size_t limit = 0;
    try {
      const auto target = parser_->get().target();
      limit = core_.options.bodyLimit(std::string_view(target.data(), target.size()));
    } catch (...) {
      return close();
    }
    if (auto length = parser_->content_length(); length && *length > limit)
      return onRead(http::error::body_limit, 0);
    parser_->body_limit(limit);
    http::async_read(stream_, buffer_, *parser_,
                     beast::bind_front_handler(&Session::onRead, shared_from_this()));
  }

  void onRead(beast::error_code ec, std::size_t) {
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
    Request request;
    request.peerAddress = peer_;
    request.localPort = core_.port;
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
    auto* lane = core_.laneFor(request);
    if (!lane) return send(core_.handler(request), keepAlive, headOnly, version);
    asio::post(*lane, [self = shared_from_this(), request = std::move(request), keepAlive, version,
                       headOnly]() mutable {
      std::optional<Response> response;
      try {
        response.emplace(self->core_.handler(request));
      } catch (...) {
      }
      asio::post(self->stream_.get_executor(),
                 [self, response = std::move(response), keepAlive, version, headOnly]() mutable {
                   if (!response) return self->close();
                   try {
                     self->send(std::move(*response), keepAlive, headOnly, version);
                   } catch (...) {
                     self->close();
                   }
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

  void send(Response response, bool keepAlive, bool headOnly, unsigned version) {
    stream_.expires_after(kIdleTimeout);
    // Set here when the handler did not: prepare_payload() would give a 304 a length.
    if (!response.source && response.status != 204 && response.status != 304 &&
        response.header("Content-Length").empty())
      response.set("Content-Length", std::to_string(response.body.size()));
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
                        beast::bind_front_handler(&Session::onHeaderSent, shared_from_this(), keepAlive));
      return;
    }
    response_.emplace();
    auto& out = *response_;
    out.version(version);
    out.result(static_cast<unsigned>(response.status));
    for (auto& [name, value] : response.headers) out.set(name, value);
    out.keep_alive(keepAlive);
    // Sent from where it lies, kept alive until the write is done.
    out.body() = http::span_body<const char>::value_type(
        response.body.data(), headOnly ? 0 : response.body.size());
    bodyOwner_ = std::move(response.owner);
    http::async_write(stream_, out,
                      beast::bind_front_handler(&Session::onWrite, shared_from_this(), keepAlive));
  }

  void onHeaderSent(bool keepAlive, beast::error_code ec, std::size_t) {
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
  // (the refusal of an oversized request, say). Meanwhile the connection counts as waiting, the
  // first to close when room is needed.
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
  Core& core_;
  Connections::Handle handle_{};
  bool registered_ = false;
  std::atomic<bool> waiting_{false};
  std::string peer_;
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

struct Server::Impl {
  Impl(Handler h, ServerOptions o) : core(std::move(h), std::move(o)) {}

  void begin() {
    if (core.options.stopOnSignals) {
      signals.emplace(*context, SIGINT, SIGTERM);
      signals->async_wait([this](beast::error_code ec, int) {
        if (!ec) context->stop();
      });
    }
    accept();
  }

  void accept() {
    acceptor->async_accept(asio::make_strand(*context), [this](beast::error_code ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
      if (ec) return pauseAfter(ec);
      acceptPause = core.options.firstAcceptPause;
      retriedAtOnce = false;
      try {
        // Headers and body may leave in separate writes: without this the second waits for the
        // client's delayed acknowledgement of the first.
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        auto& connections = core.connections;
        if (connections.size() < core.options.maxConnections || connections.closeOldestWaiting() ||
            !core.options.turnAwayWhenAllBusy)
          std::make_shared<Session>(std::move(socket), core)->start();
      } catch (...) {
        // Out of memory for one more connection: that one is dropped, the others go on.
      }
      accept();
    });
  }

  // An accept that fails (out of descriptors, say) would fail again at once: retrying in a loop
  // spins a core and answers no one. Make room by closing the oldest waiting connection and wait,
  // a little longer after each failure in a row. With acceptAgainOnceFreed, the first failure
  // out of descriptors after an accepted connection tries again as soon as that close is done;
  // when that retry fails too (something else took the descriptor) or nothing could be closed,
  // the pause follows.
  void pauseAfter(beast::error_code ec) {
    const bool outOfDescriptors =
        ec == asio::error::no_descriptors || ec == boost::system::errc::too_many_files_open_in_system;
    if (core.options.acceptAgainOnceFreed && outOfDescriptors && !retriedAtOnce) {
      retriedAtOnce = true;
      if (core.connections.closeOldestWaiting([this] { acceptAgain(); })) return;
    } else {
      core.connections.closeOldestWaiting();
    }
    acceptTimer->expires_after(acceptPause);
    acceptPause = std::min<std::chrono::milliseconds>(acceptPause * 2, core.options.longestAcceptPause);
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

  unsigned networkThreads() const {
    if (core.options.networkThreads) return core.options.networkThreads;
    return std::max(2u, std::thread::hardware_concurrency());
  }

  Core core;
  std::unique_ptr<asio::io_context> context = std::make_unique<asio::io_context>();
  std::optional<tcp::acceptor> acceptor{std::in_place, *context};
  std::optional<asio::steady_timer> acceptTimer{std::in_place, *context};
  std::optional<asio::signal_set> signals;
  std::chrono::milliseconds acceptPause = core.options.firstAcceptPause;
  bool retriedAtOnce = false;  // since the last accepted connection; like acceptPause, touched
                               // only by the one accept in progress
  std::vector<std::thread> threads;
  std::atomic<bool> serving{false};
};

Server::Server(Handler handler, ServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(handler), std::move(options))) {}

Server::~Server() { stop(); }

std::error_code Server::listen(const std::string& address, unsigned short port) {
  if (!impl_->acceptor) return std::make_error_code(std::errc::bad_file_descriptor);
  beast::error_code ec, ignored;
  const auto ip = asio::ip::make_address(address, ec);
  if (ec) return ec;
  const tcp::endpoint endpoint(ip, port);
  auto& acceptor = *impl_->acceptor;
  if (acceptor.is_open()) acceptor.close(ignored);
  acceptor.open(endpoint.protocol(), ec);
  if (ec) return ec;
  if (impl_->core.options.prepareListener)
    impl_->core.options.prepareListener(static_cast<std::uintptr_t>(acceptor.native_handle()));
  acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    acceptor.close(ignored);
    return ec;
  }
  impl_->core.port = this->port();
  return {};
}

unsigned short Server::port() const {
  beast::error_code ec;
  if (!impl_->acceptor) return 0;
  auto endpoint = impl_->acceptor->local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

void Server::start() {
  if (!impl_->context || impl_->serving.exchange(true)) return;
  impl_->begin();
  for (unsigned i = 0; i < impl_->networkThreads(); ++i)
    impl_->threads.emplace_back([impl = impl_.get()] { impl->runContext(); });
}

void Server::run() {
  if (!impl_->context || impl_->serving.exchange(true)) return;
  impl_->begin();
  for (unsigned i = 1; i < impl_->networkThreads(); ++i)
    impl_->threads.emplace_back([impl = impl_.get()] { impl->runContext(); });
  impl_->runContext();
}

void Server::stop() {
  if (!impl_ || !impl_->context) return;
  impl_->context->stop();
  for (auto& thread : impl_->threads)
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  impl_->threads.clear();
  // Requests already handed to a lane finish; their answers go nowhere, the network is stopped.
  for (auto& lane : impl_->core.lanes) lane->join();
  impl_->core.lanes.clear();
  impl_->signals.reset();
  impl_->acceptor.reset();
  impl_->acceptTimer.reset();
  // Destroying the context destroys every pending handler and with it each open connection.
  impl_->context.reset();
}

}  // namespace kfhttp
