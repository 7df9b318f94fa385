// A device as the page behaves: its local store, the change log of tracked keys, the times the
// service has confirmed, and the service's "now" from the last run. sync() is the page's run:
// send what changed since it was confirmed, apply what comes back when it is newer than the log.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "http_client.h"

namespace kfs::test {

class Device {
 public:
  Device(unsigned short port, std::string token) : port_(port), token_(std::move(token)) {}

  void write(const std::string& key, const std::string& value, std::int64_t time);
  void remove(const std::string& key, std::int64_t time);
  // One run; returns the HTTP status (200 on success).
  int sync();

  std::optional<std::string> value(const std::string& key) const;
  const std::map<std::string, std::string>& store() const { return store_; }
  int applied() const { return applied_; }  // incoming changes applied over the device's life

 private:
  unsigned short port_;
  std::string token_;
  std::map<std::string, std::string> store_;
  std::map<std::string, std::int64_t> log_, pushed_;
  nlohmann::json last_ = 0;
  int applied_ = 0;
};

}  // namespace kfs::test
