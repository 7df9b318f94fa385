#include "sync_store.h"

#include <nlohmann/json.hpp>

#include "merge_rule.h"

namespace kfs {

namespace {

using nlohmann::json;

std::string keysJson(const std::vector<Change>& changes) {
  json keys = json::array();
  for (const auto& change : changes) keys.push_back(change.key);
  return keys.dump();
}

std::string keysJson(const std::vector<std::string>& keys) { return json(keys).dump(); }

std::string rowsJson(const std::vector<Change>& changes) {
  json rows = json::array();
  for (const auto& change : changes)
    rows.push_back({{"k", change.key},
                    {"v", change.value ? json(*change.value) : json(nullptr)},
                    {"t", change.time}});
  return rows.dump();
}

}  // namespace

SyncOutcome synchronise(pqxx::work& work, std::int64_t accountId, const SyncRequest& request,
                        std::size_t accountLimit) {
  auto account =
      work.exec_params("SELECT last_seq FROM accounts WHERE id = $1 FOR NO KEY UPDATE", accountId);
  if (account.empty()) return {SyncOutcome::Kind::accountGone, {}, 0};
  const auto before = account[0][0].as<std::int64_t>();

  std::unordered_map<std::string, std::int64_t> storedTimes;
  if (!request.changes.empty())
    for (const auto& row :
         work.exec_params("SELECT key, client_time FROM entries WHERE account_id = $1 AND app = $2 "
                          "AND key IN (SELECT jsonb_array_elements_text($3::jsonb))",
                          accountId, request.app, keysJson(request.changes)))
      storedTimes.emplace(row[0].as<std::string>(), row[1].as<std::int64_t>());

  MergePlan plan = planMerge(request.changes, storedTimes);
  std::int64_t now = before;
  if (!plan.accepted.empty()) {
    now = before + 1;
    work.exec_params("UPDATE accounts SET last_seq = $2 WHERE id = $1", accountId, now);
    work.exec_params(
        "INSERT INTO entries (account_id, app, key, value, client_time, seq) "
        "SELECT $1, $2, x.k, x.v, x.t, $3 FROM jsonb_to_recordset($4::jsonb) AS x(k text, v text, "
        "t bigint) "
        "ON CONFLICT (account_id, app, key) DO UPDATE "
        "SET value = excluded.value, client_time = excluded.client_time, seq = excluded.seq",
        accountId, request.app, now, rowsJson(plan.accepted));
    auto used = work.exec_params(
        "SELECT coalesce(sum(octet_length(key) + coalesce(octet_length(value), 0)), 0)::bigint "
        "FROM entries WHERE account_id = $1",
        accountId);
    if (used[0][0].as<std::int64_t>() > static_cast<std::int64_t>(accountLimit)) {
      work.abort();
      return {SyncOutcome::Kind::accountFull, {}, 0};
    }
  }

  // What the device lacks: rows received after its since, except those this request just wrote
  // (it holds them already), and the stored rows that beat what it sent.
  SyncOutcome outcome;
  outcome.now = now;
  for (const auto& row : work.exec_params(
           "SELECT key, value, client_time FROM entries WHERE account_id = $1 AND app = $2 "
           "AND ((seq > $3 AND seq <= $4) OR key IN (SELECT jsonb_array_elements_text($5::jsonb))) "
           "ORDER BY seq, key",
           accountId, request.app, request.since, before, keysJson(plan.rejectedKeys))) {
    Change change{row[0].as<std::string>(), std::nullopt, row[2].as<std::int64_t>()};
    if (!row[1].is_null()) change.value = row[1].as<std::string>();
    outcome.changes.push_back(std::move(change));
  }
  work.commit();
  return outcome;
}

}  // namespace kfs
