#include "sync_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "merge_rule.h"

namespace kfs {

namespace {

using nlohmann::json;

constexpr const char* kLock = "sync_lock";
constexpr const char* kRead = "sync_read";
constexpr const char* kWrite = "sync_write";

std::string sentJson(const std::vector<Change>& changes) {
  json rows = json::array();
  for (const auto& change : changes) rows.push_back({{"k", change.key}, {"t", change.time}});
  return rows.dump();
}

std::string rowsJson(const std::vector<Change>& changes) {
  json rows = json::array();
  for (const auto& change : changes)
    rows.push_back({{"k", change.key},
                    {"v", change.value ? json(*change.value) : json(nullptr)},
                    {"t", change.time}});
  return rows.dump();
}

struct StoredRow {
  Change change;
  std::int64_t seq;
  bool received;  // stamped after the device's since
};

}  // namespace

void prepareSyncStatements(pqxx::connection_base& connection) {
  // $1 token digest, $2 idle lifetime in seconds.
  connection.prepare(
      kLock,
      "WITH live AS (SELECT account_id, last_used FROM tokens "
      "              WHERE digest = $1 AND last_used >= now() - make_interval(secs => $2)), "
      "touched AS (UPDATE tokens SET last_used = now() WHERE digest = $1 "
      "            AND EXISTS (SELECT 1 FROM live WHERE last_used < now() - interval '1 minute')) "
      "SELECT a.id, a.last_seq FROM live JOIN accounts a ON a.id = live.account_id "
      "FOR NO KEY UPDATE OF a");
  // $1 account, $2 app, $3 since, $4 the sent keys and times [{k, t}], $5 the latest time
  // believed (stored times beyond it count as it). Runs after the lock, so it
  // sees every sync of the account committed before it. Returns the rows received after since
  // (value included) and the stored rows of the sent keys (value only where the stored row
  // beats the newest sent change, so the device gets it back).
  connection.prepare(
      kRead,
      "SELECT key, value, client_time, seq, true FROM entries "
      "WHERE account_id = $1 AND app = $2 AND seq > $3 "
      "UNION ALL "
      "SELECT e.key, CASE WHEN least(e.client_time, $5) >= x.t THEN e.value END, e.client_time, "
      "e.seq, false "
      "FROM (SELECT k, max(t) AS t FROM json_to_recordset($4::json) AS r(k text, t bigint) "
      "      GROUP BY k) x "
      "JOIN entries e ON e.account_id = $1 AND e.app = $2 AND e.key = x.k AND e.seq <= $3");
  // $1 account, $2 app, $3 the new order of receipt, $4 the accepted rows [{k, v, t}]. Writes
  // the rows and the account's order of receipt; returns the account's size afterwards (the
  // main query sees the rows as they were before, so the written keys count at their new size).
  connection.prepare(
      kWrite,
      "WITH written AS ("
      "  INSERT INTO entries (account_id, app, key, value, client_time, seq) "
      "  SELECT $1, $2, x.k, x.v, x.t, $3 "
      "  FROM json_to_recordset($4::json) AS x(k text, v text, t bigint) "
      "  ON CONFLICT (account_id, app, key) DO UPDATE "
      "  SET value = excluded.value, client_time = excluded.client_time, seq = excluded.seq "
      "  RETURNING key, octet_length(key) + coalesce(octet_length(value), 0) AS size), "
      "stamped AS (UPDATE accounts SET last_seq = $3 WHERE id = $1) "
      "SELECT ((SELECT coalesce(sum(size), 0) FROM written) + "
      "        (SELECT coalesce(sum(octet_length(e.key) + coalesce(octet_length(e.value), 0)), 0) "
      "         FROM entries e WHERE e.account_id = $1 "
      "         AND NOT (e.app = $2 AND e.key IN (SELECT key FROM written))))::bigint");
}

namespace {

struct LockedAccount {
  std::int64_t id = 0;
  std::int64_t lastSeq = 0;  // the account's order of receipt, read under its lock
};

// The account of a token used within the idle lifetime, with its row locked for the rest of
// the transaction; using the token restarts that lifetime (written at most once a minute).
std::optional<LockedAccount> lockAccountOfToken(pqxx::work& work, const std::string& digest,
                                                std::chrono::seconds idle) {
  auto rows = work.exec_prepared(kLock, digest, static_cast<double>(idle.count()));
  if (rows.empty()) return std::nullopt;
  return LockedAccount{rows[0][0].as<std::int64_t>(), rows[0][1].as<std::int64_t>()};
}

// Syncs of one account take turns on the account's row, so the order of receipt they stamp is
// the order in which they become visible: a device that has seen order n has seen every row
// stamped n or lower, and no change is ever skipped.
// Stored change times beyond latest (written before times were bounded) compare and travel as
// latest. Commits the transaction when the sync is done, aborts it when it is refused.
SyncOutcome synchronise(pqxx::work& work, const LockedAccount& account, const SyncRequest& request,
                        std::size_t accountLimit, std::int64_t latest) {
  const auto before = account.lastSeq;
  std::vector<StoredRow> stored;
  std::unordered_map<std::string, std::int64_t> storedTimes;
  std::unordered_set<std::string> sentKeys;
  for (const auto& change : request.changes) sentKeys.insert(change.key);
  for (const auto& row :
       work.exec_prepared(kRead, account.id, request.app, request.since, sentJson(request.changes),
                          latest)) {
    StoredRow item{{row[0].as<std::string>(), std::nullopt,
                    std::min(row[2].as<std::int64_t>(), latest)},
                   row[3].as<std::int64_t>(),
                   row[4].as<bool>()};
    if (!row[1].is_null()) item.change.value = row[1].as<std::string>();
    if (sentKeys.count(item.change.key)) storedTimes.emplace(item.change.key, item.change.time);
    stored.push_back(std::move(item));
  }

  MergePlan plan = planMerge(request.changes, storedTimes);
  std::int64_t now = before;
  if (!plan.accepted.empty()) {
    now = before + 1;
    auto used =
        work.exec_prepared(kWrite, account.id, request.app, now, rowsJson(plan.accepted));
    if (used[0][0].as<std::int64_t>() > static_cast<std::int64_t>(accountLimit)) {
      work.abort();
      return SyncOutcome::of(SyncOutcome::Kind::accountFull);
    }
  }

  // What the device lacks: rows received after its since, except those this request just wrote
  // (it holds them already), and the stored rows that beat what it sent.
  std::unordered_set<std::string> accepted, rejected(plan.rejectedKeys.begin(),
                                                     plan.rejectedKeys.end());
  for (const auto& change : plan.accepted) accepted.insert(change.key);
  std::vector<StoredRow*> answer;
  for (auto& row : stored)
    if (row.received ? !accepted.count(row.change.key) : rejected.count(row.change.key) > 0)
      answer.push_back(&row);
  std::sort(answer.begin(), answer.end(), [](const StoredRow* a, const StoredRow* b) {
    return a->seq != b->seq ? a->seq < b->seq : a->change.key < b->change.key;
  });
  SyncOutcome outcome;
  outcome.now = now;
  outcome.changes.reserve(answer.size());
  for (auto* row : answer) outcome.changes.push_back(std::move(row->change));
  work.commit();
  return outcome;
}

}  // namespace

SyncOutcome synchroniseForToken(pqxx::connection& connection, const std::string& digest,
                                std::chrono::seconds idle, const ReadSyncRequest& read,
                                std::size_t accountLimit, std::int64_t latest) {
  pqxx::work work(connection);
  auto account = lockAccountOfToken(work, digest, idle);
  if (!account) return SyncOutcome::of(SyncOutcome::Kind::accountGone);
  auto parsed = read();
  if (auto* refusal = std::get_if<Refusal>(&parsed)) {
    auto outcome = SyncOutcome::of(SyncOutcome::Kind::refused);
    outcome.refusal = std::move(*refusal);
    return outcome;
  }
  return synchronise(work, *account, std::get<SyncRequest>(parsed), accountLimit, latest);
}

}  // namespace kfs
