// What a browser of another origin, a broken client or a curious visitor gets: CORS, garbage,
// oversized requests, and the data files.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;

// Three origins are allowed, and the rejected ones differ from them only by port, host or scheme,
// or are "null". An allowed origin gets a 204 preflight that echoes it; a rejected one gets 403 on
// both the preflight and the real request, and no Allow-Origin header.
TEST(HttpEdges, PreflightsAndRequestsFromAllowedOriginsOnly) {
  ServiceProcess service(testOptions());
  const auto email = uniqueEmail("koken");
  const auto token = signUp(service.port(), email);

  for (std::string origin :
       {"http://127.0.0.1:47431", "http://localhost:47435", "https://rehber.example.org"}) {
    auto preflight = request(service.port(), "OPTIONS", "/api/sync", "",
                             {{"Origin", origin},
                              {"Access-Control-Request-Method", "POST"},
                              {"Access-Control-Request-Headers", "content-type,authorization"}});
    EXPECT_EQ(preflight.status, 204) << origin;
    EXPECT_EQ(preflight.header("Access-Control-Allow-Origin"), origin);
    // The requested headers come back joined by a comma and a space.
    EXPECT_EQ(preflight.header("Access-Control-Allow-Headers"), "content-type, authorization");
    EXPECT_NE(preflight.header("Access-Control-Allow-Methods").find("POST"), std::string::npos);

    auto sync = request(service.port(), "POST", "/api/sync",
                        json{{"app", "zv"}, {"changes", {change("zv_k", origin, 1)}}}.dump(),
                        {{"Origin", origin},
                         {"Content-Type", "application/json"},
                         {"Authorization", "Bearer " + token}});
    EXPECT_EQ(sync.status, 200) << origin;
    EXPECT_EQ(sync.header("Access-Control-Allow-Origin"), origin);
  }
  // The rows after the allowed syncs, to show below that rejected origins changed nothing.
  const auto rows = rowsOf(email);

  for (std::string origin :
       {"http://127.0.0.1:8080", "https://evil.example", "null", "http://localhost:47436"}) {
    auto preflight = request(service.port(), "OPTIONS", "/api/sync", "",
                             {{"Origin", origin}, {"Access-Control-Request-Method", "POST"}});
    EXPECT_EQ(preflight.status, 403) << origin;
    EXPECT_EQ(preflight.header("Access-Control-Allow-Origin"), "");
    // A page of that origin cannot read the answer, and nothing is done on its behalf either.
    auto sync = request(service.port(), "POST", "/api/sync",
                        json{{"app", "zv"}, {"changes", {change("zv_k", origin, 99)}}}.dump(),
                        {{"Origin", origin},
                         {"Content-Type", "application/json"},
                         {"Authorization", "Bearer " + token}});
    EXPECT_EQ(sync.status, 403) << origin;
    EXPECT_EQ(sync.header("Access-Control-Allow-Origin"), "");
  }
  EXPECT_EQ(rowsOf(email), rows);
}

TEST(HttpEdges, GarbageAndOversizedRequestsAreRefusedAndTheServiceKeepsAnswering) {
  ServiceProcess service(testOptions());
  const auto token = signUp(service.port(), uniqueEmail("cop"));
  const std::string nested(30000, '[');
  // The first string needs its length of 16 (four bytes, a space, seven letters, CRLF CRLF)
  // because it starts with a NUL; built from the pointer alone it would be empty.
  const std::string raw[] = {
      std::string("\x00\x01\x02\xff garbage\r\n\r\n", 16),
      "GET / HTTP/9.9\r\n\r\n",
      "POST /api/sync HTTP/1.1\r\nContent-Length: -5\r\n\r\n",
      "POST /api/sync HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
      "POST /api/sync HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n",
      "POST /api/sync HTTP/1.1\r\nContent-Length: 100000000\r\n\r\nabc",
      "POST /api/sync HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc",  // the client gives up halfway
  };
  for (const auto& bytes : raw) {
    rawExchange(service.port(), bytes);
    // After each raw exchange an ordinary sync must still get 200.
    ASSERT_EQ(post(service.port(), "/api/sync", {{"app", "zv"}}, token).status, 200)
        << "after " << bytes.substr(0, 40);
  }

  struct Case {
    std::string body;
    int status;
    std::string errorContains;
  } cases[] = {
      {"", 400, "JSON"},
      {"\xff\xfe{}", 400, "JSON"},
      {"{\"app\":\"zv\",\"changes\":[{\"k\":\"zv_a\",\"v\":\"\xc3\x28\",\"t\":1}]}", 400,
       "JSON"},  // bad UTF-8
      {nested, 400, "JSON"},
      {nested + std::string(30000, ']'), 400, "JSON"},
      {"{\"app\":\"zv\",\"changes\":[{\"k\":\"zv_a\",\"v\":\"" + std::string(70000, 'x') +
           "\",\"t\":1}]}",
       413, "büyük"},
  };
  for (const auto& c : cases) {
    auto answer =
        request(service.port(), "POST", "/api/sync", c.body,
                {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}});
    EXPECT_EQ(answer.status, c.status) << c.body.substr(0, 40);
    EXPECT_NE(answer.json().value("error", "").find(c.errorContains), std::string::npos)
        << c.body.substr(0, 40) << " → " << answer.body.substr(0, 200);
    // The service must keep answering after each refused body.
    ASSERT_EQ(post(service.port(), "/api/sync", {{"app", "zv"}}, token).status, 200);
  }
  EXPECT_TRUE(service.running());
}

