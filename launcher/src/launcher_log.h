// The launcher's log, baslatici.log in the data folder: one line per event,
// "[pid] yyyy/mm/dd hh:mm:ss message".
#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace kfn {

inline constexpr std::uintmax_t kLogSizeLimit = 262144;

class LauncherLog {
 public:
  // Deletes a log larger than the limit, then opens it for appending; when it cannot be opened
  // the lines go to standard error.
  explicit LauncherLog(const std::string& dataFolder);
  LauncherLog(const LauncherLog&) = delete;
  LauncherLog& operator=(const LauncherLog&) = delete;

  void write(std::string_view message);
  bool toFile() const { return file_.is_open(); }

 private:
  std::ofstream file_;
};

std::string logLine(int processId, std::time_t moment, std::string_view message);

}  // namespace kfn
