// Finding this user's running launcher among the ports it may serve on. Every port is probed at
// once, so a port held by another program (a web server, another user's launcher, one that never
// answers) costs no more than one probe of a free port, wherever the running launcher serves.
#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "constants.h"

namespace kfn {

class InstanceSearch {
 public:
  using Probe = std::function<bool(unsigned short port)>;

  // Starts one probe per port of the list; what the probe refers to must outlive this object.
  explicit InstanceSearch(Probe probe);
  ~InstanceSearch();  // waits for the probes still running
  InstanceSearch(const InstanceSearch&) = delete;
  InstanceSearch& operator=(const InstanceSearch&) = delete;

  // The first port of the list whose probe succeeds, or 0 when none does. Returns as soon as that
  // is decided: a slow probe of a later port does not hold up an answer on an earlier one.
  unsigned short firstFound();

 private:
  enum class Answer { pending, yes, no };
  void run(std::size_t i);

  Probe probe_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::array<Answer, kPorts.size()> answers_{};
  std::array<std::thread, kPorts.size()> probes_;
};

}  // namespace kfn
