// The rule that makes every device end with the same value: per key, the change with the
// greater client time is kept; on equal times the stored one stays, as the page itself does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sync_request.h"

namespace kfs {

bool incomingWins(std::int64_t incomingTime, std::optional<std::int64_t> storedTime);

struct MergePlan {
  std::vector<Change> accepted;           // to be written, at most one per key
  std::vector<std::string> rejectedKeys;  // the stored row wins; the device gets it back
};

// Change times later than latest (the service's clock plus its allowance) are taken as latest.
void boundChangeTimes(std::vector<Change>& changes, std::int64_t latest);

// storedTimes: the stored client time of each key that has a row (removals included).
MergePlan planMerge(std::vector<Change> incoming,
                    const std::unordered_map<std::string, std::int64_t>& storedTimes);

}  // namespace kfs
