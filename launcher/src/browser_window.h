// The application window: a Chromium-family browser in app mode on a profile of our own, and the
// watch that tells when its last window has closed.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kfn {

class LauncherLog;

// The first browser candidate that is a file (a folder of that name is skipped); empty if none.
std::filesystem::path findBrowser(const std::vector<std::filesystem::path>& candidates);
std::filesystem::path findBrowser();

inline constexpr std::string_view kFirstRunPreferences =
    R"({"download":{"prompt_for_download":true,"directory_upgrade":true},)"
    R"("browser":{"has_seen_welcome_page":true}})";

// Writes Default/Preferences when the profile has none; failures are ignored.
void seedProfile(const std::filesystem::path& profile);

std::vector<std::string> browserArguments(std::string_view url, const std::filesystem::path& profile);

// Seeds the profile and starts the browser on the address without waiting for it; when there is
// no browser, or it cannot be started (logged), the default web handler opens the address.
void openWindow(const std::filesystem::path& browser, std::string_view url,
                const std::filesystem::path& profile, LauncherLog& log);

// The window watch as a state machine fed one observation per tick.
class WindowWatch {
 public:
  using Clock = std::chrono::steady_clock;
  enum class State { waiting, seen, missingOnce, ended };
  static constexpr auto kTick = std::chrono::seconds(5);
  static constexpr auto kFirstSightLimit = std::chrono::seconds(60);

  explicit WindowWatch(Clock::time_point start) : start_(start) {}
  State tick(bool profileInUse, Clock::time_point now);
  State state() const { return state_; }

 private:
  Clock::time_point start_;
  State state_ = State::waiting;
  bool seen_ = false;
  int misses_ = 0;
};

struct WatchSeams {
  std::function<WindowWatch::Clock::time_point()> now;
  std::function<void(WindowWatch::Clock::time_point)> sleepUntil;
  std::function<bool()> profileInUse;
};

// Ticks every five seconds from the start until the watch ends.
void runWindowWatch(WindowWatch::Clock::time_point start, const WatchSeams& seams);

}  // namespace kfn
