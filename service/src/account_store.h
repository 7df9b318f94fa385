// The account, token and failed-sign-in rows. Every query is parameterised.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <pqxx/pqxx>
#include <string>
#include <vector>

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
// The account of a token used within the idle lifetime; using it restarts that lifetime.
std::optional<std::int64_t> accountForToken(pqxx::connection& c, const std::string& digest,
                                            std::chrono::seconds idle);
bool removeToken(pqxx::connection& c, const std::string& digest);

struct Allowance {
  std::string subject;  // "e:<e-mail>|<source>", "a:<source>" or "r:<source>"
  int allowed;          // attempts that cost nothing, see secondsToWait
};

// Counts one attempt for every subject in one transaction, before the password is hashed or
// checked: the rows stay locked from reading the count to raising it, so attempts arriving
// together each see the ones before them. Returns 0 when the attempt may go on (it is then
// counted for every subject), else the seconds to wait (and nothing is counted).
std::int64_t claimAttempt(pqxx::connection& c, std::vector<Allowance> subjects);
// A sign-in that succeeded: the e-mail's count from that source is cleared and the attempt no
// longer counts against the source.
void releaseAttempt(pqxx::connection& c, const std::string& emailSubject,
                    const std::string& sourceSubject);

}  // namespace kfs
