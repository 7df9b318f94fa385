// The database schema: versioned SQL files (service/sql/NNN_name.sql) carried inside the
// executable and applied in order at start, each version once.
#pragma once

#include <pqxx/pqxx>
#include <string_view>
#include <vector>

namespace kfs {

struct SchemaFile {
  int version;
  std::string_view name;
  std::string_view sql;
};

const std::vector<SchemaFile>& schemaFiles();  // generated at build time, in version order

// Applies the versions the database lacks; several processes starting at once take turns.
// Returns the versions applied now.
std::vector<int> applySchema(pqxx::connection& connection);

}  // namespace kfs
