#include "database.h"

#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <iostream>

#include "request_limits.h"

namespace kfs {

namespace {

// True when an idle connection has heard from the server (a restarted server closes its end)
// and is no longer usable.
bool brokenWhileIdle(pqxx::connection& connection) {
  if (!connection.is_open()) return true;
  pollfd descriptor{connection.sock(), POLLIN, 0};
  if (descriptor.fd < 0) return true;
  if (poll(&descriptor, 1, 0) == 0) return false;
  try {
    connection.get_notifs();  // reads what arrived; throws when the server has gone
  } catch (const std::exception&) {
    return true;
  }
  return !connection.is_open();
}

// libpq's messages run over several lines; the log keeps one line per event.
std::string oneLine(const char* text) {
  std::string line;
  for (const char* c = text; *c; ++c) {
    const bool blank = *c == '\n' || *c == '\r' || *c == '\t';
    if (!blank) line += *c;
    else if (!line.empty() && line.back() != ' ') line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

Database::Database(std::string connectionString, std::size_t size, std::chrono::seconds timeout,
                   Prepare prepare)
    : connectionString_(std::move(connectionString)),
      timeout_(timeout),
      prepare_(std::move(prepare)),
      free_(size) {
  // libpq's own limit for opening a connection, unless the operator set one (in the connection
  // string or the environment). Set before any thread starts.
  setenv("PGCONNECT_TIMEOUT", std::to_string(timeout.count()).c_str(), 0);
  watchdog_ = std::thread([this] { watch(); });
}

Database::~Database() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watchdog_.join();
}

void Database::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    const auto now = std::chrono::steady_clock::now();
    for (auto& active : active_)
      if (!active.cut && active.deadline <= now) {
        // A hung server answers neither the query nor a cancel request: the socket is shut down
        // under the waiting thread, which then sees a broken connection.
        active.cut = true;
        ::shutdown(active.connection->sock(), SHUT_RDWR);
      }
    stop_.wait_for(lock, std::chrono::milliseconds(100));
  }
}

void Database::noteFailure(const char* what) {
  std::lock_guard lock(logMutex_);
  const auto now = std::chrono::steady_clock::now();
  if (!outage_) {
    outage_ = true;
    lastLogged_ = now;
    std::cerr << "database unreachable: " << oneLine(what) << std::endl;
    return;
  }
  ++unlogged_;
  if (now - lastLogged_ >= kOutageLogInterval) {
    std::cerr << "database still unreachable: " << unlogged_ << " more failed requests; last: "
              << oneLine(what) << std::endl;
    unlogged_ = 0;
    lastLogged_ = now;
  }
}

void Database::noteSuccess() {
  std::lock_guard lock(logMutex_);
  if (!outage_) return;
  std::cerr << "database reachable again";
  if (unlogged_ > 0) std::cerr << " (" << unlogged_ << " more failed requests)";
  std::cerr << std::endl;
  outage_ = false;
  unlogged_ = 0;
}

Database::Lease::Lease(Database& database) : database_(database) {
  std::unique_lock lock(database_.mutex_);
  if (!database_.available_.wait_for(lock, database_.timeout_,
                                     [&] { return database_.free_ > 0; })) {
    lock.unlock();
    database_.noteFailure("no free database connection in time");
    throw DatabaseUnavailable("no free database connection in time");
  }
  --database_.free_;
  if (!database_.idle_.empty()) {
    connection_ = std::move(database_.idle_.back());
    database_.idle_.pop_back();
  }
}

Database::Lease::~Lease() {
  std::lock_guard lock(database_.mutex_);
  if (registered_) database_.active_.erase(active_);
  if (connection_ && !discard_ && connection_->is_open())
    database_.idle_.push_back(std::move(connection_));
  else
    connection_.reset();
  ++database_.free_;
  database_.available_.notify_one();
}

bool Database::Lease::timedOut() {
  std::lock_guard lock(database_.mutex_);
  return registered_ && active_->cut;
}

pqxx::connection& Database::Lease::connection() {
  if (connection_ && brokenWhileIdle(*connection_)) connection_.reset();
  reused_ = connection_ != nullptr;
  if (!connection_) {
    try {
      connection_ = std::make_unique<pqxx::connection>(database_.connectionString_);
    } catch (const pqxx::broken_connection& e) {
      database_.noteFailure(e.what());
      throw DatabaseUnavailable(e.what());
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // A broken connection is replaced by the pool, never silently reopened in the middle of
    // a request.
    connection_->inhibit_reactivation(true);
#pragma GCC diagnostic pop
    if (database_.prepare_) database_.prepare_(*connection_);
  }
  std::lock_guard lock(database_.mutex_);
  active_ = database_.active_.insert(
      database_.active_.end(),
      Active{connection_.get(), std::chrono::steady_clock::now() + database_.timeout_, false});
  registered_ = true;
  return *connection_;
}

}  // namespace kfs
