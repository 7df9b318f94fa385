// Devices of one account synchronising through the service, in turns and at the same time,
// and accounts that must never meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "device.h"
#include "schema.h"
#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;

struct Account {
  std::string email;
  std::string token;
};

Account newAccount(unsigned short port, const std::string& tag) {
  Account account{uniqueEmail(tag), {}};
  account.token = signUp(port, account.email);
  return account;
}

// Signs in again with kPassword, giving a second token for the same account so that each Device
// acts as a separate sign-in. The result is empty if the answer has no token.
std::string secondToken(unsigned short port, const Account& account) {
  auto answer = post(port, "/api/login", {{"email", account.email}, {"password", kPassword}});
  return answer.json().value("token", "");
}

TEST(SyncApi, TwoDevicesInTurnsEndWithTheNewestValueOfEveryKey) {
  ServiceProcess service(testOptions());
  auto account = newAccount(service.port(), "sira");
  Device school(service.port(), account.token),
      home(service.port(), secondToken(service.port(), account));

  // Times are client times in milliseconds chosen by the test, not real clock readings.
  school.write("zv_profil_v1", R"({"ad":"Ayşe"})", 1000);
  school.write("zv_siniflar", "[\"9-A\"]", 1001);
  ASSERT_EQ(school.sync(), 200);
  ASSERT_EQ(home.sync(), 200);
  // School uploads and home downloads, after which both stores hold the same keys and values.
  EXPECT_EQ(home.store(), school.store());

  home.write("zv_profil_v1", R"({"ad":"Ayşe Kaya"})", 2000);
  home.remove("zv_siniflar", 2001);  // a removal travels like a value
  ASSERT_EQ(home.sync(), 200);
  // Meanwhile the school computer, whose clock is behind, edited the profile: its edit carries
  // the older time and loses on both devices.
  school.write("zv_profil_v1", R"({"ad":"eski saat"})", 1500);
  ASSERT_EQ(school.sync(), 200);
  // 1500 loses to the stored 2000, and the sync answer puts the stored value back on the school
  // device.
  EXPECT_EQ(school.value("zv_profil_v1"), R"({"ad":"Ayşe Kaya"})");
  EXPECT_EQ(school.value("zv_siniflar"), std::nullopt);
  ASSERT_EQ(home.sync(), 200);
  EXPECT_EQ(home.store(), school.store());

  // A losing change is answered with the stored winner even when the sender's since already
  // covers it, so a device whose log lost that row still converges.
  auto lost = post(service.port(), "/api/sync",
                   {{"app", "zv"},
                    {"since", 9007199254740991LL},
                    {"changes", {change("zv_profil_v1", "x", 1999)}}},
                   account.token);
  // The loser at 1999 is answered with the stored row at 2000, even though the since value is
  // greater than any stored sequence.
  EXPECT_EQ(lost.json()["changes"],
            json::array({change("zv_profil_v1", R"({"ad":"Ayşe Kaya"})", 2000)}));
  // Equal times keep the stored value.
  home.write("zv_f_esit", "home", 3000);
  ASSERT_EQ(home.sync(), 200);
  school.write("zv_f_esit", "school", 3000);
  ASSERT_EQ(school.sync(), 200);
  // rowsOf gives key=value@time rows sorted by key, with ∅ for a removal. zv_f_esit keeps home
  // because the second 3000 ties with it.
  EXPECT_EQ(
      rowsOf(account.email),
      (std::vector<std::string>{R"(zv_f_esit=home@3000)", R"(zv_profil_v1={"ad":"Ayşe Kaya"}@2000)",
                                "zv_siniflar=∅@2001"}));
}

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(SyncApi, ADeviceWhoseClockRunsYearsAheadDoesNotWinEveryLaterChange) {
  // An allowance of one second, so the test need not wait ten minutes.
  ServiceProcess service(testOptions(), testSetup({{"KF_CLOCK_ALLOWANCE", "1"}}));
  auto account = newAccount(service.port(), "saat");
  // 5 × 365 × 24 × 3600 × 1000 = 157,680,000,000 ms, about five years.
  const std::int64_t fiveYears = 5LL * 365 * 24 * 3600 * 1000;
  Device ahead(service.port(), account.token),
      correct(service.port(), secondToken(service.port(), account));

  ahead.write("zv_profil_v1", "ileri saat", nowMs() + fiveYears);
  ASSERT_EQ(ahead.sync(), 200);
  // The stored time must not exceed the service's clock plus one second, however far ahead the
  // client time was.
  for (const auto& row : rowsOf(account.email)) {
    if (row.starts_with("zv_profil_v1=")) {
      EXPECT_LE(std::stoll(row.substr(row.rfind('@') + 1)), nowMs() + 1000) << row;
    }
  }

  // Waiting 1.5 s moves the real clock past the time that was stored for the ahead device, so the
  // correct device's write wins.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  correct.write("zv_profil_v1", "sonraki düzeltme", nowMs());
  ASSERT_EQ(correct.sync(), 200);
  EXPECT_EQ(correct.value("zv_profil_v1"), "sonraki düzeltme");

  // A third device receives the later changes, and never a time beyond the service's clock.
  Device third(service.port(), secondToken(service.port(), account));
  ASSERT_EQ(third.sync(), 200);
  EXPECT_EQ(third.value("zv_profil_v1"), "sonraki düzeltme");
  // since 0 asks for every row. No time handed out may lie beyond the service clock.
  auto fresh = post(service.port(), "/api/sync", {{"app", "zv"}, {"since", 0}}, account.token);
  for (const auto& row : fresh.json()["changes"])
    EXPECT_LE(row["t"].get<std::int64_t>(), nowMs() + 1000) << row.dump();
}

