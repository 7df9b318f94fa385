/*
 * Case-insensitive header lookup and setting for the shared request and answer types, and the path
 * of a request target.
 */
#include "http_message.h"

namespace kfs {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters are folded; other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

template <typename Headers>
static std::string_view find(const Headers& headers, std::string_view name) {
  // The first matching header wins; a missing header and an empty one both give "".
  for (const auto& [key, value] : headers)
    if (equalsIgnoringCase(key, name)) return value;
  return {};
}

std::string_view Request::header(std::string_view name) const { return find(headers, name); }
std::string_view Response::header(std::string_view name) const { return find(headers, name); }

std::string_view Request::path() const {
  std::string_view t = target;
  // "/data/x.json?v=2" gives "/data/x.json"; with no '?' the whole target is kept.
  return t.substr(0, t.find('?'));
}

void Response::set(std::string_view name, std::string value) {
  // An existing header of that name is replaced where it stands; otherwise a new one is appended.
  for (auto& [key, existing] : headers)
    if (equalsIgnoringCase(key, name)) {
      existing = std::move(value);
      return;
    }
  headers.emplace_back(std::string(name), std::move(value));
}

}  // namespace kfs
