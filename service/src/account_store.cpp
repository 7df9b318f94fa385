#include "account_store.h"

#include <algorithm>

namespace kfs {

std::optional<std::int64_t> createAccount(pqxx::connection& c, const std::string& email,
                                          const std::string& passwordHash) {
  pqxx::work work(c);
  auto rows = work.exec_params(
      "INSERT INTO accounts (email, password_hash) VALUES ($1, $2) "
      "ON CONFLICT (email) DO NOTHING RETURNING id",
      email, passwordHash);
  work.commit();
  if (rows.empty()) return std::nullopt;
  return rows[0][0].as<std::int64_t>();
}

std::optional<StoredAccount> findAccount(pqxx::connection& c, const std::string& email) {
  pqxx::read_transaction work(c);
  auto rows = work.exec_params("SELECT id, password_hash FROM accounts WHERE email = $1", email);
  if (rows.empty()) return std::nullopt;
  return StoredAccount{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::string>()};
}

void deleteAccount(pqxx::connection& c, std::int64_t accountId) {
  pqxx::work work(c);
  // Rows are locked in the order a synchronisation locks them (its token, the account, its
  // keys), so a sync running at the same moment waits instead of deadlocking.
  work.exec_params("DELETE FROM tokens WHERE account_id = $1", accountId);
  auto account = work.exec_params("SELECT email FROM accounts WHERE id = $1 FOR UPDATE", accountId);
  work.exec_params("DELETE FROM entries WHERE account_id = $1", accountId);
  work.exec_params("DELETE FROM accounts WHERE id = $1", accountId);
  // The failed sign-ins of the address, from every source, are the account's too.
  if (!account.empty())
    work.exec_params("DELETE FROM sign_in_failures WHERE starts_with(subject, $1)",
                     "e:" + account[0][0].as<std::string>() + "|");
  work.commit();
}

void addToken(pqxx::connection& c, std::int64_t accountId, const std::string& digest,
              std::chrono::seconds idle) {
  pqxx::work work(c);
  work.exec_params(
      "DELETE FROM tokens WHERE account_id = $1 AND last_used < now() - make_interval(secs => $2)",
      accountId, static_cast<double>(idle.count()));
  work.exec_params("INSERT INTO tokens (digest, account_id) VALUES ($1, $2)", digest, accountId);
  work.commit();
}

std::optional<std::int64_t> accountForToken(pqxx::connection& c, const std::string& digest,
                                            std::chrono::seconds idle) {
  pqxx::work work(c);
  // The use is written at most once a minute, so a busy device does not write a row per request.
  auto rows = work.exec_params(
      "WITH live AS (SELECT account_id, last_used FROM tokens "
      "              WHERE digest = $1 AND last_used >= now() - make_interval(secs => $2)), "
      "touched AS (UPDATE tokens SET last_used = now() WHERE digest = $1 "
      "            AND EXISTS (SELECT 1 FROM live WHERE last_used < now() - interval '1 minute')) "
      "SELECT account_id FROM live",
      digest, static_cast<double>(idle.count()));
  work.commit();
  if (rows.empty()) return std::nullopt;
  return rows[0][0].as<std::int64_t>();
}

bool removeToken(pqxx::connection& c, const std::string& digest) {
  pqxx::work work(c);
  auto rows = work.exec_params("DELETE FROM tokens WHERE digest = $1 RETURNING account_id", digest);
  work.commit();
  return !rows.empty();
}

std::int64_t claimAttempt(pqxx::connection& c, std::vector<Allowance> subjects) {
  // Always the same order of locking, so two attempts never wait for each other in a circle.
  std::sort(subjects.begin(), subjects.end(),
            [](const Allowance& a, const Allowance& b) { return a.subject < b.subject; });
  pqxx::work work(c);
  std::int64_t wait = 0;
  for (const auto& [subject, allowed] : subjects) {
    // Takes the row (creating it when missing) and its lock; failures older than the memory
    // are forgotten here.
    auto row = work.exec_params(
        "INSERT INTO sign_in_failures AS f (subject, failures, last_failure) "
        "VALUES ($1, 0, now()) ON CONFLICT (subject) DO UPDATE SET failures = CASE "
        "  WHEN f.last_failure < now() - make_interval(secs => $2) THEN 0 ELSE f.failures END "
        "RETURNING failures, floor(extract(epoch FROM now() - last_failure))::bigint",
        subject, static_cast<double>(kFailureMemorySeconds));
    wait = std::max(wait, secondsToWait({row[0][0].as<int>(), row[0][1].as<std::int64_t>()},
                                        allowed));
  }
  if (wait == 0)
    for (const auto& allowance : subjects)
      work.exec_params(
          "UPDATE sign_in_failures SET failures = failures + 1, last_failure = now() "
          "WHERE subject = $1",
          allowance.subject);
  work.commit();
  return wait;
}

void releaseAttempt(pqxx::connection& c, const std::string& emailSubject,
                    const std::string& sourceSubject) {
  pqxx::work work(c);
  work.exec_params("DELETE FROM sign_in_failures WHERE subject = $1", emailSubject);
  work.exec_params(
      "UPDATE sign_in_failures SET failures = greatest(failures - 1, 0) WHERE subject = $1",
      sourceSubject);
  work.commit();
}

}  // namespace kfs
