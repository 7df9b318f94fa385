#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "file_tree.h"
#include "router.h"

namespace kfn {

// What a self-test looks at and where it reports.
struct SelfTestSetup {
  const FileTree& packaged;                        // the files the executable carries
  Router router;                                   // the server whose answers are checked
  std::function<std::string()> sourceName;         // the file source in force, for the last line
  std::function<void(std::string_view)> write;     // the output lines
};

// Checks that this executable carries the right package and that its server answers as the
// window expects; one line per check on standard output. 0 when every check passed, else 1.
int runSelfTest();
int runSelfTest(SelfTestSetup setup);

// Serves on the first free port of the list without a window until the process ends.
void serveOnly();

}  // namespace kfn
