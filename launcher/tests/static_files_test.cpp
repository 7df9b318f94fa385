/*
 * Tests the static file layer directly, with no server or router involved. It covers decodePath
 * and cleanPath on request paths, contentTypeFor, and httpDate with parseHttpDate. It then runs
 * serveStatic over an EmbeddedTree built from byte arrays and over a DiskTree in a TestFolder.
 * serveStatic receives the request, the decoded path and the query string separately, so the
 * fixture splits off the query before decoding. The tests fix folders, index pages and redirects,
 * folder listings, HEAD, byte ranges, conditional requests on tags and file times, and the choice
 * of a gzip-coded copy.
 */
#include <gtest/gtest.h>

#include "static_files.h"
#include "test_folder.h"

namespace kfn {

using testing::TestFolder;

// decodePath fails on incomplete or non-hex escapes. cleanPath collapses repeated slashes,
// resolves . and .., drops a trailing slash and adds a missing leading one, and .. never climbs
// above the root. Slashes decoded from %2f are cleaned like real ones.
TEST(RequestPaths, DecodedAndCleaned) {
  struct Case {
    const char* raw;
    const char* clean;
  };
  const Case cases[] = {
      {"/", "/"},
      {"/lib/pdfjs/pdf.min.mjs", "/lib/pdfjs/pdf.min.mjs"},
      {"//lib///yerel.json", "/lib/yerel.json"},
      {"/a/./b/../c/", "/a/c"},
      {"/../../etc/passwd", "/etc/passwd"},
      {"/%2e%2e/%2E%2E/secret", "/secret"},
      {"/..%2f..%2fsecret", "/secret"},
      {"/a%20b.txt", "/a b.txt"},
      {"/%C3%BCst.js", "/üst.js"},
      {"lib/x", "/lib/x"},
  };
  for (const auto& c : cases) {
    auto decoded = decodePath(c.raw);
    ASSERT_TRUE(decoded) << c.raw;
    EXPECT_EQ(cleanPath(*decoded), c.clean) << c.raw;
  }
  for (const char* bad : {"/%", "/%2", "/%zz", "/a%g0"}) EXPECT_FALSE(decodePath(bad)) << bad;
}

// A known extension decides, in any case, and only the last one counts, so .json.gz is gzip.
// Without a known extension the content decides: a doctype after leading spaces gives HTML, a PDF
// signature gives PDF, readable UTF-8 gives plain text, and other bytes give octet-stream.
TEST(ContentTypes, ByExtensionThenByContent) {
  struct Case {
    const char* name;
    const char* content;
    const char* type;
  };
  const Case cases[] = {
      {"index.html", "", "text/html; charset=utf-8"},
      {"paket.js", "", "text/javascript; charset=utf-8"},
      {"lib/pdfjs/pdf.worker.min.mjs", "", "text/javascript; charset=utf-8"},
      {"lib/yerel.json", "", "application/json"},
      {"icon-192.png", "", "image/png"},
      {"ICON.PNG", "", "image/png"},
      {"manifest.webmanifest", "", "application/manifest+json"},
      {"OKU.txt", "", "text/plain; charset=utf-8"},
      {"OLCME-KUTUPHANESI-KURULUM.md", "", "text/markdown; charset=utf-8"},
      {"olcme-kitaplar.json.gz", "", "application/gzip"},
      {"noext", "  <!DOCTYPE html><p>", "text/html; charset=utf-8"},
      {"noext", "%PDF-1.7", "application/pdf"},
      {"noext", "düz metin", "text/plain; charset=utf-8"},
      {"noext.bin", "\x01\x02\x03", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(contentTypeFor(c.name, c.content), c.type) << c.name;
}

// Formatting and parsing must round-trip on a fixed instant and on a leap day.
TEST(HttpDates, FormatAndParseRoundTrip) {
  using namespace std::chrono;
  const auto known = system_clock::time_point(seconds(784111777));
  EXPECT_EQ(httpDate(known), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), known);
  const auto leap = system_clock::time_point(seconds(1709164800));  // 2024-02-29
  EXPECT_EQ(httpDate(leap), "Thu, 29 Feb 2024 00:00:00 GMT");
  EXPECT_EQ(parseHttpDate(httpDate(leap)), leap);
  // The obsolete forms HTTP still asks recipients to accept.
  EXPECT_EQ(parseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), known);
  EXPECT_EQ(parseHttpDate("Sun Nov  6 08:49:37 1994"), known);
  EXPECT_EQ(parseHttpDate("Thursday, 29-Feb-24 00:00:00 GMT"), leap);
  EXPECT_EQ(parseHttpDate("Thu Feb 29 00:00:00 2024"), leap);
  // Rejected are empty input, any zone but GMT, an unknown month, a bad day, wrong separators in
  // the dashed form, a two-digit year or a single space before a one-digit day in the asctime
  // form, and dashes in the time.
  for (const char* bad : {"", "Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 06 Foo 1994 08:49:37 GMT",
                          "Sun, 6x Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 UTC",
                          "Sunday, 06/Nov/94 08:49:37 GMT", "Sun Nov  6 08:49:37 94",
                          "Sun Nov 6 08:49:37 1994", "Sun Nov  6 08-49-37 1994"})
    EXPECT_FALSE(parseHttpDate(bad)) << bad;
}

// Each array ends with a NUL, so the entries below give explicit lengths, 24 and 10, that leave it
// out.
static const unsigned char kPage[] = "<title>Kuzeyfeni</title>";
static const unsigned char kDigits[] = "0123456789";
static const unsigned char kRisky[] = "x";

class StaticFiles : public ::testing::Test {
 protected:
  // Each entry holds a path, its bytes, their length and a quoted tag. docs has an index page and
  // lib has none, and one name holds HTML-special characters for the listing test.
  EmbeddedTree tree{{{"index.html", kPage, 24, "\"p\""},
                     {"digits.txt", kDigits, 10, "\"d1\""},
                     {"lib/pdfjs/pdf.min.mjs", kDigits, 10, "\"m\""},
                     {"lib/a<b>&\"c.js", kRisky, 1, "\"r\""},
                     {"docs/readme.md", kRisky, 1, "\"x\""},
                     {"docs/index.html", kPage, 24, "\"q\""}}};

