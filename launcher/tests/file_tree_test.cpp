/*
 * Tests the file trees that serve pages. EmbeddedTree holds entries given in code and answers
 * kind, read and list over that index. DiskTree serves a folder on disk but refuses any path or
 * link that leads out of it. Other tests check that embeddedWww carries the built page folder byte
 * for byte, and that safeRelativePath accepts only plain relative parts. The link tests end by
 * going through serveStatic, and by racing a thread that swaps a served file for a link to
 * something outside the folder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "file_tree.h"
#include "page_assets.h"
#include "platform/platform.h"
#include "static_files.h"
#include "test_folder.h"

namespace kfn {

using testing::TestFolder;

// The sizes passed below (1, 2, 3) leave out each literal's closing NUL byte.
static const unsigned char kA[] = "a", kB[] = "bb", kC[] = "ccc";

static EmbeddedTree smallTree() {
  // Given out of order on purpose: the tree sorts its index.
  return EmbeddedTree({{"lib/pdfjs/pdf.min.mjs", kC, 3, "\"c\""},
                       {"index.html", kA, 1, "\"a\""},
                       {"lib/yerel.json", kB, 2, "\"b\""},
                       {"lib-x.js", kA, 1, "\"d\""}});
}

TEST(EmbeddedTree, KnowsFilesAndFolders) {
  EmbeddedTree tree = smallTree();
  struct Case {
    const char* path;
    FileTree::Kind kind;
  };
  // A path matches a folder only by whole segments: "li" and "lib/pdf" are missing. A file cannot
  // be a folder, so "index.html/x" is missing, and "" names the root.
  const Case cases[] = {
      {"", FileTree::Kind::folder},          {"index.html", FileTree::Kind::file},
      {"lib", FileTree::Kind::folder},       {"lib/pdfjs", FileTree::Kind::folder},
      {"li", FileTree::Kind::missing},       {"lib/pdf", FileTree::Kind::missing},
      {"lib/yerel.json", FileTree::Kind::file}, {"index.html/x", FileTree::Kind::missing},
  };
  for (const auto& c : cases) EXPECT_EQ(tree.kind(c.path), c.kind) << c.path;
  auto file = tree.read("lib/pdfjs/pdf.min.mjs");
  ASSERT_TRUE(file);
  EXPECT_EQ(testing::contents(*file), "ccc");
  // Embedded files carry no modification time.
  EXPECT_FALSE(file->modified.has_value());
  // Reading a folder gives nothing.
  EXPECT_FALSE(tree.read("lib").has_value());
}

TEST(EmbeddedTree, ListsOneLevelWithFoldersMarked) {
  EmbeddedTree tree = smallTree();
  auto root = tree.list("");
  // "lib" is listed before "lib-x.js" even though the path "lib-x.js" sorts before
  // "lib/yerel.json" byte by byte ('-' is 0x2D, '/' is 0x2F). So the listing orders by entry name,
  // and "lib" shows once, marked as a folder.
  ASSERT_EQ(root.size(), 3u);
  EXPECT_EQ(root[0].name, "index.html");
  EXPECT_EQ(root[1].name, "lib");
  EXPECT_TRUE(root[1].folder);
  EXPECT_EQ(root[2].name, "lib-x.js");
  auto lib = tree.list("lib");
  ASSERT_EQ(lib.size(), 2u);
  EXPECT_EQ(lib[0].name, "pdfjs");
  EXPECT_TRUE(lib[0].folder);
  EXPECT_EQ(lib[1].name, "yerel.json");
}

static std::string readFile(const char* folder, const std::string& name) {
  // Reads the whole file as binary. A missing file gives an empty string, which is why built files
  // are checked for being non-empty.
  std::ifstream in(std::filesystem::path(folder) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
static std::string readSource(const std::string& name) { return readFile(KFN_WWW_DIR, name); }
static std::string readBuilt(const std::string& name) { return readFile(KFN_PAGE_DIR, name); }

TEST(EmbeddedTree, CarriesTheBuiltPageFolderByteForByte) {
  const auto& tree = embeddedWww();
  for (const char* name : {"paket.js", "icon-192.png", "js/kuzeyfeni.js", "js/kuzeyfeni.js.map", "sw.js"}) {
    auto file = tree.read(name);
    ASSERT_TRUE(file) << name;
    const std::string built = readBuilt(name);
    EXPECT_FALSE(built.empty()) << name;
    EXPECT_EQ(testing::contents(*file), built) << name;
    // Each etag starts with a quote, like the quoted tags given to smallTree.
    EXPECT_EQ(file->etag.front(), '"');
  }
  // Files the build copies keep their bytes; the page's modules are carried only inside the bundles.
  EXPECT_EQ(readBuilt("paket.js"), readSource("paket.js"));
  EXPECT_FALSE(tree.read("js/main.js"));
}

// The carried application page is the source page with its two module entries replaced by their
// bundles and its plain style sheets by their joined sheet, each carried; nothing else changes.
TEST(EmbeddedTree, CarriesTheApplicationPageWithItsEntriesBundled) {
  const auto& tree = embeddedWww();
  auto carried = tree.read("index.html");
  ASSERT_TRUE(carried);
  std::string page = testing::contents(*carried);
  std::vector<std::string> scripts;
  for (const auto& asset : pageAssets(page)) {
    if (!asset.script) continue;
    scripts.push_back(asset.path);
    EXPECT_TRUE(tree.read(asset.path)) << asset.path;
  }
  EXPECT_EQ(scripts, (std::vector<std::string>{"js/kuzeyfeni-bas.js", "js/kuzeyfeni.js"}));
  // The source's run of plain sheet links, one per line, stands where the joined sheet's link is.
  const std::string source = readSource("index.html");
  const std::string plain = "<link rel=\"stylesheet\" href=\"css/";
  std::string links;
  // Finds each line that starts with a plain stylesheet link under css/. Starting at at + 1 skips
  // the newline itself.
  for (std::size_t at = source.find("\n" + plain); at != std::string::npos; at = source.find("\n" + plain, at + 1)) {
    const std::size_t end = source.find('\n', at + 1);
    const std::string line = source.substr(at + 1, end - at - 1);
    // Links with an id are not part of the joined sheet, so they stay in the carried page as they
    // are and are left out here.
    if (line.find(" id=") == std::string::npos) links += line + "\n";
  }
  EXPECT_FALSE(links.empty());
  const std::string joined = "<link rel=\"stylesheet\" href=\"css/kuzeyfeni.css\">\n";
  ASSERT_NE(page.find(joined), std::string::npos);
  EXPECT_TRUE(tree.read("css/kuzeyfeni.css"));
  // Putting the plain links back where the joined link stands, then each module entry where its
  // bundle tag stands, must rebuild the source exactly.
  page.replace(page.find(joined), joined.size(), links);
  for (const auto& [bundle, entry] : {std::pair<std::string, std::string>{"js/kuzeyfeni-bas.js", "js/bas.js"},
                                      {"js/kuzeyfeni.js", "js/main.js"}}) {
    const std::string carriedTag = "<script src=\"" + bundle + "\"></script>";
    page.replace(page.find(carriedTag), carriedTag.size(), "<script type=\"module\" src=\"" + entry + "\"></script>");
  }
  EXPECT_TRUE(page == source);
}

TEST(DiskPaths, OnlyPlainRelativePartsAreLookedUp) {
  struct Case {
    const char* path;
    bool safe;
  };
  // "" is the root and is allowed. The rest are refused: "." and ".." parts, empty parts, absolute
  // or drive paths, backslashes, and colons such as "a:stream". Windows device names are refused
  // even with an extension or inside a folder, while "console.js" passes because its stem is not a
  // device name. A trailing dot or space is refused, and so is a control character.
  const Case cases[] = {
      {"index.html", true},   {"lib/pdfjs/pdf.min.mjs", true}, {"", true},
      {"..", false},          {"lib/../x", false},             {"./x", false},
      {"a//b", false},        {"/etc/passwd", false},          {"..\\x", false},
      {"C:/x", false},        {"c:", false},                   {"a:stream", false},
      {"nul", false},         {"CON.txt", false},              {"lib/com1.js", false},
      {"lpt9", false},        {"console.js", true},            {"x.", false},
      {"x ", false},          {"tab\there", false},
  };
  for (const auto& c : cases) EXPECT_EQ(safeRelativePath(c.path), c.safe) << c.path;
  // The length of 3 keeps the NUL inside the string_view, and an embedded NUL is refused.
  EXPECT_FALSE(safeRelativePath(std::string_view("a\0b", 3)));
}

TEST(DiskTree, ReadsFilesWithTimeAndTag) {
  TestFolder folder;
  folder.write("www/lib/yerel.json", "{}");
  folder.write("secret.txt", "gizli");
  // The tree is rooted at www, so secret.txt lies just outside it.
  DiskTree tree(folder.utf8() + "/www");
  EXPECT_EQ(tree.kind("lib"), FileTree::Kind::folder);
  EXPECT_EQ(tree.kind("../secret.txt"), FileTree::Kind::missing);
  EXPECT_FALSE(tree.read("../secret.txt").has_value());
  auto file = tree.read("lib/yerel.json");
  ASSERT_TRUE(file);
  EXPECT_EQ(testing::contents(*file), "{}");
  ASSERT_TRUE(file->modified.has_value());
  auto age = std::chrono::system_clock::now() - *file->modified;
  // The check uses abs so that a file time slightly ahead of now still passes.
  EXPECT_LT(std::chrono::abs(age), std::chrono::minutes(5));
  folder.write("www/lib/yerel.json", "{\"pdfjs\": true}");
  // The rewrite changes the size from 2 to 15 bytes, and the etag must change with it.
  EXPECT_NE(tree.read("lib/yerel.json")->etag, file->etag);
  auto entries = tree.list("");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "lib");
  EXPECT_TRUE(entries[0].folder);
}

}  // namespace kfn

namespace kfn {

// A link in the update folder (symbolic link, or junction on Windows) that leads out of it shows
// nothing of where it leads; one that stays inside works as the folder it names.
TEST(DiskTreeLinks, NothingOutsideTheFolderIsServedOrListed) {
  namespace fs = std::filesystem;
  testing::TestFolder data;
  data.write("www/index.html", "iç");
  data.write("www/alt/dosya.txt", "iç dosya");
  data.write("disari/gizli.txt", "GİZLİ");
  const fs::path www = data.path() / "www";
  std::error_code ec;
  fs::create_directory_symlink(data.path() / "disari", www / "etc", ec);
  // Creating the first link decides whether links are possible here at all; once it has worked,
  // the later links must succeed.
  if (ec) GTEST_SKIP() << "no folder links on this system: " << ec.message();
  // "kok" links to the file system root.
  fs::create_directory_symlink(data.path().root_path(), www / "kok", ec);
  ASSERT_FALSE(ec) << ec.message();
  fs::create_symlink(data.path() / "disari" / "gizli.txt", www / "gizli.txt", ec);
  ASSERT_FALSE(ec) << ec.message();
  // "ic" links to a folder inside www, so it must keep working.
  fs::create_directory_symlink(www / "alt", www / "ic", ec);
  ASSERT_FALSE(ec) << ec.message();

  DiskTree tree(platform::toUtf8(www));
  for (const char* outside : {"etc", "etc/gizli.txt", "kok", "gizli.txt"}) {
    EXPECT_EQ(tree.kind(outside), FileTree::Kind::missing) << outside;
    EXPECT_FALSE(tree.read(outside)) << outside;
    EXPECT_TRUE(tree.list(outside).empty()) << outside;
  }
  std::vector<std::string> names;
  for (const auto& entry : tree.list("")) names.push_back(entry.name);
  // The listing keeps "ic" but drops "etc", "kok" and "gizli.txt", all of which lead outside.
  EXPECT_EQ(names, (std::vector<std::string>{"alt", "ic", "index.html"}));
  EXPECT_EQ(tree.kind("ic/dosya.txt"), FileTree::Kind::file);
  auto inside = tree.read("ic/dosya.txt");
  ASSERT_TRUE(inside);
  EXPECT_EQ(testing::contents(*inside), "iç dosya");

  // The same paths through serveStatic all give 404, including "/kok/etc/", which goes through two
  // outside links.
  for (const char* path : {"/kok/", "/kok/etc/", "/etc/gizli.txt", "/gizli.txt", "/etc/"}) {
    Request request{"GET", path, {}};
    Response r = serveStatic(tree, request, path, "");
    EXPECT_EQ(r.status, 404) << path;
  }
}

// The update folder is written by someone else: a file of it may be swapped for a link to the
// user's own files at any moment, also between the server's look at the path and its open. Only
// the folder's own bytes may ever come out, whatever moment the swap falls on.
TEST(DiskTreeLinks, AFileSwappedForALinkWhileItIsReadNeverShowsWhatLiesOutside) {
  namespace fs = std::filesystem;
  testing::TestFolder data;
  const std::string own = "ic-dosya-00", secret = "GIZLI-ANAHT";  // one length: no size tells them apart
  data.write("www/sayfa.txt", own);
  data.write("asil", own);  // linked back into place after each swap
  data.write("disari/gizli.txt", secret);
  const fs::path www = data.path() / "www";
  std::error_code ec;
  // This link is made once only to learn whether file links work, then removed so the swapper can
  // make it again.
  fs::create_symlink(data.path() / "disari" / "gizli.txt", www / "bag", ec);
  if (ec) GTEST_SKIP() << "no file links on this system: " << ec.message();
  fs::remove(www / "bag");

  std::atomic<bool> stop{false};
  std::atomic<long> swaps{0};
  // Each round renames a link to the secret onto sayfa.txt, then renames a fresh hard link to asil
  // onto it. The name then switches between the two targets. Errors are ignored, so a failed step
  // just leaves the previous state.
  std::thread swapper([&] {
    std::error_code e;
    while (!stop) {
      fs::create_symlink(data.path() / "disari" / "gizli.txt", www / "bag", e);
      fs::rename(www / "bag", www / "sayfa.txt", e);
      fs::create_hard_link(data.path() / "asil", www / "yeni", e);
      fs::rename(www / "yeni", www / "sayfa.txt", e);
      ++swaps;
    }
  });
  DiskTree tree(platform::toUtf8(www));
  long served = 0, outside = 0, other = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (std::chrono::steady_clock::now() < until) {
    auto file = tree.read("sayfa.txt");
    // A refused read is allowed; only wrong bytes count as a failure.
    if (!file) continue;
    const std::string text = testing::contents(*file);
    ++served;
    if (text == secret) ++outside;
    else if (text != own) ++other;
  }
  stop = true;
  swapper.join();
  EXPECT_EQ(outside, 0) << "the secret was served " << outside << " times of " << served
                        << " over " << swaps << " swaps";
  EXPECT_EQ(other, 0) << "bytes that are neither file";
  // Without this check, a tree that refused every read would pass.
  EXPECT_GT(served, 100) << "the folder's own file must still be served while it changes";
  // Fewer swaps would mean the race was hardly tried.
  EXPECT_GT(swaps, 100);
}

}  // namespace kfn
