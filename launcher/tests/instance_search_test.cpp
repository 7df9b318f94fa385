/*
 * Tests InstanceSearch, which probes a fixed list of ports in parallel through the given function.
 * firstFound returns the earliest port in list order that answered yes, or 0 if none did. It
 * returns as soon as every earlier port has answered no, without waiting for later ones. The probe
 * counter shows that five ports are probed each time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "instance_search.h"

namespace kfn {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How each port's probe goes: after how long it answers, and what.
struct Behaviour {
  std::chrono::milliseconds after;
  // A probe that fails throws instead of answering.
  enum { no, yes, fails } answer;
};

TEST(InstanceSearch, TheFirstPortOfTheListThatAnswersWinsAsSoonAsThatIsDecided) {
  struct Case {
    const char* what;
    std::map<unsigned short, Behaviour> ports;  // unlisted ports answer no at once
    unsigned short found;
    std::chrono::milliseconds within;  // decided no later than this
  };
  const Case cases[] = {
      {"nothing anywhere", {}, 0, 2000ms},
      {"our instance on the first port", {{47431, {0ms, Behaviour::yes}}}, 47431, 2000ms},
      {"on a later port, the first one held by something slow to refuse",
       {{47431, {400ms, Behaviour::no}}, {47433, {0ms, Behaviour::yes}}}, 47433, 2000ms},
      {"two answer: the earlier port wins though the later one answered first",
       {{47432, {300ms, Behaviour::yes}}, {47434, {0ms, Behaviour::yes}}}, 47432, 2000ms},
      {"a later port that never finishes in time does not hold up the answer",
       {{47431, {0ms, Behaviour::yes}}, {47435, {3000ms, Behaviour::no}}}, 47431, 1500ms},
      {"a probe that fails counts as nothing found",
       {{47431, {0ms, Behaviour::fails}}, {47432, {0ms, Behaviour::yes}}}, 47432, 2000ms},
  };
  for (const auto& c : cases) {
    std::atomic<int> probed{0};
    const auto started = Clock::now();
    Clock::duration took{};
    // Starts at 1, a value no case expects, so a firstFound that never set it would fail.
    unsigned short found = 1;
    {
      InstanceSearch search([&](unsigned short port) {
        ++probed;
        auto it = c.ports.find(port);
        if (it == c.ports.end()) return false;
        std::this_thread::sleep_for(it->second.after);
        if (it->second.answer == Behaviour::fails) throw std::runtime_error("probe failed");
        return it->second.answer == Behaviour::yes;
      });
      found = search.firstFound();
      // took is measured before the block ends, so any time spent destroying the search is left
      // out of the limit.
      took = Clock::now() - started;
    }
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_LT(took, c.within) << c.what;
    EXPECT_EQ(probed.load(), 5) << c.what << ": every port is probed once";
  }
}

}  // namespace kfn
