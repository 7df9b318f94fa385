#include "instance_search.h"

namespace kfn {

InstanceSearch::InstanceSearch(Probe probe) : probe_(std::move(probe)) {
  answers_.fill(Answer::pending);
  for (std::size_t i = 0; i < kPorts.size(); ++i) {
    try {
      probes_[i] = std::thread([this, i] { run(i); });
    } catch (...) {  // no thread to spare: this port is probed here and now
      run(i);
    }
  }
}

void InstanceSearch::run(std::size_t i) {
  bool found = false;
  try {
    found = probe_(kPorts[i]);
  } catch (...) {  // a probe that fails in any way has found nothing
  }
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[i] = found ? Answer::yes : Answer::no;
  changed_.notify_all();
}

InstanceSearch::~InstanceSearch() {
  for (auto& thread : probes_)
    if (thread.joinable()) thread.join();
}

unsigned short InstanceSearch::firstFound() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    std::size_t i = 0;
    while (i < kPorts.size() && answers_[i] == Answer::no) ++i;
    if (i == kPorts.size()) return 0;
    if (answers_[i] == Answer::yes) return kPorts[i];
    changed_.wait(lock);
  }
}

}  // namespace kfn
