// A stand-in for the browser in tests of the launcher's window handling. It records the
// arguments it was started with, takes the profile's lock the way the real browser does, and
// holds it until a file named "stop" appears in the profile (or two minutes pass).
//   KFN_STANDIN_RECORD: a folder; each start writes <pid>.args there, one argument per line.
// A file named "stale" in the profile makes it leave the lock behind, as a crashed browser does.
#pragma once

#include <filesystem>

namespace standin {
// Takes the profile's lock; false when it cannot.
bool holdProfileLock(const std::filesystem::path& profile);
void releaseProfileLock(const std::filesystem::path& profile, bool leaveStale);
int processId();
}  // namespace standin
