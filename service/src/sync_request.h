// A synchronisation request as the page sends it: {app, since, changes: [{k, v, t}]}, checked
// against the key rule and the limits before anything reaches the database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "request_limits.h"

namespace kfs {

struct Change {
  std::string key;
  std::optional<std::string> value;  // nullopt: the key was removed
  std::int64_t time = 0;             // the device's clock, in ms

  bool operator==(const Change&) const = default;
};

struct SyncRequest {
  std::string app;
  std::int64_t since = 0;  // the service's order value the device last saw
  std::vector<Change> changes;
};

struct Refusal {
  int status;
  std::string error;
};

std::variant<SyncRequest, Refusal> parseSyncRequest(std::string_view body, const Limits& limits);

}  // namespace kfs
