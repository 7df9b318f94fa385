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
  EXPECT_FALSE(file->modified.has_value());
  EXPECT_FALSE(tree.read("lib").has_value());
}

TEST(EmbeddedTree, ListsOneLevelWithFoldersMarked) {
  EmbeddedTree tree = smallTree();
  auto root = tree.list("");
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

static std::string readSource(const std::string& name) {
  std::ifstream in(std::filesystem::path(KFN_WWW_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedTree, CarriesThePageFolderByteForByte) {
  const auto& tree = embeddedWww();
  for (const char* name : {"paket.js", "icon-192.png", "js/kabuk/kok.js", "sw.js"}) {
    auto file = tree.read(name);
    ASSERT_TRUE(file) << name;
    EXPECT_EQ(testing::contents(*file), readSource(name)) << name;
    EXPECT_EQ(file->etag.front(), '"');
  }
}

// The carried application page loads runs of scripts as bundles: opened up again, the bundles
// name every script of the page's own list in the same order, each file's lines in its block
// (whole-line comments perhaps emptied), and nothing else of the page changed.
TEST(EmbeddedTree, CarriesTheApplicationPageWithItsScriptsBundledInOrder) {
  const auto& tree = embeddedWww();
  const std::string source = readSource("index.html");
  auto carried = tree.read("index.html");
  ASSERT_TRUE(carried);
  const std::string page = testing::contents(*carried);

  std::vector<std::string> expected, opened;
  for (const auto& asset : pageAssets(source))
    if (asset.script) expected.push_back(asset.path);
  int bundles = 0;
  std::string rebuilt = page;  // the carried page with each bundle's tag replaced by its files' tags
  for (const auto& asset : pageAssets(page)) {
    if (!asset.script) continue;
    if (asset.path.rfind("js/toplu/", 0) != 0) {
      opened.push_back(asset.path);
      continue;
    }
    ++bundles;
    auto file = tree.read(asset.path);
    ASSERT_TRUE(file) << asset.path;
    const std::string bundle = testing::contents(*file);
    std::string tags;
    for (std::size_t at = bundle.find("\n// "); at != std::string::npos; at = bundle.find("\n// ", at + 1)) {
      const std::size_t end = bundle.find('\n', at + 1);
      const std::string name = bundle.substr(at + 4, end - at - 4);
      const std::string opening = "\ntry {\n";
      if (bundle.compare(end, opening.size(), opening) != 0) continue;
      opened.push_back(name);
      tags += (tags.empty() ? "" : "\n") + ("<script src=\"" + name + "\"></script>");
      // Line by line the file's own text, where a whole-line comment may have been left empty.
      const std::string text = readSource(name);
      EXPECT_FALSE(text.empty()) << name;
      std::size_t at_bundle = end + opening.size(), at_text = 0;
      for (int line = 1; at_text < text.size(); ++line) {
        const std::size_t text_end = std::min(text.find('\n', at_text), text.size());
        const std::size_t bundle_end = bundle.find('\n', at_bundle);
        ASSERT_NE(bundle_end, std::string::npos) << name;
        const std::string own = text.substr(at_text, text_end - at_text);
        const std::string carried_line = bundle.substr(at_bundle, bundle_end - at_bundle);
        const bool comment = own.find_first_not_of(" \t") != std::string::npos &&
                             own.compare(own.find_first_not_of(" \t"), 2, "//") == 0;
        EXPECT_TRUE(carried_line == own || (comment && carried_line.empty()))
            << name << ":" << line << " carried as \"" << carried_line << "\"";
        at_text = text_end + 1;
        at_bundle = bundle_end + 1;
      }
    }
    const std::string tag = "<script src=\"" + asset.path + "\"></script>";
    rebuilt.replace(rebuilt.find(tag), tag.size(), tags);
  }
  EXPECT_GE(bundles, 2);
  EXPECT_LT(pageAssets(page).size(), expected.size() / 4);
  EXPECT_EQ(opened, expected);
  // Blank lines and group comments between the bundled tags are all the page loses.
  auto stripped = [](std::string text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
      if (text.compare(at, 4, "<!--") == 0) {
        at = text.find("-->", at) + 3;
        continue;
      }
      if (text[at] != '\n') out += text[at];
      ++at;
    }
    return out;
  };
  EXPECT_TRUE(stripped(rebuilt) == stripped(source));
}

TEST(DiskPaths, OnlyPlainRelativePartsAreLookedUp) {
  struct Case {
    const char* path;
    bool safe;
  };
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
  EXPECT_FALSE(safeRelativePath(std::string_view("a\0b", 3)));
}

TEST(DiskTree, ReadsFilesWithTimeAndTag) {
  TestFolder folder;
  folder.write("www/lib/yerel.json", "{}");
  folder.write("secret.txt", "gizli");
  DiskTree tree(folder.utf8() + "/www");
  EXPECT_EQ(tree.kind("lib"), FileTree::Kind::folder);
  EXPECT_EQ(tree.kind("../secret.txt"), FileTree::Kind::missing);
  EXPECT_FALSE(tree.read("../secret.txt").has_value());
  auto file = tree.read("lib/yerel.json");
  ASSERT_TRUE(file);
  EXPECT_EQ(testing::contents(*file), "{}");
  ASSERT_TRUE(file->modified.has_value());
  auto age = std::chrono::system_clock::now() - *file->modified;
  EXPECT_LT(std::chrono::abs(age), std::chrono::minutes(5));
  folder.write("www/lib/yerel.json", "{\"pdfjs\": true}");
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
  if (ec) GTEST_SKIP() << "no folder links on this system: " << ec.message();
  fs::create_directory_symlink(data.path().root_path(), www / "kok", ec);
  ASSERT_FALSE(ec) << ec.message();
  fs::create_symlink(data.path() / "disari" / "gizli.txt", www / "gizli.txt", ec);
  ASSERT_FALSE(ec) << ec.message();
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
  EXPECT_EQ(names, (std::vector<std::string>{"alt", "ic", "index.html"}));
  EXPECT_EQ(tree.kind("ic/dosya.txt"), FileTree::Kind::file);
  auto inside = tree.read("ic/dosya.txt");
  ASSERT_TRUE(inside);
  EXPECT_EQ(testing::contents(*inside), "iç dosya");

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
  fs::create_symlink(data.path() / "disari" / "gizli.txt", www / "bag", ec);
  if (ec) GTEST_SKIP() << "no file links on this system: " << ec.message();
  fs::remove(www / "bag");

  std::atomic<bool> stop{false};
  std::atomic<long> swaps{0};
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
  EXPECT_GT(served, 100) << "the folder's own file must still be served while it changes";
  EXPECT_GT(swaps, 100);
}

}  // namespace kfn
