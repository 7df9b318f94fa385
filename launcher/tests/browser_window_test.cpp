/*
 * Tests how the browser is found and started, and how its window is watched. findBrowser is
 * checked against made-up candidate files and against the platform's own candidate list built from
 * temporary environment variables. seedProfile and browserArguments are checked for their output.
 * A scripted play helper feeds WindowWatch one observation per tick and compares each resulting
 * state. runWindowWatch is run on fake time, where the sleep callback only moves the clock, so the
 * test ends at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "browser_window.h"
#include "platform/platform.h"
#include "test_folder.h"

namespace kfn {

using namespace std::chrono_literals;
using testing::TestFolder;
using State = WindowWatch::State;

static std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FindBrowser, FirstCandidateThatIsAFile) {
  TestFolder folder;
  // A folder that bears the candidate's file name must be skipped; only a regular file counts.
  folder.write("edge-x86/msedge.exe/inside", "a folder of that name");
  folder.write("edge-local/msedge.exe", "");
  folder.write("chrome/chrome.exe", "");
  const auto& root = folder.path();
  EXPECT_EQ(findBrowser({root / "nowhere/msedge.exe", root / "edge-x86/msedge.exe",
                         root / "edge-local/msedge.exe", root / "chrome/chrome.exe"}),
            root / "edge-local/msedge.exe");
  // With no existing candidate, the result is an empty path.
  EXPECT_EQ(findBrowser({root / "nowhere"}), std::filesystem::path());
}

TEST(FindBrowser, EdgeBelowLocalAppDataWinsOverChrome) {
  TestFolder folder;
  testing::ScopedEnvironment local("LOCALAPPDATA", folder.utf8() + "/local");
  testing::ScopedEnvironment programs("ProgramFiles", folder.utf8() + "/programs");
  testing::ScopedEnvironment programs86("ProgramFiles(x86)", "");
  auto candidates = platform::browserCandidates();
  // Only meaningful where the candidates come from these folders (Windows); elsewhere they come
  // from PATH and the order of the names is what matters.
  if (!candidates.empty() && candidates.front().string().find(folder.utf8()) != std::string::npos) {
    folder.write("local/Microsoft/Edge/Application/msedge.exe", "");
    folder.write("programs/Google/Chrome/Application/chrome.exe", "");
    EXPECT_EQ(findBrowser().filename(), "msedge.exe");
    ASSERT_EQ(candidates.size(), 4u);  // ProgramFiles(x86) is empty and skipped
  }
}

TEST(SeedProfile, WritesThePreferencesOnlyOnce) {
  TestFolder folder;
  const auto profile = folder.path() / "Profil";
  seedProfile(profile);
  const std::string written = readFile(profile / "Default" / "Preferences");
  // The exact length guards against the constant changing unnoticed, alongside the content
  // comparison.
  EXPECT_EQ(written.size(), 107u);
  EXPECT_EQ(written, kFirstRunPreferences);

  // The user's own preferences replace the seeded file; a second seed must leave them untouched.
  folder.write("Profil/Default/Preferences", "{\"kendi\":1}");
  seedProfile(profile);
  EXPECT_EQ(readFile(profile / "Default" / "Preferences"), "{\"kendi\":1}");
}

TEST(BrowserArguments, ThirteenInOrder) {
  const auto profile = platform::fromUtf8("/veri/Profil Klasörü");
  auto arguments = browserArguments("http://127.0.0.1:47432/yukle.html", profile);
  ASSERT_EQ(arguments.size(), 13u);
  EXPECT_EQ(arguments[0], "--app=http://127.0.0.1:47432/yukle.html");
  EXPECT_EQ(arguments[1], "--user-data-dir=" + platform::toUtf8(profile));
  EXPECT_EQ(arguments[5], "--lang=tr");
  EXPECT_EQ(arguments[11], "--disable-features=msEdgeStartupBoost,EdgeCollections,msEdgeShopping");
  EXPECT_EQ(arguments[12], "--window-size=1300,880");
}

// Each script step: the watch's observation at a tick and the state it must be in afterwards.
struct Step {
  bool inUse;
  State expected;
};

static void play(const std::vector<Step>& steps, const char* name) {
  const auto start = WindowWatch::Clock::time_point(1000s);
  WindowWatch watch(start);
  // Every tick moves the clock by kTick from 10 ms past the start, so the n-th check falls at
  // n·kTick + 10 ms.
  auto now = start + 10ms;  // the timer starts just after the window was opened
  int tick = 0;
  for (const auto& step : steps) {
    now += WindowWatch::kTick;
    // The tick number is added to the message, so a failure names the step of the script that
    // broke.
    EXPECT_EQ(watch.tick(step.inUse, now), step.expected) << name << ", tick " << ++tick;
  }
}

TEST(WindowWatch, States) {
  std::vector<Step> neverSeen(11, {false, State::waiting});
  neverSeen.push_back({false, State::ended});  // the twelfth check, just past 60 s
  play(neverSeen, "never seen");

  std::vector<Step> closedAfter30s(6, {true, State::seen});
  // After the window has been seen, one miss gives missingOnce and a second miss in a row ends the
  // watch.
  closedAfter30s.push_back({false, State::missingOnce});
  closedAfter30s.push_back({false, State::ended});
  play(closedAfter30s, "closed after 30 s");

  std::vector<Step> slowBrowser(9, {false, State::waiting});  // 50 s before the profile is taken
  slowBrowser.push_back({true, State::seen});
  for (int i = 0; i < 20; ++i) slowBrowser.push_back({true, State::seen});  // well past 60 s
  slowBrowser.push_back({false, State::missingOnce});
  slowBrowser.push_back({false, State::ended});
  play(slowBrowser, "slow browser");

  // A sighting between misses resets the count, and once ended, a later sighting does not revive
  // the watch.
  play({{true, State::seen}, {false, State::missingOnce}, {true, State::seen},
        {false, State::missingOnce}, {true, State::seen}, {false, State::missingOnce},
        {false, State::ended}, {true, State::ended}},
       "one miss at a time is forgiven; ended stays ended");
}

TEST(WindowWatch, RunsOnItsTimerUntilTheWindowIsGone) {
  // Fake time: the window is in use from 7 s to 31 s after the start.
  auto now = WindowWatch::Clock::time_point(0s);
  const auto start = now;
  std::vector<WindowWatch::Clock::duration> checks;
  // The three callbacks are the clock, sleep until a time, and an in-use check that records when
  // it was called; the window counts as in use from 7 s to 31 s.
  runWindowWatch(start, {[&] { return now; },
                         [&](WindowWatch::Clock::time_point until) { now = until; },
                         [&] {
                           checks.push_back(now - start);
                           return now - start >= 7s && now - start <= 31s;
                         }});
  ASSERT_EQ(checks.size(), 8u);  // 5 (not yet), 10 … 30 (seen), 35 and 40 (missing)
  for (std::size_t i = 0; i < checks.size(); ++i) EXPECT_EQ(checks[i], (i + 1) * 5s);
}

}  // namespace kfn
