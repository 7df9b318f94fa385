#include <windows.h>

#include "stand_in_browser.h"

namespace standin {

static HANDLE lockHandle = INVALID_HANDLE_VALUE;

int processId() { return static_cast<int>(GetCurrentProcessId()); }

// The real browser keeps "lockfile" open with no sharing while it uses the profile.
bool holdProfileLock(const std::filesystem::path& profile) {
  std::error_code ec;
  std::filesystem::create_directories(profile, ec);
  lockHandle = CreateFileW((profile / L"lockfile").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  return lockHandle != INVALID_HANDLE_VALUE;
}

// Closing the handle is all a crashed browser leaves: the file stays, but can be opened again.
void releaseProfileLock(const std::filesystem::path&, bool) { CloseHandle(lockHandle); }

}  // namespace standin
