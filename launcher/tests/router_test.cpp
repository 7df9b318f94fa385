/*
 * Tests Router::handle on requests built in memory, against a data folder the fixture writes. Each
 * router takes its source from a lambda that calls chooseSource on that folder. Later requests see
 * what the folder holds then, so rewriting surum.txt partway through a test switches between the
 * www folder and the embedded tree. The tests fix the ping answer, the cache-clearing worker
 * served for sw.js paths, the headers every answer carries, path containment inside the served
 * tree, Host checking and the refusal of malformed targets.
 */
#include <gtest/gtest.h>

#include "router.h"
#include "test_folder.h"

namespace kfn {

using testing::TestFolder;
using testing::bodyOf;

// Fixture in which get sends a request whose Host matches the server, and getWithHeaders lets a
// test leave out, repeat or change Host.
class RouterTest : public ::testing::Test {
 protected:
  // The data folder holds an update folder in force and, beside it, a file that no request may
  // ever reach.
  RouterTest() {
    // With 1.1.8 here the router serves the www folder; the update test shows that 1.1.7, the
    // version the ping reports, makes it fall back to the embedded tree.
    data.write("surum.txt", "1.1.8");
    data.write("www/index.html", "<title>Kuzeyfeni</title> güncel");
    data.write("www/paket.js", "\"tur\": \"tam\"");
    data.write("www/lib/yerel.json", "{}");
    // gizli.txt lies beside www, outside the served tree; its GİZLİ content is what the traversal
    // test looks for in every answer.
    data.write("gizli.txt", "GİZLİ");
    data.write("www/../surum-yedek.txt", "GİZLİ");
  }

  Response get(std::string target, std::string method = "GET") {
    // The last field carries the same port as the Host header, so the Host check passes; the Host
    // test shows that a different port there gets 421.
    return router.handle(Request{std::move(method), std::move(target), {{"Host", "127.0.0.1:47431"}}, 47431});
  }

  Response getWithHeaders(std::string target,
                          std::vector<std::pair<std::string, std::string>> headers) {
    return router.handle(Request{"GET", std::move(target), std::move(headers), 47431});
  }

  TestFolder data;
  // The lambda captures this and reads data each time it runs; data is declared first, so it is
  // built before the router.
  Router router{[this] { return chooseSource(data.utf8()); }};
};

// The ping answers any method with 200 and a fixed 15-byte body holding the embedded version, and
// unlike application answers it has no Cache-Control. Only the exact path matches, so a trailing
// slash falls through to the ordinary 404.
TEST_F(RouterTest, PingAnswersExactlyTheFifteenBytes) {
  for (const char* method : {"GET", "POST", "HEAD"}) {
    Response r = get("/__ok_ping", method);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "kuzeyfeni-1.1.7");
    EXPECT_EQ(r.header("Content-Length"), "15");
    EXPECT_EQ(r.header("Cache-Control"), "");
  }
  EXPECT_EQ(get("/__ok_ping/").status, 404);
  EXPECT_EQ(get("/__ok_ping/").body, "404 page not found");
}

// Any path whose last segment decodes to sw.js gets the built-in worker, whether such a file
// exists or not; %73 decodes to 's'. The worker must be 206 bytes in exactly two lines.
TEST_F(RouterTest, EveryPathEndingInSwJsGetsTheCacheCleaner) {
  for (const char* path : {"/sw.js", "/lib/sw.js", "/yok/klasor/sw.js?v=3", "/%73w.js"}) {
    Response r = get(path);
    EXPECT_EQ(r.status, 200) << path;
    EXPECT_EQ(r.body.size(), 206u) << path;
    EXPECT_EQ(r.header("Content-Type"), "text/javascript; charset=utf-8") << path;
    EXPECT_EQ(r.header("Cache-Control"), "no-store") << path;
  }
  const std::string_view worker = kCacheCleanerWorker;
  EXPECT_EQ(std::count(worker.begin(), worker.end(), '\n'), 2);
  EXPECT_EQ(worker.back(), '\n');
  // The worker takes over at once and deletes every cache, and it has no fetch handler, so it
  // never answers requests itself.
  for (const char* part : {"skipWaiting()", "caches.keys()", "caches.delete", "clients.claim()"})
    EXPECT_NE(worker.find(part), std::string_view::npos) << part;
  EXPECT_EQ(worker.find("fetch"), std::string_view::npos);
  // Only the exact name matches: sw.json is an ordinary missing file.
  EXPECT_EQ(get("/sw.json").status, 404);
}

// Every answer on the application path, including the redirect for /lib, the 404 and the 400 for
// the undecodable %zz, carries nosniff and no-store.
TEST_F(RouterTest, EveryApplicationAnswerForbidsSniffingAndStoring) {
  for (const char* path : {"/", "/index.html", "/lib", "/lib/", "/yok.js", "/sw.js", "/%zz"}) {
    Response r = get(path);
    EXPECT_EQ(r.header("X-Content-Type-Options"), "nosniff") << path << " " << r.status;
    EXPECT_EQ(r.header("Cache-Control"), "no-store") << path;
  }
}