TEST(HttpEdges, HugeNestedBodiesWithAMadeUpTokenCostNeitherMemoryNorTheOthersTime) {
  using Clock = std::chrono::steady_clock;
  // The operator's default body limit of 16 MiB, and its eight request threads.
  ServiceProcess service({"--port=0", "--workers=8"});
  const auto token = signUp(service.port(), uniqueEmail("saldiri"));
  const auto baseline = service.peakMemoryBytes();

  // 16 MiB is 16,777,216 bytes; 64 less keeps the body under the limit, so it is read in full
  // rather than refused for size.
  const std::string nested((16u << 20) - 64, '[');
  // Counts the big requests still open; the sync loop runs while any remain.
  std::atomic<int> pending{8};
  std::vector<std::future<Answer>> attacks;
  for (int i = 0; i < 8; ++i)
    attacks.push_back(std::async(std::launch::async, [&] {
      auto answer =
          request(service.port(), "POST", "/api/sync", nested,
                  {{"Content-Type", "application/json"}, {"Authorization", "Bearer uydurma"}});
      --pending;
      return answer;
    }));
  // A device syncing now and then for as long as the attack lasts.
  double slowest = 0;
  int syncs = 0;
  // At least three syncs run even if the big requests end quickly.
  for (int i = 0; pending > 0 || i < 3; ++i) {
    const auto start = Clock::now();
    auto normal = post(service.port(), "/api/sync",
                       {{"app", "zv"}, {"changes", {change("zv_k", "v", 1 + i)}}}, token);
    slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    ++syncs;
    EXPECT_EQ(normal.status, 200) << normal.body;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(slowest, 3.0);
  for (auto& attack : attacks) {
    auto answer = attack.get();
    // A made-up token gets 401 with an error mentioning "Oturum", whatever the body holds.
    EXPECT_EQ(answer.status, 401) << answer.body.substr(0, 200);
    EXPECT_NE(answer.json().value("error", "").find("Oturum"), std::string::npos);
  }
  const auto peak = service.peakMemoryBytes();
  // Eight bodies of 16 MiB are read whole; nothing of them is built any further.
  EXPECT_LT(peak - baseline, std::size_t{400} << 20) << "peak " << (peak >> 20) << " MiB";
  // Printed for the record only; nothing is asserted on it.
  std::cout << "slowest of " << syncs << " syncs during the attack: " << slowest * 1000
            << " ms; service peak "
            << (peak >> 20) << " MiB (" << (baseline >> 20) << " MiB before)" << std::endl;

  // With a valid token the nesting is refused before it is built.
  auto deep = request(service.port(), "POST", "/api/sync", nested,
                      {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}});
  // With a valid token the same body is refused as bad JSON, still within the memory bound below.
  EXPECT_EQ(deep.status, 400);
  EXPECT_LT(service.peakMemoryBytes() - baseline, std::size_t{400} << 20);
}

TEST(HttpEdges, OnlyTheSyncMayCarryALargeBody) {
  ServiceProcess service(testOptions());  // --max-body=65536
  const auto token = signUp(service.port(), uniqueEmail("govde"));
  // About 9 KB of padding under an extra field, well under the 65,536-byte sync limit.
  const json padded = {{"email", uniqueEmail("govde")},
                       {"password", kPassword},
                       {"dolgu", std::string(9000, 'x')}};
  for (std::string path : {"/api/login", "/api/register", "/api/logout", "/api/delete-account"}) {
    auto answer = post(service.port(), path, padded, token);
    // Every path but the sync refuses this 9 KB body with 413 and an error mentioning "büyük".
    EXPECT_EQ(answer.status, 413) << path << ": " << answer.body;
    EXPECT_NE(answer.json().value("error", "").find("büyük"), std::string::npos) << path;
  }
  // Announced by chunks rather than a length, the same.
  auto chunked = rawExchange(service.port(),
                             "POST /api/login HTTP/1.1\r\nHost: x\r\n"
                             "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
                             "4000\r\n" + std::string(0x4000, ' ') + "\r\n0\r\n\r\n");
  // rfind at position 0 checks that the answer begins with this status line.
  EXPECT_EQ(chunked.rfind("HTTP/1.1 413", 0), 0u) << chunked.substr(0, 80);
  // The sync keeps its own limit, and the account is still there.
  json changes = json::array();
  for (int i = 0; i < 3; ++i)
    changes.push_back(change("zv_k" + std::to_string(i), std::string(3000, 'y'), 1));
  auto sync = post(service.port(), "/api/sync", {{"app", "zv"}, {"changes", changes}}, token);
  EXPECT_EQ(sync.status, 200) << sync.body;
}

