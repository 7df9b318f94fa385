/*
 * Implements the profile lock on POSIX as a SingletonLock symlink whose target names this process.
 */
#include <unistd.h>

#include <string>

#include "stand_in_browser.h"

namespace standin {

int processId() { return static_cast<int>(::getpid()); }

bool holdProfileLock(const std::filesystem::path& profile) {
  std::error_code ec;
  std::filesystem::create_directories(profile, ec);
  const auto link = profile / "SingletonLock";
  ::unlink(link.c_str());
  return ::symlink(("standin-" + std::to_string(::getpid())).c_str(), link.c_str()) == 0;
}

void releaseProfileLock(const std::filesystem::path& profile, bool leaveStale) {
  if (!leaveStale) ::unlink((profile / "SingletonLock").c_str());
}

}  // namespace standin
