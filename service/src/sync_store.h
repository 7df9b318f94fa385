// One synchronisation as one database transaction of four statements, all prepared once per
// connection: the token with the account's lock, one read, one write, the commit.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <pqxx/pqxx>
#include <string>
#include <variant>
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

// Registers the statements below on a new connection (no round trip: each is sent to the
// server with its first use).
void prepareSyncStatements(pqxx::connection_base& connection);

// What a synchronisation request carries, read only once its token's account is locked: the
// request, or why it is refused.
using ReadSyncRequest = std::function<std::variant<SyncRequest, Refusal>()>;

// One synchronisation, in one transaction of its own: the account of a token used within the
// idle lifetime is locked (using the token restarts that lifetime, written at most once a
// minute), only then is the request read, so a made-up token never costs the parse of a large
// body and an account deleted meanwhile cannot be written to; then the merge.
// Syncs of one account take turns on the account's row, so the order of receipt they stamp is
// the order in which they become visible: a device that has seen order n has seen every row
// stamped n or lower, and no change is ever skipped.
// Stored change times beyond latest (written before times were bounded) compare and travel as
// latest. Commits when the sync is done; a refused or failed one leaves nothing behind.
SyncOutcome synchroniseForToken(pqxx::connection& connection, const std::string& digest,
                                std::chrono::seconds idle, const ReadSyncRequest& read,
                                std::size_t accountLimit, std::int64_t latest);

}  // namespace kfs
