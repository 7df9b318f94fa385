// The service killed in the middle of a synchronisation leaves nothing half-written.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

json tenChanges(const std::string& value, std::int64_t time) {
  json changes = json::array();
  for (int i = 0; i < 10; ++i) changes.push_back(change("zv_k" + std::to_string(i), value, time));
  return changes;
}

// Waits until the condition holds, at most ten seconds.
template <typename Condition>
bool eventually(Condition condition) {
  for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(20ms))
    if (condition()) return true;
  return false;
}

TEST(Crash, KillingTheServiceInTheMiddleOfASyncLeavesNoHalfWrittenRows) {
  auto service = std::make_unique<ServiceProcess>(testOptions());
  const auto email = uniqueEmail("kesinti");
  const auto token = signUp(service->port(), email);
  ASSERT_EQ(
      post(service->port(), "/api/sync", {{"app", "zv"}, {"changes", tenChanges("eski", 1)}}, token)
          .status,
      200);
  const auto before = rowsOf(email);

  // Holding the sixth row makes the service's write stop in the middle: the first five rows of
  // the new sync are written (not yet committed) when the service is killed.
  auto holder = database();
  std::future<Answer>
      pending;  // declared before the lock, so a failed check releases the lock first
  pqxx::work hold(*holder);
  ASSERT_EQ(hold.exec_params("SELECT 1 FROM entries e JOIN accounts a ON a.id = e.account_id "
                             "WHERE a.email = $1 AND e.key = 'zv_k5' FOR UPDATE OF e",
                             email)
                .size(),
            1u);
  const auto port = service->port();
  pending = std::async(std::launch::async, [&] {
    return post(port, "/api/sync", {{"app", "zv"}, {"changes", tenChanges("yeni", 2)}}, token);
  });

  auto observer = database();
  std::int64_t blockedBackend = 0;
  ASSERT_TRUE(eventually([&] {
    pqxx::nontransaction look(*observer);
    auto rows = look.exec(
        "SELECT pid FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
        "AND query LIKE '%INSERT INTO entries%'");
    if (!rows.empty()) blockedBackend = rows[0][0].as<std::int64_t>();
    return !rows.empty();
  })) << "the sync never reached the held row";

  service->kill();
  EXPECT_EQ(pending.get().status, 0);  // the device got no answer
  hold.abort();
  // The backend finishes the statement, finds its client gone and rolls the transaction back.
  ASSERT_TRUE(eventually([&] {
    pqxx::nontransaction look(*observer);
    return look.exec_params("SELECT 1 FROM pg_stat_activity WHERE pid = $1", blockedBackend)
        .empty();
  }));
  EXPECT_EQ(rowsOf(email), before);
  {
    pqxx::nontransaction look(*observer);
    EXPECT_EQ(
        look.exec_params("SELECT last_seq FROM accounts WHERE email = $1", email)[0][0].as<int>(),
        1);
  }

  // The device repeats its unconfirmed changes with the restarted service, which takes them whole.
  service = std::make_unique<ServiceProcess>(testOptions());
  auto retry = post(service->port(), "/api/sync",
                    {{"app", "zv"}, {"since", 1}, {"changes", tenChanges("yeni", 2)}}, token);
  ASSERT_EQ(retry.status, 200) << retry.body;
  EXPECT_EQ(retry.json()["now"], 2);
  for (const auto& row : rowsOf(email)) EXPECT_TRUE(row.ends_with("=yeni@2")) << row;
}

}  // namespace
}  // namespace kfs::test
