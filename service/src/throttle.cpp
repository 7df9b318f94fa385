/*
 * Computes how long sign-in failures hold a subject back, and the source under which a client's
 * failures are counted together. Each failure past the allowance doubles the wait, which is capped
 * at 900 seconds and reduced by the time already passed.
 */
#include "throttle.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace kfs {

std::int64_t secondsToWait(const FailureRecord& record, int allowed) {
  if (record.secondsSinceLast >= kFailureMemorySeconds || record.failures < allowed) return 0;
  // For example, allowed 3 and failures 5 give 2^2 = 4 seconds, less the seconds since the last
  // failure.
  const int beyond = std::min(record.failures - allowed, 10);
  const std::int64_t wait = std::min<std::int64_t>(std::int64_t{1} << beyond, 900);
  return std::max<std::int64_t>(0, wait - record.secondsSinceLast);
}

std::string clientSource(std::string_view address) {
  const std::string text(address);
  unsigned char bytes[16];
  char out[INET6_ADDRSTRLEN];
  if (inet_pton(AF_INET, text.c_str(), bytes) == 1)
    return inet_ntop(AF_INET, bytes, out, sizeof out) ? out : text;
  if (inet_pton(AF_INET6, text.c_str(), bytes) != 1) return text;
  static const unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::memcmp(bytes, kMapped, 12) == 0)
    return inet_ntop(AF_INET, bytes + 12, out, sizeof out) ? out : text;
  // Zeroing the low eight bytes leaves only the /64 network.
  std::memset(bytes + 8, 0, 8);
  if (!inet_ntop(AF_INET6, bytes, out, sizeof out)) return text;
  return std::string(out) + "/64";
}

}  // namespace kfs
