/*
 * Helpers shared by the service tests. They make per-process unique e-mail addresses, register an
 * account over HTTP and return its token, and read an account's stored entries straight from the
 * database the service uses. change builds one item in the k/v/t shape of a sync request body.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

namespace kfs::test {

std::string uniqueEmail(const std::string& tag) {
  static std::atomic<int> counter{0};
  return tag + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + "@test.example";
}

std::string signUp(unsigned short port, const std::string& email, const std::string& password) {
  auto answer = post(port, "/api/register", {{"email", email}, {"password", password}});
  EXPECT_EQ(answer.status, 200) << answer.body;
  auto body = answer.json();
  // EXPECT_EQ has already recorded the failure, so the function returns an empty token instead of
  // throwing.
  if (answer.status != 200 || !body.contains("token")) return {};
  return body["token"].get<std::string>();
}

std::unique_ptr<pqxx::connection> database() { return std::make_unique<pqxx::connection>(""); }

std::vector<std::string> rowsOf(const std::string& email) {
  auto connection = database();
  // A read-only transaction is enough because the rows are only inspected.
  pqxx::read_transaction work(*connection);
  std::vector<std::string> rows;
  for (const auto& row : work.exec_params("SELECT e.key, e.value, e.client_time FROM entries e "
                                          "JOIN accounts a ON a.id = e.account_id "
                                          "WHERE a.email = $1 ORDER BY e.key",
                                          email))
    rows.push_back(row[0].as<std::string>() + "=" +
                   (row[1].is_null() ? "∅" : row[1].as<std::string>()) + "@" +
                   row[2].as<std::string>());
  return rows;
}

nlohmann::json change(const std::string& key, const nlohmann::json& value, std::int64_t time) {
  return {{"k", key}, {"v", value}, {"t", time}};
}

}  // namespace kfs::test
