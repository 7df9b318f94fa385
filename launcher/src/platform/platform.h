// The launcher's only window onto the operating system. One implementation per system
// (windows.cpp, posix.cpp); nothing outside this folder asks which system it runs on.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kfn::platform {

// The value of an environment variable as a path; empty when unset or empty.
std::filesystem::path environmentPath(std::string_view name);
void setEnvironment(std::string_view name, std::string_view value);  // empty value removes it

// The folder below which "Pergelim/Kuzeyfeni" is made, or empty when the system names none.
std::filesystem::path userDataRoot();
std::filesystem::path temporaryFolder();

std::string toUtf8(const std::filesystem::path& path);
std::filesystem::path fromUtf8(std::string_view text);

int processId();
void hideConsole();
// Output of the self-test and the server-only mode: raw UTF-8 bytes, line feeds as written.
void writeStandardOutput(std::string_view text);
void writeStandardError(std::string_view text);
// Blocks until the user closes it; where no desktop is available the text goes to standard error.
void messageBox(std::string_view text);

// One instance per logon: true for the first caller, false while another process (or an earlier
// call) holds the claim. The claim lasts as long as the process; any failure counts as first.
bool singleInstance();

// Where a Chromium-family browser may be installed, in order of preference.
std::vector<std::filesystem::path> browserCandidates();

// Starts a program with these arguments, each reaching it as one argument, and does not wait for
// it. Returns an error text, or empty on success. The child inherits no handle of ours.
std::string startProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// Opens the address with the user's default web handler; failures are ignored.
void openWithDefaultHandler(std::string_view url);

// True while a browser uses the profile folder (the browser's own lock on it is held).
bool profileInUse(const std::filesystem::path& profile);

// The path with every link (symbolic link, junction) resolved; nothing when it does not exist.
std::optional<std::filesystem::path> realPath(const std::filesystem::path& path);

// What one look at a path, not following a link, tells: one system call per request part.
struct PathInfo {
  enum class Kind { missing, file, folder, link, other } kind = Kind::missing;
  std::uint64_t size = 0;
  std::chrono::system_clock::time_point modified;
};
// A link is any symbolic link, junction or other reparse point; "link" is also the answer when the
// system cannot tell.
PathInfo lookAt(const std::filesystem::path& path);

// A regular file opened for reading, closed when the object ends. Its size and time are those of
// the file that was opened, whatever the path names by now.
class OpenedFile {
 public:
  OpenedFile(std::intptr_t handle, std::uint64_t size, std::chrono::system_clock::time_point modified)
      : handle_(handle), size_(size), modified_(modified) {}
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  // Up to size bytes from offset into out; how many were read (0 at the end or on failure).
  std::size_t readAt(std::uint64_t offset, char* out, std::size_t size) const;
  std::uint64_t size() const { return size_; }
  std::chrono::system_clock::time_point modified() const { return modified_; }

 private:
  std::intptr_t handle_;
  std::uint64_t size_;
  std::chrono::system_clock::time_point modified_;
};

// Opens the regular file folder/relative for reading, and only if what was opened lies inside the
// folder: relative names the file with every link on the way already resolved, and the check is
// made on the opened file itself, so a part of the path swapped for a link after it was looked at
// leads to nothing rather than out of the folder. Nothing also for a folder, a device, a pipe
// (without waiting on it) or a relative path that is empty or leaves the folder.
std::unique_ptr<OpenedFile> openFileInside(const std::filesystem::path& folder,
                                           const std::filesystem::path& relative);

// Fills out with bytes from the system's cryptographic random source; false on failure.
bool randomBytes(void* out, std::size_t size);

// Creates the file with these bytes, readable and writable only by the user, in one step: false
// when it already exists or cannot be made. A reader never sees it half written.
bool createPrivateFile(const std::filesystem::path& file, std::string_view bytes);

// Creates the file (permission bits 0644 where the system has them, whatever the umask) when it
// is missing; leaves an existing one as it is.
void createSharedFile(const std::filesystem::path& file);

// How many files and sockets this process may hold open at once; 0 when the system sets no
// limit that matters here.
std::size_t descriptorLimit();

// Local calendar time of a moment, for log lines.
std::tm localTime(std::time_t moment);

// Called on a listening socket after it is opened and before it is bound: a port that another
// program holds must stay busy for us (Windows would otherwise let two sockets share it).
void prepareListener(std::uintptr_t nativeSocket);

}  // namespace kfn::platform

namespace kfn {
// The launcher proper, called by each system's entry point with the arguments in UTF-8
// (program name excluded).
int launcherMain(const std::vector<std::string>& arguments);
}  // namespace kfn
