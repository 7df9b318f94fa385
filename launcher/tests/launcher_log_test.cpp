/*
 * Tests LauncherLog. logLine builds one line as "[pid] date time text" in local time. The log
 * appends to baslatici.log in the data folder and starts the file again once it is above
 * kLogSizeLimit. When the file cannot be opened, the log falls back without failing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "launcher_log.h"
#include "platform/platform.h"
#include "test_folder.h"

namespace kfn {

using testing::TestFolder;

static std::string readLog(const TestFolder& folder) {
  std::ifstream in(folder.path() / "baslatici.log", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LauncherLog, LineFormat) {
  const std::time_t moment = 1797238991;  // some moment; its local time decides the text
  const std::tm t = platform::localTime(moment);
  char expected[80];
  std::snprintf(expected, sizeof expected, "[5120] %04d/%02d/%02d %02d:%02d:%02d sunucu: 47432 kaynak: gömülü\n",
                t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  EXPECT_EQ(logLine(5120, moment, "sunucu: 47432 kaynak: gömülü"), expected);
  // The regular expression checks only the shape of the line, whatever the local time is.
  EXPECT_TRUE(std::regex_match(logLine(7, moment, "x"),
                               std::regex(R"(\[7\] \d{4}/\d\d/\d\d \d\d:\d\d:\d\d x\n)")));
}

TEST(LauncherLog, AppendsAndRestartsOnlyAboveTheLimit) {
  // A file of exactly the limit is appended to; one byte more makes the log start again.
  for (std::uintmax_t size : {kLogSizeLimit, kLogSizeLimit + 1}) {
    TestFolder folder;
    folder.write("baslatici.log", std::string(size, 'x'));
    {
      LauncherLog log(folder.utf8());
      ASSERT_TRUE(log.toFile());
      log.write("ilk");
    }
    const std::string text = readLog(folder);
    // Every line begins with the process id in brackets.
    const std::string line = "[" + std::to_string(platform::processId()) + "] ";
    if (size == kLogSizeLimit) {
      EXPECT_EQ(text.substr(0, size), std::string(size, 'x'));
      EXPECT_EQ(text.substr(size, line.size()), line);
    } else {
      EXPECT_EQ(text.substr(0, line.size()), line) << "a log above the limit starts again";
      EXPECT_EQ(text.back(), '\n');
      // A restarted file holds only the one short line just written.
      EXPECT_LT(text.size(), 100u);
    }
  }
}

TEST(LauncherLog, UnopenableLogFallsBackQuietly) {
  TestFolder folder;
  // Writing a file inside "baslatici.log" makes that name a folder, so the log file cannot be
  // opened.
  folder.write("baslatici.log/blocked", "a folder where the log should be");
  LauncherLog log(folder.utf8());
  EXPECT_FALSE(log.toFile());
  log.write("standart hataya");  // must not throw or crash
}

}  // namespace kfn