TEST(SyncApi, TimesStoredFromAClockYearsAheadAreBroughtBackByTheSchemaUpdate) {
  ServiceProcess service(testOptions());  // brings the schema up to date
  auto account = newAccount(service.port(), "eskisaat");
  const SchemaFile* update = nullptr;
  // Takes the last schema file whose name contains "future". Its SQL is run again below.
  for (const auto& file : schemaFiles())
    if (file.name.find("future") != std::string_view::npos) update = &file;
  ASSERT_NE(update, nullptr);

  // Applied again inside a transaction that is rolled back: rows stored before the fix.
  auto connection = database();
  // The work is aborted at the end, so the inserted rows and the update's effect disappear from
  // the database.
  pqxx::work work(*connection);
  const std::int64_t now = nowMs();
  // Three rows: one five years ahead, one five minutes ahead, and one at time 1000. All of them
  // have seq 0.
  work.exec_params(
      "INSERT INTO entries (account_id, app, key, value, client_time, seq) "
      "SELECT id, 'zv', x.k, 'v', x.t, 0 FROM accounts, "
      "(VALUES ('zv_ileri', $2::bigint), ('zv_az_ileri', $3::bigint), ('zv_eski', 1000)) "
      "AS x(k, t) WHERE email = $1",
      account.email, now + 5LL * 365 * 24 * 3600 * 1000, now + 5 * 60 * 1000);
  work.exec(std::string(update->sql));
  std::map<std::string, std::int64_t> times;
  for (const auto& row : work.exec_params(
           "SELECT key, client_time FROM entries e JOIN accounts a ON a.id = e.account_id "
           "WHERE a.email = $1",
           account.email))
    times[row[0].as<std::string>()] = row[1].as<std::int64_t>();
  work.abort();
  // The far-future time is brought back to somewhere within a minute of the present.
  EXPECT_GE(times["zv_ileri"], now - 60000);
  EXPECT_LE(times["zv_ileri"], nowMs() + 60000);
  EXPECT_EQ(times["zv_az_ileri"], now + 5 * 60 * 1000);  // within the allowance: kept
  // A time in the past is left as it was.
  EXPECT_EQ(times["zv_eski"], 1000);
}

TEST(SyncApi, SigningInOnADeviceThatHoldsDataKeepsTheServicesValuesAndUploadsTheRest) {
  ServiceProcess service(testOptions());
  auto account = newAccount(service.port(), "ikinci");
  Device first(service.port(), account.token);
  first.write("zv_profil_v1", "sunucudaki", 1700000000000);
  ASSERT_EQ(first.sync(), 200);

  // The page logs the keys it already held with time 1 when it signs in.
  Device second(service.port(), secondToken(service.port(), account));
  // Time 1 loses to the stored 1700000000000, so the service's value stays. zv_yalniz_burada has
  // no stored row, so its change wins even at time 1.
  second.write("zv_profil_v1", "yerel", 1);
  second.write("zv_yalniz_burada", "yerel", 1);
  ASSERT_EQ(second.sync(), 200);
  EXPECT_EQ(second.value("zv_profil_v1"), "sunucudaki");
  ASSERT_EQ(first.sync(), 200);
  EXPECT_EQ(first.value("zv_yalniz_burada"), "yerel");
}

