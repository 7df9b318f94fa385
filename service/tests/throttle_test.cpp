#include "throttle.h"

#include <gtest/gtest.h>

namespace kfs {
namespace {

TEST(Throttle, FailuresBeyondTheAllowanceDoubleTheWaitUpToAQuarterHour) {
  struct Case {
    int failures;
    std::int64_t secondsSinceLast;
    std::int64_t wait;
  } cases[] = {
      {0, 0, 0},     {4, 0, 0},  // within the allowance of 5
      {5, 0, 1},     {6, 0, 2},     {7, 0, 4},
      {8, 1, 7},     {9, 16, 0},    {9, 15, 1},  // the wait counts from the last failure
      {15, 0, 900},  {40, 0, 900},  {1000000, 899, 1},
      {40, 3599, 0}, {40, 3600, 0},  // failures an hour old are forgotten
  };
  for (const auto& c : cases)
    EXPECT_EQ(secondsToWait({c.failures, c.secondsSinceLast}, 5), c.wait)
        << c.failures << " failures, last " << c.secondsSinceLast << " s ago";
}

TEST(Throttle, AttemptsAreCountedPerIPv4AddressAndPerIPv6Network) {
  struct Case {
    const char* address;
    const char* source;
  } cases[] = {
      {"198.51.100.7", "198.51.100.7"},
      {"::ffff:198.51.100.7", "198.51.100.7"},  // the same client through a dual-stack socket
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},  // one subscriber, one count
      {"2001:DB8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"adres-degil", "adres-degil"},
  };
  for (const auto& c : cases) EXPECT_EQ(clientSource(c.address), c.source) << c.address;
}

}  // namespace
}  // namespace kfs
