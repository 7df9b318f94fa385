// A TCP relay between the service and the environment's PostgreSQL that a test can make
// misbehave the way a real database and network do: hang, restart, go away, or cut a commit
// off between the server and the service.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kfs::test {

class DatabaseProxy {
 public:
  DatabaseProxy();
  ~DatabaseProxy();
  DatabaseProxy(const DatabaseProxy&) = delete;
  DatabaseProxy& operator=(const DatabaseProxy&) = delete;

  // For the service's --database: host and port of the relay (user, password and database
  // come from the environment, as for every test).
  std::string connectionString() const;

  void freeze(bool frozen);  // nothing moves either way; connections stay open (a hung server)
  void restart();            // every open connection is closed (the server restarted)
  void refuse(bool refused);  // open connections are closed, new ones closed at once (server down)
  // The next COMMIT reaches the server, but its answer never reaches the service: the
  // connection is cut right after.
  void cutAtNextCommit();

 private:
  void acceptLoop();
  void relay(int client);

  int listener_ = -1;
  unsigned short port_ = 0;
  std::atomic<bool> stopping_{false}, frozen_{false}, refused_{false}, cutCommit_{false};
  std::atomic<int> generation_{0};
  std::mutex mutex_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace kfs::test
