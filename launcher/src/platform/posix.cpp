#include "constants.h"
#include "platform/platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

namespace kfn::platform {

namespace fs = std::filesystem;

fs::path environmentPath(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? fs::path(value) : fs::path();
}

void setEnvironment(std::string_view name, std::string_view value) {
  if (value.empty())
    ::unsetenv(std::string(name).c_str());
  else
    ::setenv(std::string(name).c_str(), std::string(value).c_str(), 1);
}

fs::path userDataRoot() {
  if (auto local = environmentPath("LOCALAPPDATA"); !local.empty()) return local;
  if (auto xdg = environmentPath("XDG_DATA_HOME"); !xdg.empty()) return xdg;
  if (auto home = environmentPath("HOME"); !home.empty()) return home / ".local" / "share";
  return {};
}

fs::path temporaryFolder() {
  std::error_code ec;
  auto tmp = fs::temp_directory_path(ec);
  return ec ? fs::path("/tmp") : tmp;
}

std::string toUtf8(const fs::path& path) { return path.string(); }
fs::path fromUtf8(std::string_view text) { return fs::path(std::string(text)); }

int processId() { return static_cast<int>(::getpid()); }

void hideConsole() {}

static void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

void writeStandardOutput(std::string_view text) { writeAll(STDOUT_FILENO, text); }
void writeStandardError(std::string_view text) { writeAll(STDERR_FILENO, text); }

// A desktop dialog when a display and zenity are there; standard error always.
void messageBox(std::string_view text) {
  writeStandardError(std::string(text) + "\n");
  if (environmentPath("DISPLAY").empty() && environmentPath("WAYLAND_DISPLAY").empty()) return;
  pid_t child = ::fork();
  if (child == 0) {
    std::string message(text);
    int devnull = ::open("/dev/null", 0);
    if (devnull >= 0) { ::dup2(devnull, STDOUT_FILENO); ::dup2(devnull, STDERR_FILENO); }
    ::execlp("zenity", "zenity", "--error", "--no-markup", ("--title=" + std::string(kMessageBoxCaption)).c_str(),
             ("--text=" + message).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child > 0) {
    int status = 0;
    ::waitpid(child, &status, 0);
  }
}

void prepareListener(std::uintptr_t nativeSocket) {
  // Lets a restarted launcher bind its port while old connections sit in TIME_WAIT; Linux still
  // refuses a port that another socket is listening on.
  int on = 1;
  ::setsockopt(static_cast<int>(nativeSocket), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

bool singleInstance() {
  fs::path folder = environmentPath("XDG_RUNTIME_DIR");
  std::string name(kLockFileName);
  fs::path file = folder.empty()
                      ? fs::path("/tmp") / (name.substr(0, name.size() - 5) + "-" +
                                            std::to_string(::getuid()) + ".lock")
                      : folder / name;
  // O_CLOEXEC: the browser started later must not inherit, and so keep, the claim.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;  // fd stays open for the process's life
  const bool held = errno == EWOULDBLOCK;
  ::close(fd);
  return !held;
}

// Every executable of that name on PATH, in PATH order.
static std::vector<fs::path> onPath(const char* name) {
  std::vector<fs::path> found;
  std::string path = environmentPath("PATH").string();
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = std::min(path.find(':', start), path.size());
    fs::path file = fs::path(path.substr(start, end - start)) / name;
    if (end > start && ::access(file.c_str(), X_OK) == 0) found.push_back(file);
    start = end + 1;
  }
  return found;
}

std::vector<fs::path> browserCandidates() {
  static constexpr const char* kNames[] = {"microsoft-edge", "microsoft-edge-stable",
                                           "google-chrome", "google-chrome-stable",
                                           "chromium", "chromium-browser"};
  std::vector<fs::path> candidates;
  for (const char* name : kNames)
    for (auto& file : onPath(name)) candidates.push_back(std::move(file));
  return candidates;
}

std::string startProcess(const fs::path& program, const std::vector<std::string>& arguments) {
  // Everything the child needs is prepared before fork: the server's threads run meanwhile, so
  // the child may only make async-signal-safe calls.
  std::string file = program.string();
  std::vector<char*> argv;
  argv.push_back(file.data());
  std::vector<std::string> copies(arguments);
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const long maxFd = std::min(::sysconf(_SC_OPEN_MAX), 65536L);

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return std::strerror(errno);
  pid_t child = ::fork();
  if (child < 0) {
    int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return std::strerror(error);
  }
  if (child == 0) {
    // Forking twice hands the browser to init, which reaps it: a browser that has ended must not
    // linger as our zombie, or its profile lock would look held.
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
    int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      ::dup2(devnull, STDIN_FILENO);
      ::dup2(devnull, STDOUT_FILENO);
      ::dup2(devnull, STDERR_FILENO);
    }
    for (long fd = 3; fd < maxFd; ++fd)
      if (fd != report[1]) ::close(static_cast<int>(fd));
    ::execv(argv[0], argv.data());
    int error = errno;
    ssize_t ignored = ::write(report[1], &error, sizeof error);
    (void)ignored;
    ::_exit(127);
  }
  ::close(report[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  int error = 0;
  ssize_t got = ::read(report[0], &error, sizeof error);
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof error)) return std::strerror(error);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "fork failed";
  return {};
}

void openWithDefaultHandler(std::string_view url) {
  auto openers = onPath("xdg-open");
  if (!openers.empty()) startProcess(openers.front(), {std::string(url)});
}

// Chromium on Linux marks a profile in use with the symlink SingletonLock -> "<host>-<pid>"; a
// browser ended by a signal leaves the link behind, so the process itself must still exist.
bool profileInUse(const fs::path& profile) {
  char target[512];
  ssize_t n = ::readlink((profile / "SingletonLock").c_str(), target, sizeof target - 1);
  if (n <= 0) return false;
  std::string_view link(target, static_cast<std::size_t>(n));
  auto dash = link.rfind('-');
  if (dash == std::string_view::npos) return false;
  long pid = 0;
  for (char c : link.substr(dash + 1)) {
    if (c < '0' || c > '9' || pid > 4194304) return false;
    pid = pid * 10 + (c - '0');
  }
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<fs::path> realPath(const fs::path& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  fs::path out(resolved);
  std::free(resolved);
  return out;
}

static std::chrono::system_clock::time_point modificationTime(const struct stat& info) {
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
}

PathInfo lookAt(const fs::path& path) {
  struct stat info{};
  PathInfo out;
  if (::lstat(path.c_str(), &info) != 0) return out;
  out.kind = S_ISLNK(info.st_mode)   ? PathInfo::Kind::link
             : S_ISREG(info.st_mode) ? PathInfo::Kind::file
             : S_ISDIR(info.st_mode) ? PathInfo::Kind::folder
                                     : PathInfo::Kind::other;
  out.size = static_cast<std::uint64_t>(info.st_size);
  out.modified = modificationTime(info);
  return out;
}

OpenedFile::~OpenedFile() { ::close(static_cast<int>(handle_)); }

std::size_t OpenedFile::readAt(std::uint64_t offset, char* out, std::size_t size) const {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = ::pread(static_cast<int>(handle_), out + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// Part by part from the folder, each part opened below the one before without following a link:
// the kernel itself refuses a link anywhere on the way, so no moment between a look and the open
// is left for a swap to lead elsewhere.
std::unique_ptr<OpenedFile> openFileInside(const fs::path& folder, const fs::path& relative) {
  std::vector<std::string> parts;
  for (const auto& part : relative) parts.push_back(part.string());
  if (parts.empty() || relative.is_absolute()) return nullptr;
  int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at < 0) return nullptr;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    int next = -1;
    if (!part.empty() && part != "." && part != "..") {
      // O_NONBLOCK: a pipe put in the file's place must not hold the open until someone writes.
      next = ::openat(at, part.c_str(),
                      O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (last ? O_NONBLOCK | O_NOCTTY : O_DIRECTORY));
    }
    ::close(at);
    if (next < 0) return nullptr;
    at = next;
  }
  struct stat info{};
  if (::fstat(at, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(at);
    return nullptr;
  }
  return std::make_unique<OpenedFile>(at, static_cast<std::uint64_t>(info.st_size), modificationTime(info));
}

bool randomBytes(void* out, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0) {
    ssize_t n = ::getrandom(bytes, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool createPrivateFile(const fs::path& file, std::string_view bytes) {
  // Written under a name of its own, then linked into place: link() refuses an existing name, so
  // of two processes racing here exactly one wins and neither reads a partial file.
  const fs::path temporary = file.string() + "." + std::to_string(::getpid()) + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool written = ::fchmod(fd, 0600) == 0;
  for (std::string_view rest = bytes; written && !rest.empty();) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n <= 0) written = false;
    else rest.remove_prefix(static_cast<std::size_t>(n));
  }
  written = ::close(fd) == 0 && written;
  const bool linked = written && ::link(temporary.c_str(), file.c_str()) == 0;
  ::unlink(temporary.c_str());
  return linked;
}

void createSharedFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return;
  ::fchmod(fd, 0644);  // the umask narrowed what open() gave
  ::close(fd);
}

std::size_t descriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::size_t>(limit.rlim_cur);
}

std::tm localTime(std::time_t moment) {
  std::tm out{};
  ::localtime_r(&moment, &out);
  return out;
}

}  // namespace kfn::platform
