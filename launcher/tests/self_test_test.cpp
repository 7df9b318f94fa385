/*
 * Tests runSelfTest against a package folder written to disk. The fixture writes every file the
 * fixed checks need, and each test writes index.html with the script tags it wants. runSelfTest
 * gets the tree, a router over the same folder, a fixed source label and a sink that collects its
 * report. It returns 0 when every check passes and 1 in these tests when one fails, and the report
 * ends with the source label and then a verdict line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "constants.h"
#include "self_test.h"
#include "test_folder.h"

namespace kfn {

using testing::TestFolder;

// A package that passes every fixed check, whose page names the scripts given.
class SelfTestPackage : public ::testing::Test {
 protected:
  // Writes the files the fixed checks look for, the loading page, paket.js naming version 1.1.7,
  // and the list of files to carry, one name per line.
  SelfTestPackage() {
    for (const char* name : {"sw.js", "rehberlik-ek.js", "planlar.js", "planlar-ui.js", "ekler.js",
                             "bep-havuz.js", "cz-cozumle.js", "gizlilik.html",
                             "manifest.webmanifest", "xlsx.js", "js/kabuk/ana.js", "css/belge.css"})
      package.write(name, "x");
    package.write("yukle.html", "<title>Kuzeyfeni</title>Pergelim – Yükleniyor… ./index.html");
    package.write("paket.js", R"({"ad": "Kuzeyfeni", "surum": "1.1.7", "tur": "tam"})");
    package.write("tasinacaklar.txt", "index.html\nyukle.html\nsw.js\npaket.js\nekler.js\n");
  }

  // index.html is rewritten on each call so that the scripts it names can vary; it also links
  // css/belge.css, which the report lists as a checked style.
  int run(std::string_view scripts) {
    package.write("index.html", "<!doctype html><title>Kuzeyfeni</title><small>v1.1.7</small> Pergelim"
                                "<link rel=\"stylesheet\" href=\"css/belge.css\">" + std::string(scripts));
    DiskTree tree(package.utf8());
    const std::string root = package.utf8();
    // The lambda builds a fresh DiskTree over the same root each time it runs, so the router sees
    // exactly the files that tree sees.
    Router router([root] { return Source{std::make_shared<DiskTree>(root), root}; });
    // Clearing keeps each call's report apart when a test runs twice.
    output.clear();
    return runSelfTest({tree, std::move(router), [] { return std::string("deneme"); },
                        [this](std::string_view text) { output += text; }});
  }

  TestFolder package;
  std::string output;
};

TEST_F(SelfTestPackage, PassesWhenEveryScriptThePageNamesIsThere) {
  EXPECT_EQ(run("<script src=\"js/kabuk/ana.js\"></script>"), 0) << output;
  EXPECT_NE(output.find("✓ betik js/kabuk/ana.js\n"), std::string::npos) << output;
  EXPECT_NE(output.find("✓ stil css/belge.css\n"), std::string::npos) << output;
  EXPECT_TRUE(output.ends_with("kaynak: deneme\nTAMAM\n")) << output;
}

TEST_F(SelfTestPackage, FailsWhenThePageNamesAScriptThePackageLacks) {
  // js/motor/yok.js is never written, so its line is marked ✗ and the error count on the last line
  // is 1.
  EXPECT_EQ(run("<script src=\"js/kabuk/ana.js\"></script><script src=\"js/motor/yok.js\"></script>"), 1);
  EXPECT_NE(output.find("✓ betik js/kabuk/ana.js\n"), std::string::npos) << output;
  EXPECT_NE(output.find("✗ betik js/motor/yok.js\n"), std::string::npos) << output;
  EXPECT_TRUE(output.ends_with("kaynak: deneme\nHATA: 1\n")) << output;
}

// The list of files to carry comes with the package; a listed file that is missing, or no list,
// fails the self-test.
TEST_F(SelfTestPackage, FailsWhenAFileTheBuildListedIsMissing) {
  package.write("tasinacaklar.txt", "index.html\nekler.js\nyok.js\n");
  // The list names yok.js, which is absent, next to ekler.js, which exists; each listed entry gets
  // its own marked line.
  EXPECT_EQ(run("<script src=\"js/kabuk/ana.js\"></script>"), 1);
  EXPECT_NE(output.find("✓ gömülü ekler.js\n"), std::string::npos) << output;
  EXPECT_NE(output.find("✗ gömülü yok.js\n"), std::string::npos) << output;

  package.write("tasinacaklar.txt", "");
  // An empty list is a failed check of its own.
  EXPECT_EQ(run("<script src=\"js/kabuk/ana.js\"></script>"), 1);
  EXPECT_NE(output.find("✗ taşınacak dosyaların listesi dolu\n"), std::string::npos) << output;
}

}  // namespace kfn