TEST(HttpEdges, OutOfDescriptorsTheServiceNeitherSpinsNorStopsAnswering) {
  ProcessSetup setup = testSetup();
  // A limit of 64 descriptors, well under the 120 connections opened below.
  setup.descriptors = 64;
  ServiceProcess service(testOptions({"--workers=2"}), setup);
  const auto token = signUp(service.port(), uniqueEmail("tutucu"));

  // Connections that never send a request, more than the process has descriptors for.
  std::vector<int> idle;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(service.port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // 120 connections, nearly twice what the process may hold open.
  for (int i = 0; i < 120; ++i) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    idle.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // After half a second to settle, CPU time is measured over two idle seconds; 0.4 s is 20% of one
  // core, so the service must not spin retrying accepts.
  const double before = service.cpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const double used = service.cpuSeconds() - before;
  EXPECT_LT(used, 0.4) << "CPU seconds in two idle seconds";

  const auto start = std::chrono::steady_clock::now();
  auto sync = post(service.port(), "/api/sync", {{"app", "zv"}}, token);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(sync.status, 200);
  // Despite the held connections, a sync must be served within three seconds.
  EXPECT_LT(seconds, 3.0);
  for (int fd : idle) close(fd);
}

TEST(HttpEdges, DataFilesOfTheFolderAndNothingElse) {
  namespace fs = std::filesystem;
  // The process id keeps the folder apart from other runs.
  const fs::path root = fs::temp_directory_path() / ("kfs-data-" + std::to_string(getpid()));
  fs::create_directories(root / "data");
  const std::string meb = R"({"yil":"2027-2028","versiyon":5})";
  std::ofstream(root / "data" / "meb-guncel.json") << meb;
  std::ofstream(root / "data" / "mevzuat.json") << R"({"versiyon":"2027-01-01","maddeler":[]})";
  // One file outside the data folder and one hidden file inside it; both hold "gizli", which no
  // answer may contain.
  std::ofstream(root / "secret.json") << "gizli";
  std::ofstream(root / "data" / ".hidden") << "gizli";

  ServiceProcess service(testOptions({"--data=" + (root / "data").string()}));
  // A data file gets the Allow-Origin header for an allowed origin too.
  auto file = request(service.port(), "GET", "/data/meb-guncel.json", "",
                      {{"Origin", "http://127.0.0.1:47432"}});
  EXPECT_EQ(file.status, 200);
  EXPECT_EQ(file.body, meb);
  EXPECT_EQ(file.header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(file.header("Access-Control-Allow-Origin"), "http://127.0.0.1:47432");
  // A query string does not stop the file from being found.
  EXPECT_EQ(request(service.port(), "GET", "/data/mevzuat.json?t=1").json()["versiyon"],
            "2027-01-01");

  // The page fetches with cache mode "no-cache": an unchanged file answers 304 without a body.
  auto again = request(service.port(), "GET", "/data/meb-guncel.json", "",
                       {{"If-None-Match", file.header("ETag")}});
  // Sending back the ETag of the first answer gets 304 and an empty body.
  EXPECT_EQ(again.status, 304);
  EXPECT_EQ(again.body, "");
  auto head = request(service.port(), "HEAD", "/data/meb-guncel.json");
  EXPECT_EQ(head.status, 200);
  // HEAD reports the file's length without sending it.
  EXPECT_EQ(head.header("Content-Length"), std::to_string(meb.size()));

  for (std::string target :
       {"/data/../secret.json", "/data/%2e%2e/secret.json", "/data/.hidden", "/data/yok.json",
        "/data/", "/data/sub/x.json", "/", "/index.html", "/yukle.html", "/api/", "/api/sync/x"}) {
    auto answer = request(service.port(), "GET", target);
    EXPECT_EQ(answer.status, 404) << target;
    EXPECT_EQ(answer.body.find("gizli"), std::string::npos) << target;
  }
  // A known path with the wrong method gets 405 rather than 404.
  EXPECT_EQ(request(service.port(), "POST", "/data/meb-guncel.json", "{}").status, 405);
  EXPECT_EQ(request(service.port(), "GET", "/api/sync").status, 405);
  fs::remove_all(root);
}

}  // namespace
}  // namespace kfs::test
