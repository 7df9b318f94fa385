// The service's view of one request and one answer, free of any networking library, so that the
// routes are plain functions that tests can call. The same shape as the launcher's
// http_message.h, copied rather than shared while the launcher's server is being reworked;
// the service adds the body, the client's address and the parser's refusal.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kfs {

struct Request {
  std::string method;  // as sent, e.g. "POST"
  std::string target;  // as sent, e.g. "/api/sync"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string peerAddress;  // the TCP peer, before any proxy header is considered
  int refusedStatus = 0;    // 400, 413 or 431 when the parser gave up; headers may then be partial

  std::string_view header(std::string_view name) const;  // case-insensitive; "" when absent
  std::string_view path() const;                         // the target without its query
};

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  void set(std::string_view name, std::string value);  // replaces a header of that name
  std::string_view header(std::string_view name) const;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kfs
