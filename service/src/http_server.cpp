// The only translation unit of the service that includes Beast: it is slow to compile.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <optional>
#include <thread>
#include <vector>

#include "http_server.h"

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

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const HttpServer::Handler& handler, asio::thread_pool& workers,
          std::size_t bodyLimit)
      : stream_(std::move(socket)), handler_(handler), workers_(workers), bodyLimit_(bodyLimit) {
    beast::error_code ec;
    auto peer = stream_.socket().remote_endpoint(ec);
    if (!ec) peer_ = peer.address().to_string();
  }

  void start() { readRequest(); }

 private:
  void readRequest() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(bodyLimit_);
    stream_.expires_after(kIdleTimeout);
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
    asio::post(workers_, [self = shared_from_this(), request = std::move(request), keepAlive,
                          version, headOnly]() mutable {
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
    if (!headOnly) out.body() = std::move(response.body);
    stream_.expires_after(kIdleTimeout);
    http::async_write(stream_, out,
                      beast::bind_front_handler(&Session::onWrite, shared_from_this(), keepAlive));
  }

  void onWrite(bool keepAlive, beast::error_code ec, std::size_t) {
    response_.reset();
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
  asio::thread_pool& workers_;
  std::size_t bodyLimit_;
  std::string peer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::string_body>> response_;
  std::array<char, 4096> drainBuffer_{};
};

}  // namespace

struct HttpServer::Impl {
  Impl(Handler h, std::size_t limit, unsigned threads)
      : handler(std::move(h)), bodyLimit(limit), workers(threads) {}

  void accept() {
    acceptor.async_accept(
        asio::make_strand(context), [this](beast::error_code ec, tcp::socket socket) {
          if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
          if (!ec)
            std::make_shared<Session>(std::move(socket), handler, workers, bodyLimit)->start();
          accept();
        });
  }

  Handler handler;
  std::size_t bodyLimit;
  asio::thread_pool workers;
  asio::io_context context;
  tcp::acceptor acceptor{context};
};

HttpServer::HttpServer(Handler handler, std::size_t bodyLimit, unsigned requestThreads)
    : impl_(std::make_unique<Impl>(std::move(handler), bodyLimit, requestThreads)) {}

HttpServer::~HttpServer() {
  impl_->context.stop();
  impl_->workers.join();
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
