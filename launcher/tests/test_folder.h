// A fresh folder for one test, removed when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "file_tree.h"
#include "http_message.h"

namespace kfn::testing {

// The whole file, read the way the server reads it.
std::string contents(const FileData& file);
// The bytes a response sends, whether it carries them or reads them from a file.
std::string bodyOf(const Response& response);

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  const std::filesystem::path& path() const { return path_; }
  std::string utf8() const;
  // Writes a file below the folder, making its parents; relative is '/'-separated.
  void write(std::string_view relative, std::string_view content) const;
  void remove(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, std::string_view value);
  ~ScopedEnvironment();

 private:
  std::string name_, old_;
};

}  // namespace kfn::testing
