// A database that hangs, restarts, goes away or cuts a commit off: the service answers in time,
// says what happened, keeps serving the data files and comes back by itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "database_proxy.h"
#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Wall time in seconds since start, on the monotonic clock.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A sync body with one change of key zv_k; callers pass a different time each call so every
// request carries a new change.
json oneChange(const std::string& value, std::int64_t time) {
  return {{"app", "zv"}, {"changes", {change("zv_k", value, time)}}};
}

// Repeats the sync until it succeeds, at most ten seconds.
int syncEventually(unsigned short port, const std::string& token) {
  int status = 0;
  // The sleep sits in the loop's step, so it only runs after a failed try; the status of the last
  // try is returned, so a failure shows what the service last said.
  for (auto end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(200ms))
    if ((status = post(port, "/api/sync", {{"app", "zv"}}, token).status) == 200) break;
  return status;
}

TEST(DatabaseOutage, AHungDatabaseIsAnswered503InTimeAndDataFilesDoNotWaitForIt) {
  namespace fs = std::filesystem;
  // The process id keeps the data folder apart from other runs of the tests.
  const fs::path data = fs::temp_directory_path() / ("kfs-outage-" + std::to_string(getpid()));
  fs::create_directories(data);
  std::ofstream(data / "meb-guncel.json") << R"({"yil":"2027-2028","versiyon":5})";

  DatabaseProxy proxy;
  // Two request threads and a two-second database limit mean the four syncs below need two rounds
  // to be answered.
  ServiceProcess service(testOptions({"--database=" + proxy.connectionString(), "--workers=2",
                                      "--data=" + data.string()}),
                         testSetup({{"KF_DATABASE_TIMEOUT", "2"}}));
  const auto token = signUp(service.port(), uniqueEmail("donmus"));
  // Proves the database path works before it is made to hang.
  ASSERT_EQ(post(service.port(), "/api/sync", oneChange("a", 1), token).status, 200);

  proxy.freeze(true);
  const auto start = Clock::now();
  std::vector<std::future<std::pair<Answer, double>>> syncs;
  for (int i = 0; i < 4; ++i)
    syncs.push_back(std::async(std::launch::async, [&, i] {
      auto answer = post(service.port(), "/api/sync", oneChange("b", 10 + i), token);
      return std::pair(answer, secondsSince(start));
    }));
  // Gives the syncs time to reach the frozen database and occupy both workers.
  std::this_thread::sleep_for(300ms);
  // Both request threads wait on the database; the yearly data check does not.
  const auto fileStart = Clock::now();
  auto file = request(service.port(), "GET", "/data/meb-guncel.json");
  EXPECT_EQ(file.status, 200);
  // The file must come within a second while both request threads are stuck.
  EXPECT_LT(secondsSince(fileStart), 1.0);

  for (auto& sync : syncs) {
    auto [answer, seconds] = sync.get();
    EXPECT_EQ(answer.status, 503) << answer.body;
    // The error message is expected to contain the word "veritabanı".
    EXPECT_NE(answer.json().value("error", "").find("veritabanı"), std::string::npos)
        << answer.body;
    EXPECT_EQ(answer.body.find("Oturum"), std::string::npos);  // no sign-out for an outage
    // Two rounds of the two-second limit, with room for a busy machine.
    EXPECT_LT(seconds, 10.0);
  }

  proxy.freeze(false);
  // After the freeze the service must recover by itself, within syncEventually's ten seconds.
  EXPECT_EQ(syncEventually(service.port(), token), 200);
  fs::remove_all(data);
}

TEST(DatabaseOutage, AfterADatabaseRestartNoRequestFails) {
  DatabaseProxy proxy;
  ServiceProcess service(testOptions({"--database=" + proxy.connectionString(), "--workers=4"}));
  const auto token = signUp(service.port(), uniqueEmail("yeniden"));
  // Requests at once, so every pooled connection is opened and used.
  std::vector<std::future<int>> warm;
  for (int i = 0; i < 8; ++i)
    warm.push_back(std::async(std::launch::async, [&, i] {
      return post(service.port(), "/api/sync", oneChange("once", 1 + i), token).status;
    }));
  for (auto& status : warm) ASSERT_EQ(status.get(), 200);

  // Every connection the service holds is cut at once, as when the server restarts.
  proxy.restart();
  // The relays check their generation every 20 ms, so this is ample for all of them to close.
  std::this_thread::sleep_for(300ms);
  // Sent one at a time, each sync must succeed, so the service must not hand a dead pooled
  // connection back as an error.
  for (int i = 0; i < 8; ++i) {
    auto answer = post(service.port(), "/api/sync", oneChange("sonra", 100 + i), token);
    EXPECT_EQ(answer.status, 200) << "request " << i << ": " << answer.body;
  }
}

TEST(DatabaseOutage, ACommitCutOffMidwayIsSaidSoAndTheRetryCompletesIt) {
  DatabaseProxy proxy;
  ServiceProcess service(testOptions({"--database=" + proxy.connectionString()}));
  const auto email = uniqueEmail("yarim");
  const auto token = signUp(service.port(), email);

  // The COMMIT of the next sync reaches the server, but its reply does not reach the service.
  proxy.cutAtNextCommit();
  auto cut = post(service.port(), "/api/sync", oneChange("kesik", 5), token);
  EXPECT_EQ(cut.status, 503) << cut.body;
  // The message is expected to say the change may have been saved after all.
  EXPECT_NE(cut.json().value("error", "").find("kaydedilmiş de olabilir"), std::string::npos)
      << cut.body;
  EXPECT_EQ(cut.body.find("Oturum"), std::string::npos);

  // The page sends its unconfirmed change again; either way the account ends with it once.
  auto retry = post(service.port(), "/api/sync", oneChange("kesik", 5), token);
  EXPECT_EQ(retry.status, 200) << retry.body;
  // The retry with the same change leaves exactly one row, so repeating a change that may already
  // be committed must not duplicate it.
  EXPECT_EQ(rowsOf(email), std::vector<std::string>{"zv_k=kesik@5"});
}

TEST(DatabaseOutage, AnOutageIsLoggedOnceNotOncePerRequest) {
  // The process id keeps the log file apart from other runs.
  const std::string log = "/tmp/kfs-outage-" + std::to_string(getpid()) + ".log";
  DatabaseProxy proxy;
  ProcessSetup setup = testSetup({{"KF_DATABASE_TIMEOUT", "2"}});
  setup.errorLog = log;
  ServiceProcess service(testOptions({"--database=" + proxy.connectionString()}), setup);
  const auto token = signUp(service.port(), uniqueEmail("kayit"));

  // Open connections are closed and new ones are closed as soon as they arrive.
  proxy.refuse(true);
  // Thirty failing requests must not write thirty log lines.
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(post(service.port(), "/api/sync", oneChange("x", 1 + i), token).status, 503);
  proxy.refuse(false);
  EXPECT_EQ(syncEventually(service.port(), token), 200);

  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream all;
  for (const auto& line : lines) all << line << "\n";
  // At most three lines: the outage, the recovery, and room for one more.
  EXPECT_LE(lines.size(), 3u) << all.str();
  EXPECT_NE(all.str().find("database unreachable"), std::string::npos) << all.str();
  EXPECT_NE(all.str().find("reachable again"), std::string::npos) << all.str();
  std::filesystem::remove(log);
}

}  // namespace
}  // namespace kfs::test
