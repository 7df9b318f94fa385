/*
 * Relays the service's database connections through a loopback port that a test can make
 * misbehave. The constructor binds a free port and starts the accept thread; each accepted client
 * gets its own relay thread, which opens a connection to the real database and copies bytes both
 * ways. The test's controls are atomic flags and a generation counter that those threads read on
 * every turn, so they act within tens of milliseconds without locking. The destructor sets
 * stopping_, joins the accept thread first so no new relay starts, then joins all relays.
 */
#include "database_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace kfs::test {

namespace {

// A connection to the PostgreSQL of the environment (PGHOST, PGPORT), as libpq would open it.
int connectToDatabase() {
  const char* host = std::getenv("PGHOST");
  const char* portText = std::getenv("PGPORT");
  // With PGPORT unset the PostgreSQL default port 5432 is used.
  const int port = portText ? std::atoi(portText) : 5432;
  // A host starting with '/' names a socket directory; the socket inside it is named
  // .s.PGSQL.<port>, as libpq forms it.
  if (host && host[0] == '/') {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s/.s.PGSQL.%d", host, port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(fd);
      return -1;
    }
    return fd;
  }
  // Any other PGHOST value is not used: the TCP connection always goes to 127.0.0.1.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<unsigned short>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// One read is forwarded whole, looping until every byte is written; false on end of stream or any
// error. seen gets only the bytes of this one read.
bool forward(int from, int to, std::string* seen = nullptr) {
  char buffer[65536];
  ssize_t n = read(from, buffer, sizeof buffer);
  if (n <= 0) return false;
  if (seen) seen->assign(buffer, static_cast<std::size_t>(n));
  for (ssize_t sent = 0; sent < n;) {
    ssize_t m = write(to, buffer + sent, static_cast<std::size_t>(n - sent));
    if (m <= 0) return false;
    sent += m;
  }
  return true;
}

}  // namespace

DatabaseProxy::DatabaseProxy() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The zeroed address has port 0, so the kernel picks a free port, which getsockname then reads
  // back.
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 64) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the database relay cannot listen");
  port_ = ntohs(address.sin_port);
  // Started last, after port_ is known and the listener is ready.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

DatabaseProxy::~DatabaseProxy() {
  stopping_ = true;
  // No new client is taken once stopping_ is set; the accept thread notices within its 50 ms poll.
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
  // The accept thread is already joined, so threads_ no longer grows; every relay checks stopping_
  // every 20 ms and ends soon.
  std::lock_guard lock(mutex_);
  for (auto& thread : threads_) thread.join();
}

std::string DatabaseProxy::connectionString() const {
  return "host=127.0.0.1 port=" + std::to_string(port_);
}

void DatabaseProxy::freeze(bool frozen) { frozen_ = frozen; }
// Relays started under an older generation end on their next turn and close both sides.
void DatabaseProxy::restart() { ++generation_; }
void DatabaseProxy::refuse(bool refused) {
  refused_ = refused;
  // Raising the generation also ends the connections that are already open.
  if (refused) ++generation_;
}
void DatabaseProxy::cutAtNextCommit() { cutCommit_ = true; }

void DatabaseProxy::acceptLoop() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 50 ms timeout keeps stopping_ checked even with no clients.
    if (poll(&waiting, 1, 50) <= 0) continue;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    // The connection is accepted and then closed, so the service sees it dropped rather than
    // refused.
    if (refused_) {
      close(client);
      continue;
    }
    std::lock_guard lock(mutex_);
    threads_.emplace_back([this, client] { relay(client); });
  }
}

void DatabaseProxy::relay(int client) {
  // The generation at start tells this relay later whether restart() or refuse() has been called
  // since.
  const int generation = generation_;
  int server = connectToDatabase();
  if (server < 0) {
    close(client);
    return;
  }
  while (!stopping_ && generation == generation_) {
    // While frozen neither side is read, so bytes wait in the kernel buffers and the connections
    // stay open.
    if (frozen_) {
      usleep(20000);
      continue;
    }
    pollfd both[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    if (poll(both, 2, 20) <= 0) continue;
    if (both[0].revents) {
      std::string seen;
      if (!forward(client, server, &seen)) break;
      // pqxx ends a transaction with the simple query "COMMIT".
      if (cutCommit_ && seen.find("COMMIT") != std::string::npos) {
        cutCommit_ = false;
        // The pause lets the server finish the commit before the connection to it is closed.
        usleep(200000);  // the server commits; its answer stays unread
        break;
      }
    }
    if (both[1].revents && !forward(server, client)) break;
  }
  close(client);
  close(server);
}

}  // namespace kfs::test
