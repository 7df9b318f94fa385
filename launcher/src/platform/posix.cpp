#include "constants.h"
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace kfn::platform
