// One synchronisation as one database transaction of four statements, all prepared once per
// connection: the token with the account's lock, one read, one write, the commit.
#pragma once

#include <chrono>
#include <cstdint>
#include <pqxx/pqxx>
#include <vector>

#include "sync_request.h"

namespace kfs {

struct SyncOutcome {
  enum class Kind { done, accountGone, accountFull, refused } kind = Kind::done;
  std::vector<Change> changes;  // for the device: everything it has not seen, newest last
  std::int64_t now = 0;         // the "since" of the device's next synchronisation
  Refusal refusal{0, {}};       // kind refused: why the request was refused

  static SyncOutcome of(Kind kind) {
    SyncOutcome outcome;
    outcome.kind = kind;
    return outcome;
  }
};

struct LockedAccount {
  std::int64_t id = 0;
  std::int64_t lastSeq = 0;  // the account's order of receipt, read under its lock
};

// Registers the statements below on a new connection (no round trip: each is sent to the
// server with its first use).
void prepareSyncStatements(pqxx::connection_base& connection);

// The account of a token used within the idle lifetime, with its row locked for the rest of
// the transaction; using the token restarts that lifetime (written at most once a minute).
std::optional<LockedAccount> lockAccountOfToken(pqxx::work& work, const std::string& digest,
                                                std::chrono::seconds idle);

// Syncs of one account take turns on the account's row, so the order of receipt they stamp is
// the order in which they become visible: a device that has seen order n has seen every row
// stamped n or lower, and no change is ever skipped.
// Stored change times beyond latest (written before times were bounded) compare and travel as
// latest. Commits the transaction when the sync is done, aborts it when it is refused.
SyncOutcome synchronise(pqxx::work& work, const LockedAccount& account, const SyncRequest& request,
                        std::size_t accountLimit, std::int64_t latest);

}  // namespace kfs
