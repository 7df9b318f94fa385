/*
 * Finds and starts the browser that shows the application, then watches its profile to tell when
 * the window has closed. openWindow seeds the profile before the launch and falls back to the
 * default handler. runWindowWatch feeds WindowWatch::tick one profile-in-use observation per kTick
 * until it reports ended.
 */
#include "browser_window.h"

#include <fstream>

#include "launcher_log.h"
#include "platform/platform.h"

namespace kfn {

namespace fs = std::filesystem;

fs::path findBrowser(const std::vector<fs::path>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

fs::path findBrowser() { return findBrowser(platform::browserCandidates()); }

void seedProfile(const fs::path& profile) {
  const fs::path folder = profile / "Default";
  const fs::path preferences = folder / "Preferences";
  std::error_code ec;
  // An existing file, or an error while checking for one, leaves the profile untouched, so
  // existing preferences are never overwritten.
  if (fs::exists(preferences, ec) || ec) return;
  fs::create_directories(folder, ec);
  fs::permissions(folder, fs::perms(0755), ec);
  std::ofstream out(preferences, std::ios::binary);
  out << kFirstRunPreferences;
  out.close();
  fs::permissions(preferences, fs::perms(0644), ec);
}

std::vector<std::string> browserArguments(std::string_view url, const fs::path& profile) {
  return {
      "--app=" + std::string(url),
      "--user-data-dir=" + platform::toUtf8(profile),
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-sync",
      "--lang=tr",
      "--disable-extensions",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-default-apps",
      "--no-pings",
      "--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping",
      "--window-size=1300,880",
  };
}

void openWindow(const fs::path& browser, std::string_view url, const fs::path& profile,
                LauncherLog& log) {
  seedProfile(profile);
  if (!browser.empty()) {
    const std::string error = platform::startProcess(browser, browserArguments(url, profile));
    if (error.empty()) return;
    log.write("tarayıcı açılamadı: " + error);
  }
  platform::openWithDefaultHandler(url);
}

WindowWatch::State WindowWatch::tick(bool profileInUse, Clock::time_point now) {
  if (state_ == State::ended) return state_;
  if (profileInUse) {
    seen_ = true;
    misses_ = 0;
    return state_ = State::seen;
  }
  ++misses_;
  // Before the first sighting the watch waits up to kFirstSightLimit: for a watch started at 0s, a
  // miss at 65s ends it, while a miss at 55s keeps it waiting.
  if (!seen_) return state_ = now - start_ > kFirstSightLimit ? State::ended : State::waiting;
  // Once seen, a single miss only gives missingOnce. Two misses in a row end the watch, and any
  // sighting in between resets misses_.
  return state_ = misses_ >= 2 ? State::ended : State::missingOnce;
}

void runWindowWatch(WindowWatch::Clock::time_point start, const WatchSeams& seams) {
  WindowWatch watch(start);
  auto next = seams.now();
  // next advances by kTick from the first reading, not from each wake-up, so a slow check does not
  // push later ticks back.
  do {
    next += WindowWatch::kTick;
    seams.sleepUntil(next);
  } while (watch.tick(seams.profileInUse(), seams.now()) != WindowWatch::State::ended);
}

}  // namespace kfn
