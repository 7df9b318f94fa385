// One synchronisation as one database transaction.
#pragma once

#include <cstdint>
#include <pqxx/pqxx>
#include <vector>

#include "sync_request.h"

namespace kfs {

struct SyncOutcome {
  enum class Kind { done, accountGone, accountFull } kind = Kind::done;
  std::vector<Change> changes;  // for the device: everything it has not seen, newest last
  std::int64_t now = 0;         // the "since" of the device's next synchronisation
};

// Syncs of one account take turns on the account's row, so the order of receipt they stamp is
// the order in which they become visible: a device that has seen order n has seen every row
// stamped n or lower, and no change is ever skipped.
// Commits the transaction when the sync is done, aborts it when it is refused.
SyncOutcome synchronise(pqxx::work& work, std::int64_t accountId, const SyncRequest& request,
                        std::size_t accountLimit);

}  // namespace kfs
