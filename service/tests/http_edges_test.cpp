// What a browser of another origin, a broken client or a curious visitor gets: CORS, garbage,
// oversized requests, and the data files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;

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
    ASSERT_EQ(post(service.port(), "/api/sync", {{"app", "zv"}}, token).status, 200);
  }
  EXPECT_TRUE(service.running());
}

TEST(HttpEdges, DataFilesOfTheFolderAndNothingElse) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("kfs-data-" + std::to_string(getpid()));
  fs::create_directories(root / "data");
  const std::string meb = R"({"yil":"2027-2028","versiyon":5})";
  std::ofstream(root / "data" / "meb-guncel.json") << meb;
  std::ofstream(root / "data" / "mevzuat.json") << R"({"versiyon":"2027-01-01","maddeler":[]})";
  std::ofstream(root / "secret.json") << "gizli";
  std::ofstream(root / "data" / ".hidden") << "gizli";

  ServiceProcess service(testOptions({"--data=" + (root / "data").string()}));
  auto file = request(service.port(), "GET", "/data/meb-guncel.json", "",
                      {{"Origin", "http://127.0.0.1:47432"}});
  EXPECT_EQ(file.status, 200);
  EXPECT_EQ(file.body, meb);
  EXPECT_EQ(file.header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(file.header("Access-Control-Allow-Origin"), "http://127.0.0.1:47432");
  EXPECT_EQ(request(service.port(), "GET", "/data/mevzuat.json?t=1").json()["versiyon"],
            "2027-01-01");

  // The page fetches with cache mode "no-cache": an unchanged file answers 304 without a body.
  auto again = request(service.port(), "GET", "/data/meb-guncel.json", "",
                       {{"If-None-Match", file.header("ETag")}});
  EXPECT_EQ(again.status, 304);
  EXPECT_EQ(again.body, "");
  auto head = request(service.port(), "HEAD", "/data/meb-guncel.json");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.header("Content-Length"), std::to_string(meb.size()));

  for (std::string target :
       {"/data/../secret.json", "/data/%2e%2e/secret.json", "/data/.hidden", "/data/yok.json",
        "/data/", "/data/sub/x.json", "/", "/index.html", "/yukle.html", "/api/", "/api/sync/x"}) {
    auto answer = request(service.port(), "GET", target);
    EXPECT_EQ(answer.status, 404) << target;
    EXPECT_EQ(answer.body.find("gizli"), std::string::npos) << target;
  }
  EXPECT_EQ(request(service.port(), "POST", "/data/meb-guncel.json", "{}").status, 405);
  EXPECT_EQ(request(service.port(), "GET", "/api/sync").status, 405);
  fs::remove_all(root);
}

}  // namespace
}  // namespace kfs::test