TEST(SyncApi, DevicesSyncingAtTheSameTimeThroughTwoProcessesLoseAndSkipNothing) {
  // Two service processes on one database, as behind a load balancer: nothing held in one
  // process's memory may matter.
  ServiceProcess service(testOptions()), other(testOptions());
  auto account = newAccount(service.port(), "ayni-an");
  constexpr int kWriters = 3, kRounds = 25;
  // The shared atomic counter gives every write a distinct time, rising across all threads, so
  // exactly one write to zv_ortak is the newest.
  std::atomic<std::int64_t> clock{1000};
  std::vector<Device> devices;
  for (int i = 0; i < kWriters + 1; ++i) {  // the last one only reads
    // Devices alternate between the two processes. Each device after the first signs in through
    // its own process.
    const auto port = i % 2 ? other.port() : service.port();
    devices.emplace_back(port, i == 0 ? account.token : secondToken(port, account));
  }

  std::atomic<int> failures{0};
  std::mutex sharedMutex;
  std::vector<std::pair<std::int64_t, std::string>> sharedWrites;
  std::vector<std::thread> threads;
  for (int i = 0; i < kWriters + 1; ++i)
    threads.emplace_back([&, i] {
      for (int round = 0; round < kRounds; ++round) {
        if (i < kWriters) {
          devices[i].write("zv_d" + std::to_string(i) + "_" + std::to_string(round), "x", clock++);
          const auto value = "d" + std::to_string(i) + "r" + std::to_string(round);
          const auto time = clock++;
          devices[i].write("zv_ortak", value, time);
          {
            std::lock_guard lock(sharedMutex);
            sharedWrites.emplace_back(time, value);
          }
          // Rounds 4, 9, 14, 19 and 24 remove the previous round's key: five removals for each
          // writer.
          if (round % 5 == 4)
            devices[i].remove("zv_d" + std::to_string(i) + "_" + std::to_string(round - 1),
                              clock++);
        }
        if (devices[i].sync() != 200) ++failures;
      }
    });
  for (auto& thread : threads) thread.join();
  ASSERT_EQ(failures, 0);
  // With every thread finished, each device syncs two more times, so each ends holding the
  // service's full state.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& device : devices) ASSERT_EQ(device.sync(), 200);

  // Every device holds exactly what the service holds, and the service holds every write.
  std::map<std::string, std::string> expected;
  for (const auto& row : rowsOf(account.email)) {
    auto eq = row.find('='), at = row.rfind('@');
    // Removed rows show ∅ and are left out of what a device is expected to hold.
    if (row.substr(eq + 1, at - eq - 1) != "∅")
      expected[row.substr(0, eq)] = row.substr(eq + 1, at - eq - 1);
  }
  // One shared key, plus 25 keys per writer less 5 removed: 1 + 3 × 20 = 61.
  EXPECT_EQ(expected.size(), 1u + kWriters * (kRounds - kRounds / 5));
  for (const auto& device : devices) EXPECT_EQ(device.store(), expected);

  // The shared key ended with the write that had the greatest time.
  auto newest = std::max_element(sharedWrites.begin(), sharedWrites.end());
  // The pairs compare by time first, and the times are unique, so max_element finds the write that
  // must have won.
  EXPECT_EQ(expected["zv_ortak"], newest->second);
}

