#include "sync_request.h"

#include <nlohmann/json.hpp>

#include "json_body.h"
#include "key_rule.h"
#include "texts.h"

namespace kfs {

namespace {

using nlohmann::json;

// Times and order values travel as JSON numbers; beyond 2^53 a browser can no longer hold them.
constexpr double kLargestExactInteger = 9007199254740992.0;

std::optional<std::int64_t> wholeNumber(const json& value) {
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(kLargestExactInteger)) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    return n < 0 ? std::nullopt : std::optional(n);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (!(d >= 0 && d <= kLargestExactInteger) ||
        d != static_cast<double>(static_cast<std::int64_t>(d)))
      return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

Refusal refuse(int status, std::string_view text, std::string_view detail = {}) {
  return {status, std::string(text) + std::string(detail)};
}

}  // namespace

std::variant<SyncRequest, Refusal> parseSyncRequest(std::string_view body, const Limits& limits) {
  // The request holds its app, since and change list, each change an object of three members;
  // twice that leaves room for members a later page may add.
  auto parsed = parseJsonBody(body, 8 * limits.changes + 16);
  if (parsed.problem == JsonBody::Problem::tooManyValues)
    return refuse(413, text::kTooManyChanges);
  json& doc = parsed.doc;
  if (parsed.problem != JsonBody::Problem::none || !doc.is_object())
    return refuse(400, text::kNotJson);

  SyncRequest request;
  auto app = doc.find("app");
  if (app == doc.end() || !app->is_string() || !knownApp(app->get_ref<const std::string&>()))
    return refuse(400, text::kUnknownApp);
  request.app = app->get<std::string>();

  // A device that never synchronised may send no since at all.
  if (auto since = doc.find("since"); since != doc.end() && !since->is_null()) {
    auto n = wholeNumber(*since);
    if (!n) return refuse(400, text::kBadSince);
    request.since = *n;
  }

  auto changes = doc.find("changes");
  if (changes == doc.end() || changes->is_null()) return request;
  if (!changes->is_array()) return refuse(400, text::kBadChanges);
  if (changes->size() > limits.changes) return refuse(413, text::kTooManyChanges);

  request.changes.reserve(changes->size());
  for (const auto& item : *changes) {
    if (!item.is_object()) return refuse(400, text::kBadChange);
    auto k = item.find("k"), v = item.find("v"), t = item.find("t");
    if (k == item.end() || !k->is_string() || t == item.end() || v == item.end() ||
        !(v->is_string() || v->is_null()))
      return refuse(400, text::kBadChange);
    auto time = wholeNumber(*t);
    if (!time) return refuse(400, text::kBadChange);
    const auto& key = k->get_ref<const std::string&>();
    if (key.size() > limits.key || !keyFollowsAccount(request.app, key))
      return refuse(400, text::kKeyNotSynced, key.substr(0, std::min<std::size_t>(key.size(), 80)));
    Change change{key, std::nullopt, *time};
    if (v->is_string()) {
      const auto& value = v->get_ref<const std::string&>();
      if (value.size() > limits.value) return refuse(413, text::kValueTooLarge, key);
      // PostgreSQL text cannot hold a NUL character; the page never stores one unescaped.
      if (value.find('\0') != std::string::npos) return refuse(400, text::kNulInValue, key);
      change.value = value;
    }
    request.changes.push_back(std::move(change));
  }
  return request;
}

}  // namespace kfs
