// One request and one answer as both programs' servers see them, free of any networking
// library, so that routing, file serving and the service's routes are plain functions that
// tests call directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kfhttp {

struct Request {
  std::string method;  // as sent, e.g. "GET"
  std::string target;  // as sent, e.g. "/lib/pdfjs/pdf.min.mjs?v=1"
  std::vector<std::pair<std::string, std::string>> headers;
  unsigned short localPort = 0;   // the port the request arrived on
  std::string body{};             // the request body, when the server reads one
  std::string peerAddress{};      // the TCP peer, before any proxy header is considered
  int refusedStatus = 0;          // 400, 413 or 431 when the parser gave up; headers may be partial

  std::string_view header(std::string_view name) const;  // case-insensitive; "" when absent
  std::size_t headerCount(std::string_view name) const;
  std::string_view path() const;  // the target without its query
};

// Bytes of a file read only as they are sent, so that a large file never sits in memory whole
// and a HEAD, a 304 or a short range reads nothing or little.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes from offset into out; how many were read (0 at the end or on failure).
  virtual std::size_t read(std::uint64_t offset, char* out, std::size_t size) = 0;
};

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Length once a body is set
  std::string_view body;                                       // omitted on the wire for HEAD
  std::shared_ptr<const std::string> owner;                    // keeps body alive when needed
  // Instead of body: sourceLength bytes from sourceOffset of source, read while sending.
  std::shared_ptr<ByteSource> source;
  std::uint64_t sourceOffset = 0, sourceLength = 0;

  void set(std::string_view name, std::string value);  // replaces a header of that name
  std::string_view header(std::string_view name) const;
  void setBody(std::string text);  // owns the text and sets Content-Length
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kfhttp
