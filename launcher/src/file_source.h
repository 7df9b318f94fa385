// Where the page files come from: the folder carried inside the executable, or a newer update
// folder that an outside updater placed in the data folder. Chosen anew for every request.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "file_tree.h"

namespace kfn {

// The per-user data folder (UTF-8), created with its parents on every call; failures ignored.
std::string dataDir();

// True when dotted version a is newer than b: parts compared as integers from the left, a part
// that is not an integer and a missing part both count as 0.
bool isNewerVersion(std::string_view a, std::string_view b);

// The version written in surum.txt's bytes: UTF-8 with or without a byte-order mark, or UTF-16
// with one; surrounding white space removed.
std::string versionText(std::string_view raw);

// The installed version of the update folder: trimmed surum.txt, else the built-in version.
std::string installedVersion(const std::string& dataFolder);

// The update folder's path when it is newer than this executable and holds index.html and
// paket.js as files; otherwise empty, also when any of it cannot be read.
std::string updateFolder(const std::string& dataFolder);

struct Source {
  std::shared_ptr<const FileTree> tree;
  std::string name;  // the update folder's path, or "gömülü"
};
Source chooseSource(const std::string& dataFolder);

// Nothing when the folder holds this program's package; otherwise the error text.
std::optional<std::string> checkPackage(const std::string& folder);

}  // namespace kfn
