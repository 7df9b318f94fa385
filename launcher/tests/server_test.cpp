/*
 * Tests HttpServer over real loopback sockets. Each server listens on a port the system picks, and
 * the tests talk to it through httpGet, ping and rawExchange, or through a raw Boost.Asio socket
 * for requests sent in two writes. Every parsed request goes to a Router that chooses its source
 * from a TestFolder. The tests cover framing (HEAD, 304, request bodies), limits on headers and
 * bodies, error answers after which the server keeps running, concurrency, binding and shutdown.
 * They also cover a failing source and the peak memory used to send a large file from disk.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "constants.h"
#include "http.h"
#include "http_client.h"
#include "router.h"
#include "test_folder.h"

namespace kfn {

using namespace std::chrono_literals;
using testing::TestFolder;

class ServerTest : public ::testing::Test {
 protected:
  // listen(0) lets the system choose a free port, read back with port(); the ASSERTs end the test
  // early because every exchange needs that port.
  void SetUp() override {
    data.write("surum.txt", "9.0");
    data.write("www/index.html", "<title>Kuzeyfeni</title>");
    data.write("www/paket.js", std::string(300 * 1024, 'x'));  // larger than one socket buffer
    ASSERT_TRUE(server.listen(0));
    port = server.port();
    ASSERT_NE(port, 0);
    server.start();
  }

  TestFolder data;
  // server is declared after data, so the router's lambda, which captures this, reads a folder
  // that is already built.
  HttpServer server{Router([this] { return chooseSource(data.utf8()); })};
  unsigned short port = 0;
};

TEST_F(ServerTest, AnswersOverLoopback) {
  // SIZE_MAX puts no cap on the body read; the memory test passes 1 MiB instead, and the body it
  // gets back stops there.
  auto page = httpGet(port, "/", 5s, SIZE_MAX);
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body, "<title>Kuzeyfeni</title>");
  auto big = httpGet(port, "/paket.js", 5s, SIZE_MAX);
  EXPECT_EQ(big.status, 200);
  EXPECT_EQ(big.body.size(), 300u * 1024);
  EXPECT_EQ(httpGet(port, "/yok", 5s, SIZE_MAX).status, 404);
  EXPECT_TRUE(ping(port));
}

// The Content-Length of 307200 is the full 300 KiB of paket.js even though no body follows, and
// the answer must end with the blank line that closes the headers.
TEST_F(ServerTest, HeadSendsHeadersOnly) {
  std::string answer = rawExchange(
      port, "HEAD /paket.js HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", 5s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
  EXPECT_NE(answer.find("Content-Length: 307200\r\n"), std::string::npos) << answer;
  EXPECT_EQ(answer.substr(answer.size() - 4), "\r\n\r\n");  // nothing after the headers
}

// A conditional GET carrying the tag from a first answer is followed, on the same connection, by a
// ping. The 304 must carry no Content-Length, and the ping's answer after it shows the connection
// stayed open and in step.
TEST_F(ServerTest, NotModifiedCarriesNoLengthAndKeepsTheConnection) {
  auto first = rawExchange(port, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", 5s);
  auto tagAt = first.find("ETag: ");
  ASSERT_NE(tagAt, std::string::npos);
  // The tag runs from after "ETag: " (6 characters) up to that line's CRLF.
  std::string tag = first.substr(tagAt + 6, first.find("\r\n", tagAt) - tagAt - 6);
  std::string twice = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nIf-None-Match: " + tag +
                      "\r\n\r\nGET /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::string answer = rawExchange(port, twice, 5s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 304", 0), 0u) << answer;
  auto second = answer.find("HTTP/1.1 200");
  ASSERT_NE(second, std::string::npos) << answer;
  EXPECT_EQ(answer.substr(0, second).find("Content-Length"), std::string::npos) << answer;
  // 15 is the length of the ping body, which ends the second answer.
  EXPECT_EQ(answer.substr(answer.size() - 15), "kuzeyfeni-1.1.7");
}

// Each bad request goes on its own connection, and the answer's status line, nosniff header and a
// telling part of the body are checked; the ping at the end shows the server survived them all.
TEST_F(ServerTest, BadRequestsGetAnErrorAndTheServerGoesOn) {
  struct Case {
    std::string request;
    const char* status;
    const char* body;  // what the answer says happened
  };
  // The cases are an unparsable request line, a 64 KiB header, a declared body too large, a
  // negative length, a NUL in the target, a missing or doubled Host, and a foreign Host with the
  // right port.
  const Case cases[] = {
      {"BOZUK\r\n\r\n", "HTTP/1.1 400", "\r\n\r\n400 Bad Request"},
      {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Long: " + std::string(64 * 1024, 'a') + "\r\n\r\n",
       "HTTP/1.1 431", "\r\n\r\n431 Request Header Fields Too Large"},
      {"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413",
       "\r\n\r\n413 Content Too Large"},
      {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: -1\r\n\r\n", "HTTP/1.1 400",
       "\r\n\r\n400 Bad Request"},
      {std::string("GET /\0 HTTP/1.1\r\n\r\n", 20), "HTTP/1.1 400", "\r\n\r\n400 Bad Request"},
      {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 400", "Host"},
      {"GET /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1\r\nHost: saldirgan.example\r\nConnection: close\r\n\r\n",
       "HTTP/1.1 400", "Host"},
      {"GET /__ok_ping HTTP/1.1\r\nHost: saldirgan.example:" + std::to_string(port) +
           "\r\nConnection: close\r\n\r\n",
       "HTTP/1.1 421", "421 Misdirected Request"},
  };
  for (const auto& c : cases) {
    std::string answer = rawExchange(port, c.request, 5s);
    EXPECT_EQ(answer.rfind(c.status, 0), 0u) << answer.substr(0, 80);
    EXPECT_NE(answer.find("nosniff"), std::string::npos);
    EXPECT_NE(answer.find(c.body), std::string::npos) << answer.substr(0, 200);
  }
  EXPECT_TRUE(ping(port));
}

// Sends the header, then, a moment later, the rest, as a client that writes a body by itself
// does; returns everything that comes back until the server closes.
static std::string exchangeInTwoWrites(unsigned short port, const std::string& header,
                                       const std::string& rest) {
  namespace asio = boost::asio;
  asio::io_context context;
  asio::ip::tcp::socket socket(context);
  socket.connect({asio::ip::make_address_v4("127.0.0.1"), port});
  asio::write(socket, asio::buffer(header));
  // The pause lets the server see the header alone, so it has to wait for the body instead of
  // finding it already buffered.
  std::this_thread::sleep_for(100ms);
  boost::system::error_code ec;
  // The write reports through ec, so a server that already closed does not throw; the read loop
  // then does not run at all.
  asio::write(socket, asio::buffer(rest), ec);
  std::string received;
  // The loop below ends at the first error, end of stream included.
  std::array<char, 4096> chunk{};
  while (!ec) received.append(chunk.data(), socket.read_some(asio::buffer(chunk), ec));
  return received;
}

TEST_F(ServerTest, BodiesUpToTheLimitAreReadAndTheConnectionGoesOn) {
  // Each request carries a body and keeps its connection: the ping behind it is answered only
  // when the body was read to its end, no further. One byte past the limit is refused.
  const std::string ping = "GET /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  // Sizes 0, 5 and exactly 1 MiB, the largest body accepted, as the refusal of 1048577 below
  // shows.
  for (std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{1024 * 1024}}) {
    const std::string header = "POST /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                               std::to_string(size) + "\r\n\r\n";
    for (bool split : {false, true}) {
      // The ping follows the body bytes directly, so a server that read too few or too many of
      // them would misread it.
      const std::string body = std::string(size, 'b') + ping;
      const std::string answer =
          split ? exchangeInTwoWrites(port, header, body) : rawExchange(port, header + body, 5s);
      EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << size << ": " << answer.substr(0, 80);
      // A second status line, searched from offset 1, is the ping's answer.
      EXPECT_NE(answer.find("HTTP/1.1 200", 1), std::string::npos) << size << ": " << answer;
      EXPECT_EQ(answer.substr(answer.size() - 15), "kuzeyfeni-1.1.7") << size;
    }
  }
  // 1048577 is one byte past 1 MiB; the 413 must come although only one body byte is sent.
  const std::string tooLarge = exchangeInTwoWrites(
      port, "POST /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1048577\r\n\r\n", "b");
  EXPECT_EQ(tooLarge.rfind("HTTP/1.1 413", 0), 0u) << tooLarge.substr(0, 80);
}

TEST_F(ServerTest, ServesConnectionsConcurrently) {
  // A client that sends half a request and waits must not hold up anyone else.
  std::thread stalled([this] { rawExchange(port, "GET / HTTP/1.1\r\nHost:", 3s); });
  std::atomic<int> good{0};
  std::vector<std::thread> clients;
  // 8 clients of 20 requests each make 160, and every one must get 200 with the whole 24-byte page
  // or the whole 300 KiB file.
  for (int i = 0; i < 8; ++i)
    clients.emplace_back([&] {
      for (int j = 0; j < 20; ++j) {
        auto r = httpGet(port, j % 2 ? "/" : "/paket.js", 5s, SIZE_MAX);
        if (r.status == 200 && (r.body.size() == 24 || r.body.size() == 300u * 1024)) ++good;
      }
    });
  for (auto& c : clients) c.join();
  stalled.join();
  EXPECT_EQ(good, 160);
}

// Binding the fixture's port a second time fails, while port 0 still yields another free port.
TEST_F(ServerTest, APortInUseCannotBeBoundTwice) {
  HttpServer second{Router([this] { return chooseSource(data.utf8()); })};
  EXPECT_FALSE(second.listen(port));
  EXPECT_TRUE(second.listen(0));
  EXPECT_NE(second.port(), port);
}

TEST_F(ServerTest, StopClosesOpenConnectionsAtOnce) {
  std::string answer;
  auto started = std::chrono::steady_clock::now();
  std::thread client([&] {
    // A keep-alive request: the server answers and keeps the connection open.
    answer = rawExchange(port, "GET /__ok_ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 20s);
  });
  // The pause gives the client time to get its answer before stop.
  std::this_thread::sleep_for(300ms);
  server.stop();
  client.join();
  // Well under the client's 20 s timeout, so stop must close the idle keep-alive connection
  // instead of waiting on it.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  EXPECT_NE(answer.find("kuzeyfeni-1.1.7"), std::string::npos);
  // After stop nothing answers on the port.
  EXPECT_FALSE(ping(port));
}

// The port is bound and then released by stop; ping on it must report false within 2 s instead of
// waiting out a long timeout.
TEST(Ping, NothingListeningMeansNoInstance) {
  TestFolder data;
  HttpServer probe{Router([&data] { return chooseSource(data.utf8()); })};
  ASSERT_TRUE(probe.listen(0));
  const unsigned short freePort = probe.port();
  probe.stop();
  auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(ping(freePort));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

}  // namespace kfn

namespace kfn {

// A handler that fails, or a data folder holding something unexpected, costs one answer: the
// server goes on serving every connection after it.
TEST(ServerFailures, AFailingRequestAnswers500AndTheServerGoesOn) {
  TestFolder data;
  std::filesystem::create_directories(data.path() / "surum.txt");  // a folder where a file belongs
  std::atomic<int> calls{0};
  HttpServer server{Router([&] {
    // The first and third calls throw, so the requests alternate between 500 and 200. The counter
    // is atomic because the lambda runs in the server's handling and not on the test's thread.
    if (calls++ % 2 == 0) throw std::runtime_error("kaynak okunamadı");
    return chooseSource(data.utf8());
  })};
  ASSERT_TRUE(server.listen(0));
  server.start();
  const unsigned short port = server.port();
  for (int i = 0; i < 4; ++i) {
    auto r = httpGet(port, "/yukle.html", 5s, SIZE_MAX);
    EXPECT_EQ(r.status, i % 2 == 0 ? 500 : 200) << i;
    // Only the answers that got a source carry the loading page's text.
    EXPECT_EQ(r.body.find("Pergelim") != std::string::npos, i % 2 == 1) << i;
  }
  EXPECT_TRUE(ping(port));
}

// Disk files are read as they are sent: a HEAD, a 304 or a one-byte range of a large file, and
// full answers that the clients stop reading, must not hold the file in memory.
TEST(ServerMemory, LargeUpdateFilesAreNotReadWhole) {
  // VmHWM in /proc/self/status is the process's peak resident size in kB; where that file is
  // missing the test is skipped.
  std::ifstream status("/proc/self/status");
  if (!status) GTEST_SKIP() << "no /proc/self/status to read the memory peak from";
  auto peakKb = [] {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0L;
  };
  TestFolder data;
  data.write("surum.txt", "9.0");
  data.write("www/index.html", "<title>Kuzeyfeni</title>");
  data.write("www/paket.js", "x");
  constexpr std::uintmax_t kSize = 512u * 1024 * 1024;
  {
    // The single byte 'b' is what the one-byte range below must return.
    std::ofstream(data.path() / "www" / "buyuk.bin", std::ios::binary).put('b');
  }
  std::filesystem::resize_file(data.path() / "www" / "buyuk.bin", kSize);  // sparse: costs no disk
  HttpServer server{Router([&] { return chooseSource(data.utf8()); })};
  ASSERT_TRUE(server.listen(0));
  server.start();
  const unsigned short port = server.port();
  // The peak is taken after setup, so only growth caused by the requests below counts.
  const long before = peakKb();

  const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
  std::string head = rawExchange(port, "HEAD /buyuk.bin HTTP/1.1\r\n" + host + "Connection: close\r\n\r\n", 10s);
  EXPECT_NE(head.find("Content-Length: " + std::to_string(kSize)), std::string::npos) << head;
  std::string range = rawExchange(
      port, "GET /buyuk.bin HTTP/1.1\r\n" + host + "Range: Bytes=0-0\r\nConnection: close\r\n\r\n", 10s);
  EXPECT_EQ(range.rfind("HTTP/1.1 206", 0), 0u) << range.substr(0, 100);
  // The last five bytes are the blank line that ends the headers and the single body byte.
  EXPECT_EQ(range.substr(range.size() - 5), "\r\n\r\nb");
  auto tagAt = head.find("ETag: ");
  ASSERT_NE(tagAt, std::string::npos);
  std::string tag = head.substr(tagAt + 6, head.find("\r\n", tagAt) - tagAt - 6);
  // Revalidating with the tag from the HEAD answer must give 304 without reading the file.
  std::string cached = rawExchange(
      port, "GET /buyuk.bin HTTP/1.1\r\n" + host + "If-None-Match: " + tag + "\r\nConnection: close\r\n\r\n", 10s);
  EXPECT_EQ(cached.rfind("HTTP/1.1 304", 0), 0u);
  std::vector<std::thread> readers;
  for (int i = 0; i < 8; ++i)
    readers.emplace_back([port] { EXPECT_EQ(httpGet(port, "/buyuk.bin", 10s, 1024 * 1024).body.size(), 1024u * 1024); });
  for (auto& reader : readers) reader.join();
  EXPECT_TRUE(ping(port));

  // Reading the file whole even once would add its 512 MB.
  EXPECT_LT(peakKb() - before, 64 * 1024) << "peak grew from " << before << " kB";
}

}  // namespace kfn
