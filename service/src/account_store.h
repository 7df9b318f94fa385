// The account, token and failed-sign-in rows. Every query is parameterised.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <pqxx/pqxx>
#include <string>

#include "throttle.h"

namespace kfs {

struct StoredAccount {
  std::int64_t id;
  std::string passwordHash;
};

// nullopt when the e-mail already has an account.
std::optional<std::int64_t> createAccount(pqxx::connection& c, const std::string& email,
                                          const std::string& passwordHash);
std::optional<StoredAccount> findAccount(pqxx::connection& c, const std::string& email);
// Removes every row of the account (keys, tokens, failed sign-ins, the account) in one transaction.
void deleteAccount(pqxx::connection& c, std::int64_t accountId);

// Stores the token's digest; the account's tokens that have been idle too long go at the same time.
void addToken(pqxx::connection& c, std::int64_t accountId, const std::string& digest,
              std::chrono::seconds idle);
// The account of a token used within the idle lifetime; using it restarts that lifetime. Runs
// inside the caller's transaction, so a synchronisation checks its token without a round of its
// own.
std::optional<std::int64_t> accountForToken(pqxx::transaction_base& work, const std::string& digest,
                                            std::chrono::seconds idle);
bool removeToken(pqxx::connection& c, const std::string& digest);

FailureRecord readFailures(pqxx::connection& c, const std::string& subject);
void recordFailure(pqxx::connection& c, const std::string& subject);
void clearFailures(pqxx::connection& c, const std::string& subject);

}  // namespace kfs
