#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/platform.h"
#include "test_folder.h"

namespace kfn {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ScopedEnvironment;
using testing::TestFolder;

template <typename Condition>
static bool waitFor(Condition condition, std::chrono::milliseconds limit = 15s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

static std::vector<std::string> recordedArguments(const fs::path& record) {
  for (const auto& entry : fs::directory_iterator(record)) {
    if (entry.path().extension() != ".args") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  return {};
}

TEST(Platform, SingleInstanceRefusesASecondClaim) {
  TestFolder runtime;
  ScopedEnvironment where("XDG_RUNTIME_DIR", runtime.utf8());
  EXPECT_TRUE(platform::singleInstance());
  EXPECT_FALSE(platform::singleInstance());
}

// The stand-in browser records its arguments and holds the profile lock until told to stop.
class ChildProcess : public ::testing::Test {
 protected:
  ChildProcess() : record(folder.path() / "record"), profile(folder.path() / "Profil Klasörü") {
    fs::create_directories(record);
  }
  TestFolder folder;
  fs::path record, profile;
  ScopedEnvironment recordTo{"KFN_STANDIN_RECORD", platform::toUtf8(record)};
};

TEST_F(ChildProcess, ArgumentsArriveUnchangedAndTheLockTellsTheWindowIsOpen) {
  const std::vector<std::string> arguments = {
      "--user-data-dir=" + platform::toUtf8(profile),
      "boşluklu argüman",
      "say \"tırnak\"",
      "ters\\bölü\\",
      "\\\\sunucu\\paylaşım\\\"",
      "",
      "--app=http://127.0.0.1:47431/yukle.html",
  };
  EXPECT_FALSE(platform::profileInUse(profile));
  ASSERT_EQ(platform::startProcess(platform::fromUtf8(KFN_STANDIN_PATH), arguments), "");
  ASSERT_TRUE(waitFor([&] { return platform::profileInUse(profile); }));
  EXPECT_EQ(recordedArguments(record), arguments);

  std::ofstream(profile / "stop").put('1');
  EXPECT_TRUE(waitFor([&] { return !platform::profileInUse(profile); }));
}

TEST_F(ChildProcess, ALockLeftBehindByAnEndedBrowserIsNotInUse) {
  fs::create_directories(profile);
  std::ofstream(profile / "stale").put('1');
  ASSERT_EQ(platform::startProcess(platform::fromUtf8(KFN_STANDIN_PATH),
                                   {"--user-data-dir=" + platform::toUtf8(profile)}),
            "");
  ASSERT_TRUE(waitFor([&] { return platform::profileInUse(profile); }));
  std::ofstream(profile / "stop").put('1');
  // The browser is gone but its lock stays: no longer in use, for good.
  EXPECT_TRUE(waitFor([&] { return !platform::profileInUse(profile); }));
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(platform::profileInUse(profile));
  EXPECT_FALSE(fs::is_empty(profile));
}

TEST(Platform, StartingAMissingProgramReportsAnError) {
  TestFolder folder;
  EXPECT_NE(platform::startProcess(folder.path() / "yok" / "tarayici.exe", {"--app=x"}), "");
}

}  // namespace kfn
