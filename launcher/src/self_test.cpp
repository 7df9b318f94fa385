/*
 * Runs the packaged executable's self-test and prints one verdict line per check. First it checks
 * the embedded file tree against the list written by the page build and makes sure no sibling
 * program's start file is embedded. Then it starts the real server on a free port and fetches its
 * answers over loopback HTTP: ping, the root page, the service worker, the start page, the package
 * record and every asset the carried index page names. A Checker writes each ✓/✗ line and counts
 * failures. The exit code is 0 only when the count stays zero. serveOnly runs the same router on
 * the first port of kPorts that it can bind.
 */
#include "self_test.h"

#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>

#include "constants.h"
#include "file_source.h"
#include "http.h"
#include "http_client.h"
#include "page_assets.h"
#include "platform/platform.h"
#include "router.h"

namespace kfn {

using namespace std::chrono_literals;

namespace {

// The page build writes the list of files a carried page must hold (its index, the bundles and
// style sheets it names, the root scripts the package record requires), one per line.
constexpr std::string_view kCarriedList = "tasinacaklar.txt";

// Start files of the sibling programs: a build that carries them is the wrong package.
constexpr std::array<std::string_view, 3> kMustNotBeEmbedded = {
    "zv/index.html", "nbt/index.html", "Cizelgeci/manifest.json"};

// Generous but finite: a hung server must not hang an installation script.
constexpr auto kFetchDeadline = 60s;

// Turns each check into one output line and keeps a running failure count that decides the exit
// code at the end.
class Checker {
 public:
  explicit Checker(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  // Returns the outcome itself, so a caller can skip checks that only make sense when this one
  // passed, as the carried-list block does.
  bool check(bool passed, std::string_view label) {
    write_(std::string(passed ? "✓" : "✗") + " " + std::string(label) + "\n");
    if (!passed) ++failures_;
    return passed;
  }
  int failures() const { return failures_; }

 private:
  std::function<void(std::string_view)> write_;
  int failures_ = 0;
};

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Reads the whole file by asking head() for exactly its size; the size is narrowed to size_t for
// that call.
std::string contents(const FileData& file) { return file.head(static_cast<std::size_t>(file.size)); }

}  // namespace

int runSelfTest() {
  const std::string data = dataDir();
  // The data folder is captured by value, so chooseSource runs only when the last line asks for
  // the source name, after every check.
  return runSelfTest({embeddedWww(), makeRouter(), [data] { return chooseSource(data).name; },
                      [](std::string_view text) { platform::writeStandardOutput(text); }});
}

int runSelfTest(SelfTestSetup setup) {
  Checker checker(setup.write);
  const FileTree& embedded = setup.packaged;
  const auto carried = embedded.read(kCarriedList);
  // The per-file checks run only when the list itself is embedded; a missing list costs one
  // failure, not a failure for every file.
  if (checker.check(carried.has_value(), "gömülü " + std::string(kCarriedList))) {
    const std::string list = contents(*carried);
    std::string_view rest = list;
    int listed = 0;
    // Splits on '\n' without copying the list. A last line with no newline is still read, because
    // find gives npos and rest becomes empty. Blank lines are skipped and not counted.
    while (!rest.empty()) {
      const auto end = rest.find('\n');
      const std::string name(rest.substr(0, end));
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
      if (name.empty()) continue;
      ++listed;
      checker.check(embedded.kind(name) == FileTree::Kind::file, "gömülü " + name);
    }
    // Without this, an empty or all-blank list would pass with no file checked at all.
    checker.check(listed > 0, "taşınacak dosyaların listesi dolu");
  }
  // Each start file of a sibling program must be missing, not merely absent as a plain file.
  for (auto path : kMustNotBeEmbedded)
    checker.check(embedded.kind(path) == FileTree::Kind::missing,
                  "gömülü değil " + std::string(path));

  HttpServer server(std::move(setup.router));
  // Asks for port 0 and reads the bound port back from server.port(); if binding fails, nothing
  // below can be fetched, so the test stops with 1.
  if (!server.listen(0)) {
    checker.check(false, "dinleme");
    return 1;
  }
  server.start();
  const unsigned short port = server.port();
  // Every request shares the same finite deadline, so a server that never answers ends in a failed
  // check rather than a hung run.
  auto fetch = [port](std::string_view path) { return httpGet(port, path, kFetchDeadline, SIZE_MAX); };
  const std::string version(kVersion), name(kProgramName);

  auto ping = fetch(kPingPath);
  checker.check(ping.status == 200 && ping.body == kPingReply, "ping " + ping.body);

  auto page = fetch("/");
  checker.check(page.status == 200 && contains(page.body, "<title>" + name + "</title>") &&
                    contains(page.body, "v" + version + "</small>") &&
                    contains(page.body, "Pergelim"),
                "/ " + std::to_string(page.status) + " (" + name + " " + version + ")");
  // A negative check: the root page must not contain these fixed version and name strings, so a
  // page from another build fails even if it also holds the expected ones.
  checker.check(page.status == 200 && !contains(page.body, "v1.12.0</small>") &&
                    !contains(page.body, "Zilkutusu 1.0"),
                "başlık ZV/paket değil");

  auto worker = fetch("/sw.js");
  checker.check(worker.status == 200 && contains(worker.body, "caches.delete"), "sw temizleyici");

  auto start = fetch(kStartPagePath);
  checker.check(start.status == 200 && contains(start.body, "Pergelim – Yükleniyor") &&
                    contains(start.body, "index.html") &&
                    contains(start.body, "<title>" + name + "</title>"),
                std::string(kStartPagePath) + " " + std::to_string(start.status));

  auto record = fetch("/paket.js");
  checker.check(record.status == 200 && contains(record.body, "\"ad\": \"" + name + "\"") &&
                    contains(record.body, "\"surum\": \"" + version + "\"") &&
                    contains(record.body, "\"tur\": \"" + std::string(kEdition) + "\""),
                "/paket.js " + std::to_string(record.status));

  // Passes when checkPackage returns a value for the working folder.
  checker.check(checkPackage(".").has_value(), "güncelleme denetimi yanlış klasörü reddeder");

  // Every script and stylesheet the carried page names must be carried and served: the page's
  // own list, wherever its files move.
  auto index = embedded.read("index.html");
  // With no embedded index.html, pageAssets gets an empty string. Each asset must be both embedded
  // as a file and answered with 200.
  for (const auto& asset : pageAssets(index ? contents(*index) : std::string())) {
    auto answer = fetch("/" + asset.path);
    checker.check(embedded.kind(asset.path) == FileTree::Kind::file && answer.status == 200,
                  (asset.script ? "betik " : "stil ") + asset.path);
  }

  // The source line is written whatever the outcome, just before the verdict line.
  setup.write("kaynak: " + setup.sourceName() + "\n");
  if (checker.failures() == 0) {
    setup.write("TAMAM\n");
    return 0;
  }
  setup.write("HATA: " + std::to_string(checker.failures()) + "\n");
  return 1;
}

void serveOnly() {
  // Ports are tried in order, and a fresh router is built for each attempt because the server
  // takes it by move. If no port binds, the function returns without any output.
  for (unsigned short port : kPorts) {
    HttpServer server(makeRouter());
    if (!server.listen(port)) continue;
    platform::writeStandardOutput("http://" + std::string(kLoopbackHost) + ":" +
                                  std::to_string(port) + "/\n");
    // run() blocks, so return is reached only once the server stops.
    server.run();
    return;
  }
}

}  // namespace kfn
