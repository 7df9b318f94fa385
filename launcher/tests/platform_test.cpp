#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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
  // Returns the lines of the first .args file found, one argument per line, or nothing if no such
  // file exists yet.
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
  // The claim's lock is placed under the runtime folder this test sets.
  ScopedEnvironment where("XDG_RUNTIME_DIR", runtime.utf8());
  // A second claim from the same process is refused.
  EXPECT_TRUE(platform::singleInstance());
  EXPECT_FALSE(platform::singleInstance());
}

// The stand-in browser records its arguments and holds the profile lock until told to stop.
class ChildProcess : public ::testing::Test {
 protected:
  ChildProcess() : record(folder.path() / "record"), profile(folder.path() / "Profil Klasörü") {
    fs::create_directories(record);
  }
  // folder is declared first, so it exists before record and profile are built from its path;
  // recordTo comes after record for the same reason.
  TestFolder folder;
  fs::path record, profile;
  ScopedEnvironment recordTo{"KFN_STANDIN_RECORD", platform::toUtf8(record)};
};

TEST_F(ChildProcess, ArgumentsArriveUnchangedAndTheLockTellsTheWindowIsOpen) {
  // These arguments cover spaces, quotes, trailing backslashes, a backslash run before a quote,
  // and an empty argument, which are the cases command-line quoting must keep intact.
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
  // An empty string means the program started; a failure returns a message, as the missing-program
  // test shows.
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
  // The check is made again after a pause, so the stale lock must not be seen as in use later
  // either.
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(platform::profileInUse(profile));
  // The lock file is still there, so profileInUse must judge the lock's owner, not whether the
  // file exists.
  EXPECT_FALSE(fs::is_empty(profile));
}

TEST(Platform, StartingAMissingProgramReportsAnError) {
  TestFolder folder;
  EXPECT_NE(platform::startProcess(folder.path() / "yok" / "tarayici.exe", {"--app=x"}), "");
}

// What openFileInside opened is judged, not the path: a link on the way to something outside the
// folder, at the end or in the middle, leads to nothing, and so does anything but a plain file.
TEST(Platform, OpenFileInsideOpensOnlyAPlainFileOfTheFolder) {
  TestFolder data;
  data.write("www/alt/sayfa.txt", "iç dosya");
  data.write("disari/gizli.txt", "GİZLİ");
  const fs::path www = data.path() / "www";

  auto opened = platform::openFileInside(www, fs::path("alt") / "sayfa.txt");
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->size(), std::string("iç dosya").size());
  std::string bytes(64, '\0');
  bytes.resize(opened->readAt(0, bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, "iç dosya");
  bytes.assign(64, '\0');
  // "iç" takes 3 bytes in UTF-8 ('ç' is two), so offset 3 is the space, and 5 bytes give " dosy".
  bytes.resize(opened->readAt(3, bytes.data(), 5));
  EXPECT_EQ(bytes, " dosy");
  EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - opened->modified()), 5min);

  // An empty path, a folder, a missing file and ".." routes out of the folder are all refused.
  for (const fs::path& refused : {fs::path(), fs::path("alt"), fs::path("yok.txt"), fs::path("..") / "disari" / "gizli.txt",
                                  fs::path("alt") / ".." / ".." / "disari" / "gizli.txt"})
    EXPECT_FALSE(platform::openFileInside(www, refused)) << refused;

  std::error_code ec;
  fs::create_symlink(data.path() / "disari" / "gizli.txt", www / "gizli.txt", ec);
  if (ec) GTEST_SKIP() << "no links on this system: " << ec.message();
  fs::create_directory_symlink(data.path() / "disari", www / "disari", ec);
  ASSERT_FALSE(ec) << ec.message();
  // A link to an outside file is refused, whether it is the last part or a folder link in the
  // middle.
  EXPECT_FALSE(platform::openFileInside(www, "gizli.txt"));
  EXPECT_FALSE(platform::openFileInside(www, fs::path("disari") / "gizli.txt"));
  // A pipe in a file's place is refused at once rather than waited on for a writer.
  if (std::system(("mkfifo '" + platform::toUtf8(www / "boru") + "' 2>/dev/null").c_str()) == 0) {
    EXPECT_FALSE(platform::openFileInside(www, "boru"));
  }
}

}  // namespace kfn