  Response get(std::string_view path, std::vector<std::pair<std::string, std::string>> headers = {},
               std::string method = "GET") {
    Request request{std::move(method), std::string(path), std::move(headers)};
    // The query is cut off before decoding because serveStatic takes it separately.
    auto question = path.find('?');
    std::string raw(path.substr(0, question));
    std::string_view query = question == std::string_view::npos ? "" : path.substr(question + 1);
    // The result of decodePath is used unchecked, so every path a test passes must have valid
    // escapes.
    return serveStatic(tree, request, *decodePath(raw), query);
  }
};

// Index pages are served at their folder, and a request for index.html itself redirects to ./. A
// folder without its trailing slash, or a file with one, redirects relatively and keeps the query.
// When cleaning changed the path through dots or doubled slashes, the location is absolute and
// already clean. A file followed by more segments gives 404.
TEST_F(StaticFiles, FoldersIndexPagesAndRedirects) {
  struct Case {
    const char* path;
    int status;
    const char* location;  // for redirects
    const char* body;      // start of the body otherwise
  };
  const Case cases[] = {
      {"/", 200, nullptr, "<title>Kuzeyfeni</title>"},
      {"/index.html", 301, "./", nullptr},
      {"/docs/index.html?a=1", 301, "./?a=1", nullptr},
      {"/docs", 301, "docs/", nullptr},
      {"/lib/pdfjs?v=2", 301, "pdfjs/?v=2", nullptr},
      {"/docs/", 200, nullptr, "<title>Kuzeyfeni</title>"},
      {"/digits.txt/", 301, "../digits.txt", nullptr},
      // A relative location would resolve against the uncleaned path: these point absolutely.
      {"/lib/pdfjs/..", 301, "/lib/", nullptr},
      {"/docs/../lib", 301, "/lib/", nullptr},
      {"/lib//pdfjs?v=2", 301, "/lib/pdfjs/?v=2", nullptr},
      {"/./lib/./pdfjs", 301, "/lib/pdfjs/", nullptr},
      {"/lib/pdfjs/../../digits.txt/", 301, "/digits.txt", nullptr},
      {"/lib/..", 301, "/", nullptr},
      {"/missing.js", 404, nullptr, "404 page not found"},
      {"/digits.txt/x", 404, nullptr, "404 page not found"},
  };
  for (const auto& c : cases) {
    Response r = get(c.path);
    EXPECT_EQ(r.status, c.status) << c.path;
    if (c.location) {
      EXPECT_EQ(r.header("Location"), c.location) << c.path;
    }
    if (c.body) {
      EXPECT_EQ(r.body.substr(0, std::string_view(c.body).size()), c.body) << c.path;
    }
  }
}

// lib has no index.html, so it is listed. Subfolders link with a trailing slash, and names are
// HTML-escaped, with the double quote as &#34;, so no raw tag from a name reaches the page.
TEST_F(StaticFiles, FolderWithoutIndexIsListedWithNamesEscaped) {
  Response r = get("/lib/");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(r.body.find("<a href=\"./pdfjs/\">pdfjs/</a>"), std::string_view::npos) << r.body;
  EXPECT_NE(r.body.find("a&lt;b&gt;&amp;&#34;c.js</a>"), std::string_view::npos) << r.body;
  EXPECT_EQ(r.body.find("<b>"), std::string_view::npos);
}

// HEAD gets the headers a full GET would carry, with the length of the 10-byte file.
TEST_F(StaticFiles, HeadCarriesTheLengthOfTheFullAnswer) {
  Response r = get("/digits.txt", {}, "HEAD");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("Content-Length"), "10");
  EXPECT_EQ(r.header("Accept-Ranges"), "bytes");
  EXPECT_EQ(r.header("Content-Type"), "text/plain; charset=utf-8");
}