TEST(SyncApi, AnAccountNeverReadsOrWritesAnothersRows) {
  ServiceProcess service(testOptions());
  auto owner = newAccount(service.port(), "sahip");
  auto other = newAccount(service.port(), "diger");
  // Keys that look like SQL or match patterns. All of them start with zv_, so they pass the key
  // rule and must be stored as plain names.
  const std::string sqlish[] = {"zv_'; DELETE FROM entries; --",
                                "zv_x' OR '1'='1",
                                "zv_\") OR account_id <> 0 --",
                                "zv_%",
                                "zv_*",
                                "zv_profil_v1"};
  json ownerChanges = json::array();
  for (const auto& key : sqlish) ownerChanges.push_back(change(key, "sahibin " + key, 100));
  ASSERT_EQ(
      post(service.port(), "/api/sync", {{"app", "zv"}, {"changes", ownerChanges}}, owner.token)
          .status,
      200);
  const auto ownerRows = rowsOf(owner.email);
  ASSERT_EQ(ownerRows.size(), std::size(sqlish));

  // The other account sends newer times on the owner's keys, SQL-looking values, extreme or
  // malformed since values, a foreign e-mail, and forged tokens. Only the status codes differ
  // between attempts.
  struct Attempt {
    std::string what;
    std::string token;
    json body;
    int status;
  } attempts[] = {
      {"same keys, newer times",
       other.token,
       {{"app", "zv"},
        {"changes",
         {change("zv_profil_v1", "diger", 999),
          change("zv_'; DELETE FROM entries; --", "x", 999)}}},
       200},
      {"values that look like SQL",
       other.token,
       {{"app", "zv"},
        {"changes",
         {change("zv_a", "'); DROP TABLE entries; --", 5), change("zv_b", "' OR 1=1 --", 5)}}},
       200},
      {"since far behind", other.token, {{"app", "zv"}, {"since", 0}}, 200},
      {"since far ahead", other.token, {{"app", "zv"}, {"since", 9007199254740991LL}}, 200},
      {"since as text", other.token, {{"app", "zv"}, {"since", "0 OR 1=1"}}, 400},
      {"app that looks like SQL", other.token, {{"app", "zv' OR '1'='1"}}, 400},
      {"key outside the rule",
       other.token,
       {{"app", "zv"}, {"changes", {change("jx_acct", "x", 1)}}},
       400},
      {"owner's e-mail in the body",
       other.token,
       {{"app", "zv"}, {"email", owner.email}, {"account_id", 1}},
       200},
      {"no token", "", {{"app", "zv"}}, 401},
      {"token with a suffix", owner.token + "x", {{"app", "zv"}}, 401},
      {"token cut short", owner.token.substr(0, 42), {{"app", "zv"}}, 401},
      {"token that looks like SQL", "' OR '1'='1", {{"app", "zv"}}, 401},
  };
  for (const auto& attempt : attempts) {
    auto answer = post(service.port(), "/api/sync", attempt.body, attempt.token);
    EXPECT_EQ(answer.status, attempt.status) << attempt.what << ": " << answer.body;
    // sahibin begins every owner value, so finding it in any answer would mean the owner's rows
    // leaked.
    EXPECT_EQ(answer.body.find("sahibin"), std::string::npos) << attempt.what;
  }
  EXPECT_EQ(rowsOf(owner.email), ownerRows);
  // The other account ends with exactly the four rows from its own two writes. Its writes at 999
  // did not touch the owner's same-named keys stored at 100.
  EXPECT_EQ(rowsOf(other.email),
            (std::vector<std::string>{"zv_'; DELETE FROM entries; --=x@999",
                                      "zv_a='); DROP TABLE entries; --@5", "zv_b=' OR 1=1 --@5",
                                      "zv_profil_v1=diger@999"}));
  // The owner's device reads back exactly its own values, SQL-looking keys included.
  auto mine = post(service.port(), "/api/sync", {{"app", "zv"}, {"since", 0}}, owner.token).json();
  // Reading back from 0 returns the six owner rows, each with the value written for its own key.
  ASSERT_EQ(mine["changes"].size(), std::size(sqlish));
  for (const auto& row : mine["changes"])
    EXPECT_EQ(row["v"], "sahibin " + row["k"].get<std::string>());
}

TEST(SyncApi, ARequestBreakingALimitIsRefusedWholeAndWritesNothing) {
  ServiceProcess service(testOptions());  // 40 changes, 4096-byte values, 40000 bytes per account
  auto account = newAccount(service.port(), "sinir");
  auto sync = [&](const json& changes) {
    return post(service.port(), "/api/sync", {{"app", "zv"}, {"changes", changes}}, account.token);
  };
  json fill = json::array();
  // Nine values of 4000 bytes, 36000 bytes in all, just under the account's 40000.
  for (int i = 0; i < 9; ++i)
    fill.push_back(change("zv_dolu_" + std::to_string(i), std::string(4000, 'a'), 10));
  auto filled = sync(fill);
  ASSERT_EQ(filled.status, 200) << filled.body;
  const auto rows = rowsOf(account.email);
  // The now value of this answer is used below to show that the refused requests stamped nothing.
  const auto now = filled.json()["now"];

  json tooMany = json::array(), tooLarge = json::array(), overflow = json::array();
  // 41 changes, one more than --max-changes=40.
  for (int i = 0; i < 41; ++i) tooMany.push_back(change("zv_n" + std::to_string(i), "1", 20));
  tooLarge.push_back(change("zv_kucuk", "1", 20));
  // 4097 bytes, one over --max-value. The small valid change next to it must not be stored either.
  tooLarge.push_back(change("zv_buyuk", std::string(4097, 'b'), 20));
  overflow.push_back(change("zv_dolu_0", "kisaldi", 20));  // frees 3993 bytes...
  for (int i = 0; i < 2; ++i)                              // ...and these need 8000 more
    overflow.push_back(change("zv_fazla_" + std::to_string(i), std::string(4000, 'c'), 20));
  for (const auto& [changes, errorContains] :
       {std::pair(tooMany, "fazla değişiklik"), std::pair(tooLarge, "değer çok büyük"),
        std::pair(overflow, "saklama alanı")}) {
    auto answer = sync(changes);
    EXPECT_EQ(answer.status, 413);
    EXPECT_NE(answer.json().value("error", "").find(errorContains), std::string::npos)
        << answer.body;
    // After each refusal the rows are exactly those stored by the fill.
    EXPECT_EQ(rowsOf(account.email), rows);
  }
  // Nothing was stamped either: a device that saw "now" has missed nothing.
  auto after = post(service.port(), "/api/sync", {{"app", "zv"}, {"since", now}}, account.token);
  EXPECT_EQ(after.json()["now"], now);
  EXPECT_EQ(after.json()["changes"], json::array());
}

}  // namespace
}  // namespace kfs::test
