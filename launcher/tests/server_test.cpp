#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "constants.h"
#include "http.h"
#include "test_folder.h"

namespace kfn {

using namespace std::chrono_literals;
using testing::TestFolder;

class ServerTest : public ::testing::Test {
 protected:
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
  HttpServer server{Router([this] { return kaynak(data.utf8()); })};
  unsigned short port = 0;
};

TEST_F(ServerTest, AnswersOverLoopback) {
  auto page = httpGet(port, "/", 5s, SIZE_MAX);
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.body, "<title>Kuzeyfeni</title>");
  auto big = httpGet(port, "/paket.js", 5s, SIZE_MAX);
  EXPECT_EQ(big.status, 200);
  EXPECT_EQ(big.body.size(), 300u * 1024);
  EXPECT_EQ(httpGet(port, "/yok", 5s, SIZE_MAX).status, 404);
  EXPECT_TRUE(ping(port));
}

TEST_F(ServerTest, HeadSendsHeadersOnly) {
  std::string answer = rawExchange(
      port, "HEAD /paket.js HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 5s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
  EXPECT_NE(answer.find("Content-Length: 307200\r\n"), std::string::npos) << answer;
  EXPECT_EQ(answer.substr(answer.size() - 4), "\r\n\r\n");  // nothing after the headers
}

TEST_F(ServerTest, NotModifiedCarriesNoLengthAndKeepsTheConnection) {
  auto first = rawExchange(port, "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 5s);
  auto tagAt = first.find("ETag: ");
  ASSERT_NE(tagAt, std::string::npos);
  std::string tag = first.substr(tagAt + 6, first.find("\r\n", tagAt) - tagAt - 6);
  std::string twice = "GET / HTTP/1.1\r\nHost: x\r\nIf-None-Match: " + tag +
                      "\r\n\r\nGET /__ok_ping HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  std::string answer = rawExchange(port, twice, 5s);
  EXPECT_EQ(answer.rfind("HTTP/1.1 304", 0), 0u) << answer;
  auto second = answer.find("HTTP/1.1 200");
  ASSERT_NE(second, std::string::npos) << answer;
  EXPECT_EQ(answer.substr(0, second).find("Content-Length"), std::string::npos) << answer;
  EXPECT_EQ(answer.substr(answer.size() - 15), "kuzeyfeni-1.1.7");
}

TEST_F(ServerTest, BadRequestsGetAnErrorAndTheServerGoesOn) {
  struct Case {
    std::string request;
    const char* status;
  };
  const Case cases[] = {
      {"BOZUK\r\n\r\n", "HTTP/1.1 400"},
      {"GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(64 * 1024, 'a') + "\r\n\r\n",
       "HTTP/1.1 431"},
      {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413"},
      {"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n", "HTTP/1.1 400"},
      {std::string("GET /\0 HTTP/1.1\r\n\r\n", 20), "HTTP/1.1 400"},
  };
  for (const auto& c : cases) {
    std::string answer = rawExchange(port, c.request, 5s);
    EXPECT_EQ(answer.rfind(c.status, 0), 0u) << answer.substr(0, 80);
    EXPECT_NE(answer.find("nosniff"), std::string::npos);
  }
  EXPECT_TRUE(ping(port));
}

TEST_F(ServerTest, ServesConnectionsConcurrently) {
  // A client that sends half a request and waits must not hold up anyone else.
  std::thread stalled([this] { rawExchange(port, "GET / HTTP/1.1\r\nHost:", 3s); });
  std::atomic<int> good{0};
  std::vector<std::thread> clients;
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

TEST_F(ServerTest, APortInUseCannotBeBoundTwice) {
  HttpServer second{Router([this] { return kaynak(data.utf8()); })};
  EXPECT_FALSE(second.listen(port));
  EXPECT_TRUE(second.listen(0));
  EXPECT_NE(second.port(), port);
}

TEST_F(ServerTest, StopClosesOpenConnectionsAtOnce) {
  std::string answer;
  auto started = std::chrono::steady_clock::now();
  std::thread client([&] {
    // A keep-alive request: the server answers and keeps the connection open.
    answer = rawExchange(port, "GET /__ok_ping HTTP/1.1\r\nHost: x\r\n\r\n", 20s);
  });
  std::this_thread::sleep_for(300ms);
  server.stop();
  client.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  EXPECT_NE(answer.find("kuzeyfeni-1.1.7"), std::string::npos);
  EXPECT_FALSE(ping(port));
}

TEST(Ping, NothingListeningMeansNoInstance) {
  TestFolder data;
  HttpServer probe{Router([&data] { return kaynak(data.utf8()); })};
  ASSERT_TRUE(probe.listen(0));
  const unsigned short freePort = probe.port();
  probe.stop();
  auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(ping(freePort));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

}  // namespace kfn
