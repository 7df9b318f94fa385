/*
 * Provides blocking loopback HTTP calls on Boost.Beast. Each call runs its own io_context until
 * its chain of asynchronous steps ends, with one stream deadline covering every step. Getter
 * chains connect, write, header read and chunked body reads into a buffer_body, up to maxBody
 * bytes. Only a chain that reaches its end reports a status. rawExchange sends arbitrary bytes and
 * collects whatever comes back, and ping uses httpGet to test the body's prefix.
 */
#include "http_client.h"

// Before Asio: its awaitable.hpp uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "constants.h"

namespace kfn {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

tcp::endpoint loopback(unsigned short port) {
  return {asio::ip::make_address_v4(std::string(kLoopbackHost)), port};
}

class Getter {
 public:
  Getter(asio::io_context& context, std::size_t maxBody) : stream_(context), maxBody_(maxBody) {}

  void start(unsigned short port, std::string_view path, std::chrono::milliseconds deadline) {
    // Sends HTTP/1.1 with "Connection: close", so the server ends the connection after answering.
    request_.version(11);
    request_.method(http::verb::get);
    request_.target(std::string(path));
    request_.set(http::field::host, std::string(kLoopbackHost) + ":" + std::to_string(port));
    request_.set(http::field::connection, "close");
    // Not boost::none: this Beast compares a length against an empty limit as "too long".
    parser_.body_limit(std::numeric_limits<std::uint64_t>::max());
    stream_.expires_after(deadline);  // one deadline for every step below
    stream_.async_connect(loopback(port), [this](beast::error_code ec) {
      // Any failure, including the deadline cancelling the operation, simply ends the chain.
      // complete_ then stays false and result() reports status 0.
      if (ec) return;
      http::async_write(stream_, request_, [this](beast::error_code ec, std::size_t) {
        if (ec) return;
        http::async_read_header(stream_, buffer_, parser_, [this](beast::error_code ec, std::size_t) {
          if (ec) return;
          status_ = static_cast<int>(parser_.get().result_int());
          readBody();
        });
      });
    });
  }

  FetchResult result() {
    beast::error_code ignored;
    // The socket is closed before the outcome is returned.
    stream_.socket().close(ignored);
    if (!complete_) return {};
    return {status_, std::move(body_)};
  }

 private:
  void readBody() {
    // Reaching maxBody counts as complete even though the body may be cut short. For ping, that
    // happens at 64 bytes.
    if (parser_.is_done() || body_.size() >= maxBody_) {
      complete_ = true;
      return;
    }
    // Each chunk is at most 64 KiB and never more than the remaining allowance: with maxBody 64
    // and nothing read yet, it is 64.
    chunk_.resize(std::min<std::size_t>(64 * 1024, maxBody_ - body_.size()));
    parser_.get().body().data = chunk_.data();
    parser_.get().body().size = chunk_.size();
    http::async_read_some(stream_, buffer_, parser_, [this](beast::error_code ec, std::size_t) {
      // need_buffer means the chunk was filled, not that reading failed.
      if (ec == http::error::need_buffer) ec = {};
      if (ec) return;
      // The parser lowers body().size by what it wrote, so the bytes received are the chunk size
      // minus what is left.
      body_.append(chunk_.data(), chunk_.size() - parser_.get().body().size);
      readBody();
    });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request<http::empty_body> request_;
  http::response_parser<http::buffer_body> parser_;
  std::vector<char> chunk_;
  std::string body_;
  std::size_t maxBody_;
  int status_ = 0;
  bool complete_ = false;
};

}  // namespace

FetchResult httpGet(unsigned short port, std::string_view path, std::chrono::milliseconds deadline,
                    std::size_t maxBody) {
  asio::io_context context;
  Getter getter(context, maxBody);
  getter.start(port, path, deadline);
  // Returns once the chain has no more work, whether it finished, failed or hit the deadline.
  context.run();
  return getter.result();
}

std::string rawExchange(unsigned short port, std::string_view bytes,
                        std::chrono::milliseconds deadline) {
  asio::io_context context;
  beast::tcp_stream stream(context);
  std::string received;
  std::array<char, 16 * 1024> chunk{};
  // Captures locals by reference; this is valid because context.run() blocks until every handler
  // has run.
  std::function<void()> readMore = [&] {
    stream.async_read_some(asio::buffer(chunk), [&](beast::error_code ec, std::size_t n) {
      // Bytes are appended before the error is checked. The loop ends on the first error, such as
      // the peer closing or the deadline passing.
      received.append(chunk.data(), n);
      if (!ec) readMore();
    });
  };
  stream.expires_after(deadline);
  stream.async_connect(loopback(port), [&](beast::error_code ec) {
    if (ec) return;
    asio::async_write(stream, asio::buffer(bytes.data(), bytes.size()),
                      [&](beast::error_code ec, std::size_t) {
                        if (!ec) readMore();
                      });
  });
  context.run();
  return received;
}

bool ping(unsigned short port) {
  FetchResult answer = httpGet(port, kPingPath, 800ms, 64);
  // Any non-zero status goes on to the body check; the status code itself is not examined.
  if (answer.status == 0) return false;
  std::string_view text = answer.body;
  const char* space = " \t\r\n\v\f";
  auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(space) - first + 1);
  // Only the prefix is compared, not the version, so a launcher of any version passes.
  return text.size() >= kPingPrefix.size() && text.substr(0, kPingPrefix.size()) == kPingPrefix;
}

}  // namespace kfn
