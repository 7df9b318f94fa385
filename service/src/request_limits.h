// What one request and one account may hold. A request that breaks any of them is refused
// whole, so a device never ends up half-synchronised.
#pragma once

#include <cstddef>

namespace kfs {

struct Limits {
  std::size_t body = 16u << 20;     // bytes of one request body
  std::size_t changes = 10000;      // changes in one synchronisation
  std::size_t value = 4u << 20;     // bytes of one stored value
  std::size_t key = 200;            // bytes of one storage key
  std::size_t account = 64u << 20;  // bytes of keys and values one account may keep
};

}  // namespace kfs
