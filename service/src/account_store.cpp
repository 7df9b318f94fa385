#include "account_store.h"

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
  // The failed sign-ins of the address are the account's too.
  if (!account.empty())
    work.exec_params("DELETE FROM sign_in_failures WHERE subject = $1",
                     "e:" + account[0][0].as<std::string>());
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

std::optional<std::int64_t> accountForToken(pqxx::transaction_base& work, const std::string& digest,
                                            std::chrono::seconds idle) {
  // The use is written at most once a minute, so a busy device does not write a row per request.
  auto rows = work.exec_params(
      "WITH live AS (SELECT account_id, last_used FROM tokens "
      "              WHERE digest = $1 AND last_used >= now() - make_interval(secs => $2)), "
      "touched AS (UPDATE tokens SET last_used = now() WHERE digest = $1 "
      "            AND EXISTS (SELECT 1 FROM live WHERE last_used < now() - interval '1 minute')) "
      "SELECT account_id FROM live",
      digest, static_cast<double>(idle.count()));
  if (rows.empty()) return std::nullopt;
  return rows[0][0].as<std::int64_t>();
}

bool removeToken(pqxx::connection& c, const std::string& digest) {
  pqxx::work work(c);
  auto rows = work.exec_params("DELETE FROM tokens WHERE digest = $1 RETURNING account_id", digest);
  work.commit();
  return !rows.empty();
}

FailureRecord readFailures(pqxx::connection& c, const std::string& subject) {
  pqxx::read_transaction work(c);
  auto rows = work.exec_params(
      "SELECT failures, floor(extract(epoch FROM now() - last_failure))::bigint "
      "FROM sign_in_failures WHERE subject = $1",
      subject);
  if (rows.empty()) return {};
  return {rows[0][0].as<int>(), rows[0][1].as<std::int64_t>()};
}

void recordFailure(pqxx::connection& c, const std::string& subject) {
  pqxx::work work(c);
  work.exec_params(
      "INSERT INTO sign_in_failures AS f (subject, failures, last_failure) VALUES ($1, 1, now()) "
      "ON CONFLICT (subject) DO UPDATE SET last_failure = now(), failures = CASE "
      "  WHEN f.last_failure < now() - make_interval(secs => $2) THEN 1 ELSE f.failures + 1 END",
      subject, static_cast<double>(kFailureMemorySeconds));
  work.commit();
}

void clearFailures(pqxx::connection& c, const std::string& subject) {
  pqxx::work work(c);
  work.exec_params("DELETE FROM sign_in_failures WHERE subject = $1", subject);
  work.commit();
}

}  // namespace kfs
