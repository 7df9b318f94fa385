/*
 * Formats log lines with the process id and local time, and appends them to a size-capped file in
 * the data folder, or writes them to standard error when that file cannot be opened.
 */
#include "launcher_log.h"

#include <cstdio>
#include <filesystem>

#include "platform/platform.h"

namespace kfn {

namespace fs = std::filesystem;

std::string logLine(int processId, std::time_t moment, std::string_view message) {
  const std::tm t = platform::localTime(moment);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "[%d] %04d/%02d/%02d %02d:%02d:%02d ", processId,
                t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return stamp + std::string(message) + "\n";
}

LauncherLog::LauncherLog(const std::string& dataFolder) {
  const fs::path file = platform::fromUtf8(dataFolder) / "baslatici.log";
  std::error_code ec;
  // On error file_size returns the largest value, which is above the limit, so the ec check keeps
  // a missing file from being removed.
  if (fs::file_size(file, ec) > kLogSizeLimit && !ec) fs::remove(file, ec);
  platform::createSharedFile(file);  // 0644 whatever the umask; the stream would obey the umask
  file_.open(file, std::ios::app | std::ios::binary);
}

void LauncherLog::write(std::string_view message) {
  const std::string line = logLine(platform::processId(), std::time(nullptr), message);
  if (file_.is_open()) {
    file_ << line << std::flush;
  } else {
    platform::writeStandardError(line);
  }
}

}  // namespace kfn
