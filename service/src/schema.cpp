/*
 * Applies, in one transaction, each embedded schema file whose version is not yet in
 * schema_version, records it there, and returns the versions applied. A failing statement throws
 * before commit, so none of that run's versions are kept.
 */
#include "schema.h"

#include <set>

namespace kfs {

namespace {
// Any fixed number serves; it only has to be the same in every service process.
constexpr long long kSchemaLock = 4743100022;
}  // namespace

std::vector<int> applySchema(pqxx::connection& connection) {
  pqxx::work work(connection);
  // This transaction-scoped advisory lock makes concurrent starters wait here. A later starter
  // then reads the versions the first committed and applies none of them twice.
  work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
  work.exec(
      "CREATE TABLE IF NOT EXISTS schema_version (version integer PRIMARY KEY, "
      "name text NOT NULL, applied_at timestamptz NOT NULL DEFAULT now())");
  std::set<int> present;
  for (const auto& row : work.exec("SELECT version FROM schema_version"))
    present.insert(row[0].as<int>());
  std::vector<int> applied;
  for (const auto& file : schemaFiles()) {
    if (present.count(file.version)) continue;
    work.exec(std::string(file.sql));
    work.exec_params("INSERT INTO schema_version (version, name) VALUES ($1, $2)", file.version,
                     std::string(file.name));
    applied.push_back(file.version);
  }
  work.commit();
  return applied;
}

}  // namespace kfs
