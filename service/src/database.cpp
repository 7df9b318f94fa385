#include "database.h"

namespace kfs {

Database::Database(std::string connectionString, std::size_t size)
    : connectionString_(std::move(connectionString)), free_(size) {}

Database::Lease::Lease(Database& database) : database_(database) {
  std::unique_lock lock(database_.mutex_);
  database_.available_.wait(lock, [&] { return database_.free_ > 0; });
  --database_.free_;
  if (!database_.idle_.empty()) {
    connection_ = std::move(database_.idle_.back());
    database_.idle_.pop_back();
  }
}

Database::Lease::~Lease() {
  std::lock_guard lock(database_.mutex_);
  if (connection_ && !discard_ && connection_->is_open())
    database_.idle_.push_back(std::move(connection_));
  ++database_.free_;
  database_.available_.notify_one();
}

pqxx::connection& Database::Lease::connection() {
  if (!connection_ || !connection_->is_open())
    connection_ = std::make_unique<pqxx::connection>(database_.connectionString_);
  return *connection_;
}

}  // namespace kfs
