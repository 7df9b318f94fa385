/*
 * Tests pageAssets, which scans a page's markup for the local scripts and stylesheets it loads, in
 * page order, marking which entries are scripts. Paths come back normalised, and links it cannot
 * follow to a local file are skipped.
 */
#include <gtest/gtest.h>

#include "page_assets.h"

namespace kfn {

TEST(PageAssets, LocalScriptsAndStylesheetsInPageOrder) {
  // Tags and attributes match in any case, and values may be unquoted. Comments, text inside
  // script and style, and external, protocol-relative and data sources are all skipped. Queries
  // and fragments are dropped, "./" and ".." are resolved, a leading "/" is removed and %20 is
  // decoded. A repeated path is listed once, and "alternate stylesheet" counts as a sheet.
  const char* html = R"(<!doctype html>
<link rel="manifest" href="manifest.webmanifest"><link rel="icon" href="icon-192.png">
<LINK REL="Stylesheet" HREF="css/belge.css?v=3">
<link rel="alternate stylesheet" href='css/koyu.css'>
<script id="a" src="js/tema-kilit.js"></script>
<script src=js/kabuk/ana.js defer></script>
<!-- <script src="js/eski.js"></script> -->
<script>var s = '<script src="js/metin.js"><\/script>';</script>
<style>p::before { content: "<script src='js/stil-ici.js'>"; }</style>
<script src="https://cdn.example/x.js"></script><script src="//cdn.example/y.js"></script>
<script src="data:text/javascript,1"></script>
<script src="./js/motor/../motor/zv.js#x"></script><script src="/paket.js"></script>
<script src="js/tema-kilit.js"></script>
<SCRIPT type="module" SRC="lib/pdfjs/pdf.min.mjs"></SCRIPT>
<script src="js/a%20b.js"></script>
)";
  std::vector<std::pair<std::string, bool>> got;
  for (const auto& asset : pageAssets(html)) got.emplace_back(asset.path, asset.script);
  const std::vector<std::pair<std::string, bool>> expected = {
      {"css/belge.css", false},         {"css/koyu.css", false},  {"js/tema-kilit.js", true},
      {"js/kabuk/ana.js", true},        {"js/motor/zv.js", true}, {"paket.js", true},
      {"lib/pdfjs/pdf.min.mjs", true},  {"js/a b.js", true},
  };
  EXPECT_EQ(got, expected);
}

TEST(PageAssets, UnfinishedMarkupEndsTheList) {
  EXPECT_TRUE(pageAssets("").empty());
  // An unclosed comment, script or attribute value ends the scan, and everything found before it
  // is kept.
  EXPECT_EQ(pageAssets("<script src=\"a.js\"></script><!-- <script src=\"b.js\">").size(), 1u);
  EXPECT_EQ(pageAssets("<script src=\"a.js\">var x = 1;").size(), 1u);
  EXPECT_TRUE(pageAssets("<script src=\"").empty());
}

}  // namespace kfn