TEST_F(StaticFiles, ByteRanges) {
  struct Case {
    const char* range;
    int status;
    const char* body;
    const char* contentRange;
  };
  const Case cases[] = {
      {"bytes=0-3", 206, "0123", "bytes 0-3/10"},
      {"Bytes=0-0", 206, "0", "bytes 0-0/10"},
      {"BYTES=8-", 206, "89", "bytes 8-9/10"},
      {"bytes=7-", 206, "789", "bytes 7-9/10"},
      {"bytes=-2", 206, "89", "bytes 8-9/10"},
      {"bytes=-20", 206, "0123456789", "bytes 0-9/10"},
      {"bytes=5-100", 206, "56789", "bytes 5-9/10"},
      {"bytes=10-", 416, nullptr, "bytes */10"},
      {"bytes=-0", 416, nullptr, "bytes */10"},
      {"bytes=0-1,4-5", 200, "0123456789", ""},  // several ranges: the whole file
      {"bytes=5-2", 200, "0123456789", ""},
      {"items=0-1", 200, "0123456789", ""},
      {"bytes=a-b", 200, "0123456789", ""},
  };
  for (const auto& c : cases) {
    Response r = get("/digits.txt", {{"Range", c.range}});
    EXPECT_EQ(r.status, c.status) << c.range;
    if (c.body) {
      EXPECT_EQ(r.body, c.body) << c.range;
      // Whatever part is sent, its length header matches its bytes.
      EXPECT_EQ(r.header("Content-Length"), std::to_string(r.body.size())) << c.range;
    }
    EXPECT_EQ(r.header("Content-Range"), c.contentRange) << c.range;
  }
}

TEST_F(StaticFiles, ConditionalRequestsOnTheEntityTag) {
  // If-None-Match compares weakly and accepts a list, so W/"d1" among other tags counts as a
  // match.
  Response notModified = get("/digits.txt", {{"If-None-Match", "\"x\", W/\"d1\""}});
  EXPECT_EQ(notModified.status, 304);
  EXPECT_TRUE(notModified.body.empty());
  EXPECT_EQ(notModified.header("Content-Length"), "");  // a 304 carries no length
  EXPECT_EQ(notModified.header("ETag"), "\"d1\"");

  EXPECT_EQ(get("/digits.txt", {{"If-None-Match", "\"old\""}}).status, 200);
  // * matches any file that exists.
  EXPECT_EQ(get("/digits.txt", {{"If-None-Match", "*"}}).status, 304);
  // A POST whose tag matches gets 412, not 304.
  EXPECT_EQ(get("/digits.txt", {{"If-None-Match", "\"d1\""}}, "POST").status, 412);
  EXPECT_EQ(get("/digits.txt", {{"If-Match", "\"old\""}}).status, 412);
  EXPECT_EQ(get("/digits.txt", {{"If-Match", "\"d1\""}}).status, 200);
  // A range is honoured only while the tag still matches.
  EXPECT_EQ(get("/digits.txt", {{"Range", "bytes=0-0"}, {"If-Range", "\"d1\""}}).status, 206);
  EXPECT_EQ(get("/digits.txt", {{"Range", "bytes=0-0"}, {"If-Range", "\"old\""}}).status, 200);
  // Embedded files have no time, so a date alone never answers 304.
  EXPECT_EQ(get("/digits.txt", {{"If-Modified-Since", "Fri, 01 Jan 2100 00:00:00 GMT"}}).status, 200);
}