TEST_F(RouterTest, ServesTheUpdateFolderWhileItIsInForce) {
  EXPECT_EQ(testing::bodyOf(get("/")), "<title>Kuzeyfeni</title> güncel");
  EXPECT_EQ(get("/xlsx.js").status, 404);  // no fallback to the embedded copy
  // Files from the update folder carry a Last-Modified taken from disk; the embedded copy checked
  // below has none.
  EXPECT_NE(get("/").header("Last-Modified"), "");
  // Writing 1.1.7 makes the next request fall back to the embedded tree, whose index page shows
  // that version.
  data.write("surum.txt", "1.1.7");
  Response embedded = get("/");
  EXPECT_NE(embedded.body, "<title>Kuzeyfeni</title> güncel");
  EXPECT_NE(embedded.body.find("v1.1.7</small>"), std::string_view::npos);
  EXPECT_EQ(embedded.header("Last-Modified"), "");
}

// Each target tries to leave the served tree through dot segments, encoded or backslash
// separators, drive letters, NUL bytes, an absolute-form URL or double encoding. Whatever error
// comes back, it must be neither 200 nor the GİZLİ content.
TEST_F(RouterTest, NothingOutsideTheTreeCanBeReached) {
  const char* attempts[] = {
      "/../gizli.txt",          "/..%2fgizli.txt",          "/%2e%2e/gizli.txt",
      "/%2E%2E%2Fgizli.txt",    "/lib/..%2f..%2fgizli.txt", "/..\\gizli.txt",
      "/%5c..%5cgizli.txt",     "/lib/..%5c..%5cgizli.txt", "//../gizli.txt",
      "/./.././gizli.txt",      "/C:/gizli.txt",            "/c:%5cgizli.txt",
      "/%00/../gizli.txt",      "/gizli.txt%00.html",       "/..%00/gizli.txt",
      "http://127.0.0.1/../gizli.txt", "/%252e%252e/gizli.txt", "/lib/../../surum-yedek.txt",
  };
  for (const char* attempt : attempts) {
    Response r = get(attempt);
    EXPECT_EQ(testing::bodyOf(r).find("GİZLİ"), std::string::npos) << attempt;
    EXPECT_NE(r.status, 200) << attempt;
  }
  // The embedded tree as well: with the update folder gone nothing changes.
  data.remove("surum.txt");
  // Without surum.txt chooseSource serves the embedded tree, and the same targets must fail there
  // too.
  for (const char* attempt : attempts) EXPECT_NE(get(attempt).status, 200) << attempt;
}

// A page of another site whose name now points at 127.0.0.1 sends that name as Host: it must read
// nothing here, the ping included.
TEST_F(RouterTest, OnlyRequestsNamingThisServerAreAnswered) {
  using Headers = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    Headers headers;
    const char* target;
    int status;
  };
  const Case cases[] = {
      {{{"Host", "127.0.0.1:47431"}}, "/", 200},
      {{{"Host", "localhost:47431"}}, "/", 200},
      {{{"Host", "LocalHost:47431"}}, "/", 200},
      {{{"Host", "127.0.0.1"}}, "/", 200},
      {{{"Host", "localhost"}}, "/", 200},
      {{{"Host", " localhost:47431 "}}, "/", 200},
      {{{"Host", "127.0.0.1:47431"}}, "http://localhost:47431/", 200},
      {{{"Host", "saldirgan.example:47431"}}, "/", 421},
      {{{"Host", "saldirgan.example"}}, "/__ok_ping", 421},
      {{{"Host", "127.0.0.1:47432"}}, "/", 421},
      {{{"Host", "127.0.0.1:"}}, "/", 421},
      {{{"Host", "127.0.0.1.example:47431"}}, "/", 421},
      {{{"Host", "localhost.:47431"}}, "/", 421},
      {{{"Host", "127.1:47431"}}, "/", 421},
      {{{"Host", "[::1]:47431"}}, "/", 421},
      {{{"Host", "127.0.0.1:47431"}}, "http://saldirgan.example/", 421},
      {{{"Host", "127.0.0.1:47431"}}, "ftp://127.0.0.1:47431/", 421},
      {{}, "/", 400},
      {{{"Host", ""}}, "/", 400},
      {{{"Host", "127.0.0.1:47431"}, {"host", "127.0.0.1:47431"}}, "/", 400},
      {{{"Host", "127.0.0.1:47431"}, {"Host", "saldirgan.example"}}, "/__ok_ping", 400},
  };
  for (const auto& c : cases) {
    Response r = getWithHeaders(c.target, c.headers);
    std::string hosts;
    // The Host values, bracketed, label a failed expectation.
    for (const auto& [name, value] : c.headers) hosts += "[" + value + "]";
    EXPECT_EQ(r.status, c.status) << c.target << " " << hosts;
    EXPECT_EQ(r.header("X-Content-Type-Options"), "nosniff") << hosts;
    // A refusal must leak neither the page title nor the ping body.
    if (c.status != 200) {
      EXPECT_EQ(bodyOf(r).find("Kuzeyfeni"), std::string::npos) << hosts;
      EXPECT_EQ(bodyOf(r).find("kuzeyfeni-"), std::string::npos) << hosts;
    }
  }
}

// The target must start with '/', and every percent escape must be complete and must not decode to
// a control character such as CR, LF or DEL.
TEST_F(RouterTest, MalformedTargetsAreRefused) {
  for (const char* target : {"*", "", "yukle.html", "/%", "/a%0d%0aSet-Cookie:x", "/%7f"})
    EXPECT_EQ(get(target).status, 400) << target;
}

}  // namespace kfn
