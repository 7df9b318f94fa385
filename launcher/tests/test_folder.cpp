/*
 * Per-test scratch state: TestFolder owns a uniquely named temporary folder that it deletes on
 * destruction, with write() and remove() acting on paths below it, and ScopedEnvironment puts an
 * environment variable's earlier value back on destruction.
 */
#include "test_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>

#include "platform/platform.h"

namespace kfn::testing {

namespace fs = std::filesystem;

std::string contents(const FileData& file) { return file.head(static_cast<std::size_t>(file.size)); }

std::string bodyOf(const Response& response) {
  if (!response.source) return std::string(response.body);
  // The string is sized to the promised length and then shrunk to the count read() returns, so a
  // short read yields only the bytes actually read.
  std::string out(static_cast<std::size_t>(response.sourceLength), '\0');
  out.resize(response.source->read(response.sourceOffset, out.data(), out.size()));
  return out;
}

TestFolder::TestFolder() {
  static std::atomic<int> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The process id, clock tick and per-process counter together keep names apart across parallel
  // test processes and across folders made in the same tick.
  path_ = platform::temporaryFolder() /
          ("kfn-test-" + std::to_string(platform::processId()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++));
  fs::create_directories(path_);
}

TestFolder::~TestFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string TestFolder::utf8() const { return platform::toUtf8(path_); }

void TestFolder::write(std::string_view relative, std::string_view content) const {
  fs::path file = path_ / platform::fromUtf8(relative);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

void TestFolder::remove(std::string_view relative) const {
  std::error_code ec;
  fs::remove(path_ / platform::fromUtf8(relative), ec);
}

ScopedEnvironment::ScopedEnvironment(std::string name, std::string_view value)
    : name_(std::move(name)), old_(platform::toUtf8(platform::environmentPath(name_))) {
  platform::setEnvironment(name_, value);
}

ScopedEnvironment::~ScopedEnvironment() { platform::setEnvironment(name_, old_); }

}  // namespace kfn::testing
