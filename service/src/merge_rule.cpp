#include "merge_rule.h"

#include <algorithm>

namespace kfs {

bool incomingWins(std::int64_t incomingTime, std::optional<std::int64_t> storedTime) {
  return !storedTime || incomingTime > *storedTime;
}

void boundChangeTimes(std::vector<Change>& changes, std::int64_t latest) {
  for (auto& change : changes) change.time = std::min(change.time, latest);
}

MergePlan planMerge(std::vector<Change> incoming,
                    const std::unordered_map<std::string, std::int64_t>& storedTimes) {
  // One request may name a key twice (two page windows logging the same key); the same rule
  // picks between them before either meets the stored row.
  std::unordered_map<std::string, std::size_t> newest;
  std::vector<Change> unique;
  for (auto& change : incoming) {
    auto [it, fresh] = newest.try_emplace(change.key, unique.size());
    if (fresh)
      unique.push_back(std::move(change));
    else if (incomingWins(change.time, unique[it->second].time))
      unique[it->second] = std::move(change);
  }

  MergePlan plan;
  for (auto& change : unique) {
    auto stored = storedTimes.find(change.key);
    std::optional<std::int64_t> storedTime;
    if (stored != storedTimes.end()) storedTime = stored->second;
    if (incomingWins(change.time, storedTime))
      plan.accepted.push_back(std::move(change));
    else
      plan.rejectedKeys.push_back(change.key);
  }
  return plan;
}

}  // namespace kfs
