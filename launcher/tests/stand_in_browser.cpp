/*
 * Entry point of a test program that plays the browser. It takes the profile folder from
 * --user-data-dir and, when KFN_STANDIN_RECORD names a folder, records its arguments there. It
 * then holds the profile lock until a stop file appears or two minutes pass, and exits 0. It exits
 * 2 when no profile is given or the lock cannot be taken.
 */
#include "stand_in_browser.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace fs = std::filesystem;

// Receives the arguments in UTF-8 from the platform's entry point, as the launcher does.
int kfn::launcherMain(const std::vector<std::string>& arguments) {
  // If the argument appears more than once the last one wins; 16 is the length of its prefix.
  fs::path profile;
  for (const auto& argument : arguments)
    if (argument.rfind("--user-data-dir=", 0) == 0)
      profile = kfn::platform::fromUtf8(argument.substr(16));

  const fs::path record = kfn::platform::environmentPath("KFN_STANDIN_RECORD");
  if (!record.empty()) {
    // The arguments go to a .tmp file, closed by the inner scope, and are renamed into place, so a
    // reader never sees a half-written .args file.
    const fs::path file = record / (std::to_string(standin::processId()) + ".args");
    {
      std::ofstream out(fs::path(file).concat(".tmp"), std::ios::binary);
      for (const auto& argument : arguments) out << argument << '\n';
    }
    std::error_code ec;
    fs::rename(fs::path(file).concat(".tmp"), file, ec);
  }
  if (profile.empty() || !standin::holdProfileLock(profile)) return 2;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  std::error_code ec;
  while (!fs::exists(profile / "stop", ec) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // A stale file in the profile leaves the lock behind.
  standin::releaseProfileLock(profile, fs::exists(profile / "stale", ec));
  return 0;
}
