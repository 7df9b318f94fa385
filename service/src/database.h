// A fixed set of PostgreSQL connections shared by the request threads. The connections are the
// only thing the service keeps between requests; a broken one is replaced on its next use.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <pqxx/pqxx>
#include <string>
#include <vector>

namespace kfs {

class Database {
 public:
  Database(std::string connectionString, std::size_t size);

  // Runs work(connection) on a free connection, waiting for one when all are busy.
  template <typename Work>
  auto run(Work&& work) {
    Lease lease(*this);
    try {
      return work(lease.connection());
    } catch (const pqxx::broken_connection&) {
      lease.discard();
      throw;
    }
  }

 private:
  class Lease {
   public:
    explicit Lease(Database& database);
    ~Lease();
    pqxx::connection& connection();
    void discard() { discard_ = true; }

   private:
    Database& database_;
    std::unique_ptr<pqxx::connection> connection_;
    bool discard_ = false;
  };

  std::string connectionString_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  std::size_t free_;  // connections that may still be handed out, open or not yet opened
};

}  // namespace kfs
