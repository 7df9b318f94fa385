/*
 * Header lookup and response building for Request and Response. Header names compare
 * case-insensitively, lookups take the first match, and setBody keeps its text alive through owner
 * so that the body view stays valid.
 */
#include "kfhttp/message.h"

namespace kfhttp {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII A–Z are folded: 'C' (67) becomes 'c' (99). Other bytes, including non-ASCII
    // letters, must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Returns the first field whose name matches, so any later duplicates are never seen here;
// headerCount is how a caller notices them.
template <typename Headers>
static std::string_view find(const Headers& headers, std::string_view name) {
  for (const auto& [key, value] : headers)
    if (equalsIgnoringCase(key, name)) return value;
  return {};
}

std::string_view Request::header(std::string_view name) const { return find(headers, name); }

std::size_t Request::headerCount(std::string_view name) const {
  std::size_t n = 0;
  for (const auto& field : headers) n += equalsIgnoringCase(field.first, name);
  return n;
}

std::string_view Request::path() const {
  std::string_view t = target;
  // With no '?', find gives npos and substr keeps the whole target; "/a?b=1" gives "/a".
  return t.substr(0, t.find('?'));
}

std::string_view Response::header(std::string_view name) const { return find(headers, name); }

void Response::set(std::string_view name, std::string value) {
  for (auto& [key, existing] : headers)
    if (equalsIgnoringCase(key, name)) {
      existing = std::move(value);
      return;
    }
  headers.emplace_back(std::string(name), std::move(value));
}

void Response::setBody(std::string text) {
  // owner is filled before body because body views the string owner holds, and that string lives
  // as long as any Response sharing it.
  owner = std::make_shared<const std::string>(std::move(text));
  body = *owner;
  set("Content-Length", std::to_string(body.size()));
}

}  // namespace kfhttp
