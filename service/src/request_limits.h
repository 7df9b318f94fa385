// Every limit of the service in one place: what one request and one account may hold, how long
// the database may take, how many connections stay open. A request that breaks a size limit is
// refused whole, so a device never ends up half-synchronised.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kfs {

struct Limits {
  std::size_t body = 16u << 20;     // bytes of one synchronisation body
  std::size_t changes = 10000;      // changes in one synchronisation
  std::size_t value = 4u << 20;     // bytes of one stored value
  std::size_t key = 200;            // bytes of one storage key
  std::size_t account = 64u << 20;  // bytes of keys and values one account may keep
};

// The body of every request but a synchronisation: an e-mail and a password (at most 1024
// bytes) or nothing at all.
inline constexpr std::size_t kSmallBodyLimit = 8 * 1024;

// Nesting of arrays and objects in a request body. The page's deepest is three (the request,
// its change list, one change); anything deeper is refused before it is built in memory.
inline constexpr int kJsonDepthLimit = 8;

// Database time limits (--database-timeout): opening a connection, one piece of work on a
// connection (a whole synchronisation, say) and waiting for a free pooled connection each get
// this long before the request is answered 503.
inline constexpr std::chrono::seconds kDatabaseTimeout{10};

// How far ahead of the service's clock a device's change time may be (--clock-allowance). A
// later time, sent or already stored, counts and travels as the service's time plus this
// allowance, so a device whose clock runs ahead cannot win every later conflict.
inline constexpr std::chrono::seconds kClockAllowance{10 * 60};

// Open client connections at most (--max-connections); past it the connection that has waited
// longest for its next request is closed to make room. Never more than the descriptors allow.
inline constexpr std::size_t kMaxConnections = 1024;
// Descriptors kept free for the database connections, data files and the system's own needs.
inline constexpr std::size_t kDescriptorReserve = 32;
// After a failed accept (out of descriptors, say) the server waits this long, doubling after
// each failure in a row up to the longest pause, instead of retrying at once.
inline constexpr std::chrono::milliseconds kFirstAcceptPause{10};
inline constexpr std::chrono::milliseconds kLongestAcceptPause{1000};

// While the database cannot be reached, one log line for the first failure and then at most one
// summary line per this many seconds.
inline constexpr std::chrono::seconds kOutageLogInterval{60};

}  // namespace kfs
