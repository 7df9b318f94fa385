// The HTTP/1.1 server both programs run: accepts connections (capped, pausing instead of spinning
// when accepting fails), reads each request, hands it to the handler and writes the answer back,
// keeping the connection for the next request. What differs between the programs is in
// ServerOptions; the rest is the same loop. Free of any networking library in its interface: the
// one translation unit that includes Beast is server.cpp, which is slow to compile.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "kfhttp/message.h"

namespace kfhttp {

struct ServerOptions {
  // Bytes of body a request to the target may carry; past it the request is refused 413.
  std::function<std::size_t(std::string_view target)> bodyLimit = [](std::string_view) {
    return std::size_t{1024 * 1024};
  };

  // Connections open at once. At the cap the connection that has waited longest for its next
  // request is closed to make room; when every one is busy with a request, the new one is served
  // all the same, or turned away when turnAwayWhenAllBusy.
  std::size_t maxConnections = 256;
  bool turnAwayWhenAllBusy = false;

  // Out of descriptors, closing the oldest waiting connection frees one: with this set the
  // server accepts again as soon as that close is done, instead of after a pause (so clients
  // queued behind hundreds of idle connections are reached at the pace of the work).
  bool acceptAgainOnceFreed = false;
  // After a failed accept the server waits this long, doubling after each failure in a row.
  std::chrono::milliseconds firstAcceptPause{10};
  std::chrono::milliseconds longestAcceptPause{1000};

  // Threads that read and write the connections; 0: as many as the machine has cores, two at least.
  unsigned networkThreads = 0;
  // Request lanes: with none, the handler runs on the network threads. Otherwise each lane is a
  // pool of that many threads and lane() picks the one a request is handled on, so requests that
  // may wait (on a database, say) never stall the network threads or the requests of another lane.
  std::vector<unsigned> laneThreads;
  std::function<std::size_t(const Request&)> lane;

  // Called on the listening socket after it is opened and before it is bound.
  std::function<void(std::uintptr_t nativeSocket)> prepareListener;
  // run() also returns on SIGINT or SIGTERM.
  bool stopOnSignals = false;
};

// Requests the parser gave up on (bad syntax, header or body too large) reach the handler too,
// with refusedStatus set and whatever headers were read; the connection closes after the answer.
// A handler that throws costs its connection, nothing more. Answers without a Content-Length get
// the body's (but a 204 or 304); an answer with a source is sent from it as it is read, in chunks.
class Server {
 public:
  // Called on the network or lane threads, several at once.
  using Handler = std::function<Response(const Request&)>;

  Server(Handler handler, ServerOptions options);
  ~Server();  // stop()
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds and listens (port 0: a free one), closing any earlier listener first.
  std::error_code listen(const std::string& address, unsigned short port);
  unsigned short port() const;  // the bound port; 0 when not listening
  void run();    // serves on this thread and the other network threads until stop()
  void start();  // serves on background threads and returns at once
  void stop();   // closes the listener and every open connection, without waiting for them

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kfhttp
