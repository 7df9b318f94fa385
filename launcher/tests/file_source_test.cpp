#include <gtest/gtest.h>

#include <filesystem>

#include "file_source.h"
#include "platform/platform.h"
#include "test_folder.h"

namespace kfn {

using testing::ScopedEnvironment;
using testing::TestFolder;

TEST(Versions, NewerComparesDottedPartsAsIntegers) {
  struct Case {
    const char* a;
    const char* b;
    bool newer;
  };
  // The cases show that parts compare as integers ("1.1.10" beats "1.1.9") and that a missing
  // trailing part ties with 0. A non-numeric part is never above 0, so "1.1.x" is not newer than
  // "1.1.0". An empty part counts for nothing, so "1..8" beats "1.0.7" on its last part. A part
  // too large for an integer never makes a version newer.
  const Case cases[] = {
      {"1.1.10", "1.1.9", true}, {"1.1.9", "1.1.10", false}, {"1.2", "1.1.7", true},
      {"1.1.7.0", "1.1.7", false}, {"1.1.7", "1.1.7.0", false}, {"1.1.x", "1.1.0", false},
      {"1.1.x", "1.0.9", true},  {"2", "1.9.9", true},         {"1.1.7", "1.1.7", false},
      {"", "1.1.7", false},      {"1.1.7.1", "1.1.7", true},   {"01.1.8", "1.1.7", true},
      {"1..8", "1.0.7", true},   {"abc", "0", false},          {"99999999999999999999", "1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isNewerVersion(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

TEST(InstalledVersion, TrimmedFileOrBuiltInVersion) {
  TestFolder data;
  // With no surum.txt the built-in version "1.1.7" is returned.
  EXPECT_EQ(installedVersion(data.utf8()), "1.1.7");
  data.write("surum.txt", " \t1.1.8\r\n");
  EXPECT_EQ(installedVersion(data.utf8()), "1.1.8");
}

TEST(InstalledVersion, ReadsTheTextWindowsToolsWrite) {
  struct Case {
    std::string bytes;
    const char* version;
  };
  // Strings with an explicit length keep their embedded NUL bytes, which would otherwise end the
  // literal. The cases show a UTF-8 mark skipped, UTF-16 read in both byte orders, and plain ASCII
  // read as is.
  const Case cases[] = {
      {"\xef\xbb\xbf" "1.1.8\r\n", "1.1.8"},
      {std::string("\xff\xfe" "1\0.\0" "1\0.\0" "9\0\r\0\n\0", 14), "1.1.9"},
      {std::string("\xfe\xff\0" "2\0.\0" "0", 8), "2.0"},
      // Characters outside ASCII stay non-digits rather than turning into some number.
      {std::string("\xff\xfe" "1\0.\0\x31\x01", 8), "1.?"},
      {"1.1.8", "1.1.8"},
  };
  for (const auto& c : cases) {
    TestFolder data;
    data.write("surum.txt", c.bytes);
    EXPECT_EQ(installedVersion(data.utf8()), c.version) << c.version;
  }
}

// Whatever stands where a file should be, the choice ends in "no update" and never fails.
TEST(UpdateFolderChoice, AnythingUnreadableMeansNoUpdate) {
  struct Case {
    const char* folder;  // made a folder instead of a file
    const char* version;
  };
  // Only the surum.txt case checks installedVersion, which falls back to the built-in "1.1.7". The
  // other two cases check just the choice.
  const Case cases[] = {{"surum.txt", "1.1.7"}, {"www/index.html", nullptr}, {"www/paket.js", nullptr}};
  for (const auto& c : cases) {
    TestFolder data;
    data.write("surum.txt", "9.0");
    // Every package file is written except the one this case replaces with a folder, so each case
    // has exactly one unreadable piece.
    for (const char* name : {"www/index.html", "www/paket.js"})
      if (std::string_view(name) != c.folder) data.write(name, "\"tur\": \"tam\"");
    data.remove(c.folder);
    std::filesystem::create_directories(data.path() / platform::fromUtf8(c.folder));
    if (c.version) EXPECT_EQ(installedVersion(data.utf8()), c.version) << c.folder;
    EXPECT_EQ(updateFolder(data.utf8()), "") << c.folder;
    EXPECT_EQ(chooseSource(data.utf8()).name, "gömülü") << c.folder;
  }
}

class UpdateFolder : public ::testing::Test {
 protected:
  // Writes a version plus an index.html and a paket.js that together pass checkPackage.
  void complete(const char* version) {
    data.write("surum.txt", version);
    data.write("www/index.html", "<title>güncel</title>");
    data.write("www/paket.js", "\"tur\": \"tam\"");
  }
  TestFolder data;
};

TEST_F(UpdateFolder, UsedOnlyWhenNewerAndComplete) {
  // An empty data folder chooses the built-in tree.
  EXPECT_EQ(chooseSource(data.utf8()).name, "gömülü");
  complete("1.1.8");
  const std::string expected = platform::toUtf8(data.path() / "www");
  EXPECT_EQ(updateFolder(data.utf8()), expected);
  Source source = chooseSource(data.utf8());
  EXPECT_EQ(source.name, expected);
  auto file = source.tree->read("index.html");
  ASSERT_TRUE(file);
  EXPECT_EQ(testing::contents(*file), "<title>güncel</title>");

  data.remove("www/paket.js");  // takes effect with the very next choice
  EXPECT_EQ(chooseSource(data.utf8()).name, "gömülü");
  // The fallback is the built-in tree, which still serves index.html as a file.
  EXPECT_EQ(chooseSource(data.utf8()).tree->kind("index.html"), FileTree::Kind::file);
}

TEST_F(UpdateFolder, IgnoredWhenNotNewerOrIncomplete) {
  // "1.1.7" only equals the built-in version, and "bozuk" and "" are not newer either, so none of
  // them is used.
  for (const char* version : {"1.1.7", "1.1.6", "bozuk", ""}) {
    complete(version);
    EXPECT_EQ(updateFolder(data.utf8()), "") << version;
  }
  complete("1.2.0");
  data.remove("www/index.html");
  EXPECT_EQ(updateFolder(data.utf8()), "");
}

TEST(PackageCheck, ReportsTheFirstMissingPiece) {
  struct Case {
    bool index;
    const char* paket;  // nullptr: no paket.js
    const char* error;  // nullptr: no error
  };
  // index.html is checked before paket.js, so a package missing both reports index.html. paket.js
  // must hold "tur": "tam" with one space after the colon: the form without that space is refused
  // like a wrong value.
  const Case cases[] = {
      {false, "\"tur\": \"tam\"", "Pakette www/index.html yok"},
      {false, nullptr, "Pakette www/index.html yok"},
      {true, nullptr, "Pakette www/paket.js yok"},
      {true, "\"tur\":\"tam\"", "Paket Kuzeyfeni için değil (paket.js tur ≠ tam)"},
      {true, "\"tur\": \"sinif\"", "Paket Kuzeyfeni için değil (paket.js tur ≠ tam)"},
      {true, "var ZV_PAKET = {\"ad\": \"Kuzeyfeni\", \"tur\": \"tam\"};", nullptr},
  };
  for (const auto& c : cases) {
    TestFolder folder;
    if (c.index) folder.write("index.html", "<html></html>");
    if (c.paket) folder.write("paket.js", c.paket);
    auto error = checkPackage(folder.utf8());
    if (c.error) {
      ASSERT_TRUE(error.has_value()) << c.error;
      EXPECT_EQ(*error, c.error);
    } else {
      EXPECT_FALSE(error.has_value()) << *error;
    }
  }
}

TEST(DataFolder, CreatedBelowLocalAppData) {
  TestFolder root;
  // dataDir is expected to add two fixed folders below LOCALAPPDATA and to create them.
  ScopedEnvironment local("LOCALAPPDATA", root.utf8());
  const std::string folder = dataDir();
  EXPECT_EQ(platform::fromUtf8(folder), root.path() / "Pergelim" / "Kuzeyfeni");
  EXPECT_TRUE(std::filesystem::is_directory(platform::fromUtf8(folder)));
}

// A user name that no single ANSI code page holds (Turkish and Chinese letters together) comes
// back whole: the environment is read wide, and converted to UTF-8 without loss.
TEST(DataFolder, ANameOutsideTheAnsiCodePageComesBackWhole) {
  TestFolder root;
  const std::string user = "Şükrü Çağlayan 漢字";
  const std::string local = root.utf8() + "/" + user + "/AppData/Local";
  ScopedEnvironment variable("LOCALAPPDATA", local);
  // Both sides pass through the same fromUtf8/toUtf8 round trip, so only the letters are compared,
  // not the path form.
  EXPECT_EQ(platform::toUtf8(platform::environmentPath("LOCALAPPDATA")), platform::toUtf8(platform::fromUtf8(local)));
  const std::string folder = dataDir();
  EXPECT_NE(folder.find(user), std::string::npos) << folder;
  EXPECT_TRUE(std::filesystem::is_directory(root.path() / platform::fromUtf8(user) / "AppData" / "Local" /
                                            "Pergelim" / "Kuzeyfeni"));
}

}  // namespace kfn
