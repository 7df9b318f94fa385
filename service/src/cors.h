// Which browser origins may call the service: the desktop window on any of its five loopback
// ports, under 127.0.0.1 or localhost, and the web origins the operator configures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "http_message.h"

namespace kfs {

class OriginPolicy {
 public:
  explicit OriginPolicy(std::vector<std::string> webOrigins);
  bool allows(std::string_view origin) const;
  // Adds the headers that let the browser hand the answer to the page of that origin.
  void decorate(std::string_view origin, Response& response) const;
  // The answer to a preflight (OPTIONS) from an allowed origin.
  Response preflight(std::string_view origin) const;

 private:
  std::vector<std::string> allowed_;
};

}  // namespace kfs