// On disk the file's modification time supplies Last-Modified, so dates decide here.
// If-Modified-Since at that time gives 304, an earlier date gives 200, and If-Unmodified-Since
// before it gives 412.
TEST(StaticDiskFiles, ConditionalRequestsOnTheFileTime) {
  TestFolder folder;
  folder.write("OKU.txt", "sürüm notları");
  DiskTree tree(folder.utf8());
  auto get = [&](std::vector<std::pair<std::string, std::string>> headers) {
    Request request{"GET", "/OKU.txt", std::move(headers)};
    return serveStatic(tree, request, "/OKU.txt", "");
  };
  Response first = get({});
  ASSERT_EQ(first.status, 200);
  const std::string modified(first.header("Last-Modified"));
  ASSERT_FALSE(modified.empty());
  EXPECT_EQ(testing::bodyOf(first), "sürüm notları");

  EXPECT_EQ(get({{"If-Modified-Since", modified}}).status, 304);
  EXPECT_EQ(get({{"If-Modified-Since", "Thu, 01 Jan 1970 00:00:00 GMT"}}).status, 200);
  EXPECT_EQ(get({{"If-Unmodified-Since", "Thu, 01 Jan 1970 00:00:00 GMT"}}).status, 412);
  // If-None-Match takes precedence over the date.
  EXPECT_EQ(get({{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}}).status, 200);
  // If-Range also accepts the Last-Modified date; an earlier date makes the range be ignored.
  EXPECT_EQ(get({{"Range", "bytes=0-1"}, {"If-Range", modified}}).status, 206);
  EXPECT_EQ(get({{"Range", "bytes=0-1"}, {"If-Range", "Thu, 01 Jan 1970 00:00:00 GMT"}}).status, 200);
}

}  // namespace kfn

namespace kfn {

// An embedded text file with its gzip-coded copy: a browser that takes gzip gets the copy under
// its own entity tag; anything else (no gzip, q=0, a range) gets the file itself.
TEST(StaticFilesGzip, CodedCopyOnlyForClientsThatTakeIt) {
  static const unsigned char kText[] = "abcdefghij";
  static const unsigned char kCoded[] = "GZ";
  // app.js carries a 2-byte coded copy after its tag; plain.js has none, so it never gets
  // Content-Encoding or Vary.
  EmbeddedTree tree{{{"app.js", kText, 10, "\"t\"", kCoded, 2}, {"plain.js", kText, 10, "\"p\""}}};
  auto get = [&](std::string path, std::vector<std::pair<std::string, std::string>> headers) {
    Request request{"GET", path, std::move(headers)};
    return serveStatic(tree, request, path, "");
  };
  struct Case {
    const char* path;
    const char* acceptEncoding;
    const char* range;
    bool coded;
  };
  // gzip is taken by name in any case, or through *, at any nonzero q; a q of zero, however many
  // zeros it is written with, refuses it. A range request always gets the plain file.
  const Case cases[] = {
      {"/app.js", "gzip, deflate, br", "", true},
      {"/app.js", "br;q=1.0, GZIP;q=0.5", "", true},
      {"/app.js", "*", "", true},
      {"/app.js", "", "", false},
      {"/app.js", "gzip;q=0", "", false},
      {"/app.js", "gzip; q=0.000, br", "", false},
      {"/app.js", "deflate, br", "", false},
      {"/app.js", "gzip", "bytes=0-1", false},
      {"/plain.js", "gzip", "", false},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> headers;
    // An empty string means the header is left out.
    if (*c.acceptEncoding) headers.emplace_back("Accept-Encoding", c.acceptEncoding);
    if (*c.range) headers.emplace_back("Range", c.range);
    auto r = get(c.path, headers);
    const std::string label = std::string(c.path) + " / " + c.acceptEncoding + " / " + c.range;
    EXPECT_EQ(r.header("Content-Encoding"), c.coded ? "gzip" : "") << label;
    EXPECT_EQ(r.body, c.coded ? "GZ" : *c.range ? "ab" : "abcdefghij") << label;
    EXPECT_EQ(r.header("Content-Length"), c.coded ? "2" : *c.range ? "2" : "10") << label;
    // Every answer for app.js carries Vary, coded or not, because which body it gets depends on
    // Accept-Encoding.
    EXPECT_EQ(r.header("Vary"), std::string(c.path) == "/app.js" ? "Accept-Encoding" : "") << label;
    // The coded copy's tag is the file's tag with -gz added inside the quotes.
    EXPECT_EQ(r.header("ETag"), c.coded ? "\"t-gz\"" : std::string(c.path) == "/app.js" ? "\"t\"" : "\"p\"") << label;
  }
  // Each coding revalidates against its own tag.
  EXPECT_EQ(get("/app.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", "\"t-gz\""}}).status, 304);
  // The plain tag does not match the coded answer, so the file is sent again with 200.
  EXPECT_EQ(get("/app.js", {{"Accept-Encoding", "gzip"}, {"If-None-Match", "\"t\""}}).status, 200);
  // Without gzip the plain tag revalidates the plain file.
  EXPECT_EQ(get("/app.js", {{"If-None-Match", "\"t\""}}).status, 304);
}

}  // namespace kfn
