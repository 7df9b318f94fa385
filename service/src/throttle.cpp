#include "throttle.h"

#include <algorithm>

namespace kfs {

std::int64_t secondsToWait(const FailureRecord& record, int allowed) {
  if (record.secondsSinceLast >= kFailureMemorySeconds || record.failures < allowed) return 0;
  const int beyond = std::min(record.failures - allowed, 10);
  const std::int64_t wait = std::min<std::int64_t>(std::int64_t{1} << beyond, 900);
  return std::max<std::int64_t>(0, wait - record.secondsSinceLast);
}

}  // namespace kfs
