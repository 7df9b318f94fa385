// The launcher's small HTTP client over loopback: for probing a running instance and for the
// self-test.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace kfn {

struct FetchResult {
  int status = 0;    // 0 when the request failed
  std::string body;  // at most maxBody bytes of the body
};

// GET http://127.0.0.1:<port><path> with one deadline covering connect, request and reading.
FetchResult httpGet(unsigned short port, std::string_view path, std::chrono::milliseconds deadline,
                    std::size_t maxBody);

// Sends the bytes as they are and returns everything that comes back until the peer closes the
// connection or the deadline passes: for probing the server with requests no client would make.
std::string rawExchange(unsigned short port, std::string_view bytes,
                        std::chrono::milliseconds deadline);

// True when a launcher of any version answers the ping on the port within 800 ms.
bool ping(unsigned short port);

}  // namespace kfn
