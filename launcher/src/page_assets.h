// The page's own list of what it loads: the script and stylesheet files that index.html names.
// The self-test checks the package against this list, so it follows the page wherever its
// scripts move, and no script name is written down twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kfn {

struct PageAsset {
  std::string path;  // relative to the page's folder, cleaned, without query or fragment
  bool script = true;  // else a stylesheet
};

// Local files named by <script src> and <link rel="stylesheet" href>, in page order, each once.
// Addresses of other origins (with a scheme, or starting with //) are left out, and so are tags
// inside comments and text inside scripts and styles.
std::vector<PageAsset> pageAssets(std::string_view html);

}  // namespace kfn
