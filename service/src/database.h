// A fixed set of PostgreSQL connections shared by the request threads. The connections are the
// only thing the service keeps between requests.
//
// Nothing waits on the database for ever: opening a connection, each piece of work on one and
// waiting for a free one each have the time limit, after which DatabaseUnavailable is thrown (a
// watchdog cuts the socket of work that overruns, since a hung server answers nothing, not
// even a cancel). A connection found broken when taken from the pool (the server restarted,
// say) is replaced before use, and work that meets a broken connection before its commit is run
// once more on a fresh one; a commit cut off mid-way throws pqxx::in_doubt_error.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <pqxx/pqxx>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace kfs {

// The database cannot be reached in time; the request is answered 503.
struct DatabaseUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  using Prepare = std::function<void(pqxx::connection_base&)>;

  // prepare runs on every new connection (registering prepared statements, say).
  Database(std::string connectionString, std::size_t size, std::chrono::seconds timeout,
           Prepare prepare = {});
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs work(connection) on a free connection, waiting for one when all are busy.
  template <typename Work>
  auto run(Work&& work) -> decltype(work(std::declval<pqxx::connection&>())) {
    using Result = decltype(work(std::declval<pqxx::connection&>()));
    for (int attempt = 0;; ++attempt) {
      Lease lease(*this);
      try {
        if constexpr (std::is_void_v<Result>) {
          work(lease.connection());
          noteSuccess();
          return;
        } else {
          Result result = work(lease.connection());
          noteSuccess();
          return result;
        }
      } catch (const pqxx::in_doubt_error& e) {
        lease.discard();
        noteFailure(e.what());
        throw;
      } catch (const pqxx::broken_connection& e) {
        lease.discard();
        // A connection that broke while idle in the pool (a restarted server) is no reason to
        // fail the request: nothing of the work was committed, so it runs once more.
        if (!lease.timedOut() && lease.reused() && attempt == 0) continue;
        noteFailure(e.what());
        throw DatabaseUnavailable(lease.timedOut() ? "time limit reached" : e.what());
      } catch (const pqxx::failure& e) {
        if (!lease.timedOut()) throw;
        lease.discard();
        noteFailure("time limit reached");
        throw DatabaseUnavailable("time limit reached");
      }
    }
  }

 private:
  struct Active {
    pqxx::connection* connection = nullptr;
    std::chrono::steady_clock::time_point deadline;
    bool cut = false;
  };

  class Lease {
   public:
    explicit Lease(Database& database);
    ~Lease();
    pqxx::connection& connection();
    void discard() { discard_ = true; }
    bool reused() const { return reused_; }
    bool timedOut();

   private:
    Database& database_;
    std::unique_ptr<pqxx::connection> connection_;
    std::list<Active>::iterator active_;
    bool registered_ = false;
    bool discard_ = false;
    bool reused_ = false;
  };

  void watch();
  void noteFailure(const char* what);
  void noteSuccess();

  std::string connectionString_;
  std::chrono::seconds timeout_;
  Prepare prepare_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  std::size_t free_;  // connections that may still be handed out, open or not yet opened
  std::list<Active> active_;
  bool stopping_ = false;
  std::condition_variable stop_;
  std::thread watchdog_;

  // The log of an outage: its first failure, then a line per kOutageLogInterval at most.
  std::mutex logMutex_;
  bool outage_ = false;
  std::size_t unlogged_ = 0;
  std::chrono::steady_clock::time_point lastLogged_;
};

}  // namespace kfs
