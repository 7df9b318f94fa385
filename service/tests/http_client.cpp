#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "http_client.h"

namespace kfs::test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

static tcp::endpoint local(unsigned short port) {
  return {asio::ip::make_address("127.0.0.1"), port};
}

std::string Answer::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (beast::iequals(key, name)) return value;
  return {};
}

// Parsed without exceptions, so a body that is not JSON yields a discarded value rather than
// throwing.
nlohmann::json Answer::json() const { return nlohmann::json::parse(body, nullptr, false); }

Answer request(unsigned short port, const std::string& method, const std::string& target,
               const std::string& body, const Headers& headers) {
  Answer answer;
  try {
    asio::io_context context;
    beast::tcp_stream stream(context);
    // One 60-second deadline covers the connect, the write and the read.
    stream.expires_after(std::chrono::seconds(60));
    stream.connect(local(port));
    http::request<http::string_body> message;
    message.method_string(method);
    message.target(target);
    message.version(11);
    message.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    for (const auto& [name, value] : headers) message.set(name, value);
    message.body() = body;
    message.prepare_payload();
    http::write(stream, message);
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // The parser's default body limit is lifted so large answers are read whole.
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    // A HEAD answer carries a Content-Length but no body, so the parser must not wait for one.
    if (method == "HEAD") parser.skip(true);
    http::read(stream, buffer, parser);
    answer.status = static_cast<int>(parser.get().result_int());
    for (const auto& field : parser.get())
      answer.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    answer.body = parser.get().body();
  } catch (const std::exception&) {
    answer.status = 0;
  }
  return answer;
}

Answer post(unsigned short port, const std::string& path, const nlohmann::json& body,
            const std::string& token) {
  Headers headers{{"Content-Type", "application/json"}};
  // An empty token sends no Authorization header at all.
  if (!token.empty()) headers.emplace_back("Authorization", "Bearer " + token);
  return request(port, "POST", path, body.dump(), headers);
}

std::string rawExchange(unsigned short port, const std::string& bytes) {
  std::string received;
  try {
    asio::io_context context;
    beast::tcp_stream stream(context);
    // A shorter deadline: an answer that never ends is cut after 10 seconds.
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(local(port));
    asio::write(stream, asio::buffer(bytes));
    // The client says no more: a request left incomplete is then never completed.
    stream.socket().shutdown(tcp::socket::shutdown_send);
    std::array<char, 16384> chunk;
    beast::error_code ec;
    while (!ec) received.append(chunk.data(), stream.read_some(asio::buffer(chunk), ec));
  } catch (const std::exception&) {
  }
  return received;
}

}  // namespace kfs::test
