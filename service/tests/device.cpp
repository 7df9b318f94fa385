/*
 * Plays the page's side of a sync. write() and remove() change the local store and stamp the key's
 * time in log_; sync() sends every logged key whose time is newer than the time pushed_ has
 * confirmed, passing last_ as "since", and on success marks those as confirmed, applies incoming
 * changes newer than the log and keeps the service's "now" in last_ for the next run.
 */
#include "device.h"

namespace kfs::test {

void Device::write(const std::string& key, const std::string& value, std::int64_t time) {
  store_[key] = value;
  log_[key] = time;
}

void Device::remove(const std::string& key, std::int64_t time) {
  store_.erase(key);
  log_[key] = time;
}

int Device::sync() {
  nlohmann::json changes = nlohmann::json::array();
  std::map<std::string, std::int64_t> sent;
  for (const auto& [key, time] : log_) {
    auto confirmed = pushed_.find(key);
    // A key confirmed at the same or a later time has nothing new to send.
    if (confirmed != pushed_.end() && confirmed->second >= time) continue;
    auto stored = store_.find(key);
    changes.push_back(
        {{"k", key},
         {"v", stored == store_.end() ? nlohmann::json(nullptr) : nlohmann::json(stored->second)},
         {"t", time}});
    sent[key] = time;
  }
  auto answer =
      post(port_, "/api/sync", {{"app", "zv"}, {"since", last_}, {"changes", changes}}, token_);
  // On failure pushed_ stays as it was, so the same changes are sent again on the next run.
  if (answer.status != 200) return answer.status;
  auto body = answer.json();
  for (const auto& [key, time] : sent) pushed_[key] = time;
  for (const auto& incoming : body["changes"]) {
    const auto key = incoming["k"].get<std::string>();
    const auto time = incoming["t"].get<std::int64_t>();
    auto logged = log_.find(key);
    // An incoming change that is not newer than the local one is ignored; on equal times the local
    // value stays.
    if (logged != log_.end() && logged->second >= time) continue;
    if (incoming["v"].is_null())
      store_.erase(key);
    else
      store_[key] = incoming["v"].get<std::string>();
    log_[key] = time;
    pushed_[key] = time;
    ++applied_;
  }
  last_ = body["now"];
  return 200;
}

std::optional<std::string> Device::value(const std::string& key) const {
  auto found = store_.find(key);
  if (found == store_.end()) return std::nullopt;
  return found->second;
}

}  // namespace kfs::test
