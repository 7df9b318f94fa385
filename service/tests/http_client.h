// A plain HTTP/1.1 client for the tests: one connection per request, like a page's fetch.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace kfs::test {

struct Answer {
  int status = 0;  // 0: no answer (connection refused or dropped)
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string header(const std::string& name) const;  // case-insensitive
  nlohmann::json json() const;                        // discarded when not JSON
};

using Headers = std::vector<std::pair<std::string, std::string>>;

Answer request(unsigned short port, const std::string& method, const std::string& target,
               const std::string& body = {}, const Headers& headers = {});

// POST with content-type application/json and, when a token is given, the bearer header.
Answer post(unsigned short port, const std::string& path, const nlohmann::json& body,
            const std::string& token = {});

// Sends the bytes as they are and returns what comes back until the service closes.
std::string rawExchange(unsigned short port, const std::string& bytes);

}  // namespace kfs::test
