// Slowing down password guessing. Failures are counted in the database per e-mail and per client
// address, so every service process sharing the database sees the same counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kfs {

struct FailureRecord {
  int failures = 0;
  std::int64_t secondsSinceLast = 0;
};

// Failures older than this are forgotten, so a user who mistyped yesterday starts afresh.
inline constexpr std::int64_t kFailureMemorySeconds = 3600;

// Seconds the subject must still wait before its next attempt is even checked; 0 when it may
// try now. Up to `allowed` failures cost nothing; each further one doubles the wait, at most
// 15 minutes.
std::int64_t secondsToWait(const FailureRecord& record, int allowed);

// The source whose attempts are counted together: an IPv4 address as it is (also when written
// as an IPv4-mapped IPv6 one), an IPv6 address as its /64 network, since one subscriber holds a
// whole /64; anything else as it stands.
std::string clientSource(std::string_view address);

}  // namespace kfs
