// A read-only tree of files that the server can serve: the page folder carried inside the
// executable, or an update folder on disk. Paths are relative, '/'-separated and already cleaned
// ("" is the root, "lib/pdfjs/pdf.min.mjs" a file).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http_message.h"
#include "platform/platform.h"

namespace kfn {

// One file, opened but not read: embedded files are bytes in memory, disk files are read as
// they are sent.
struct FileData {
  std::uint64_t size = 0;
  std::string_view bytes;               // the whole file, for embedded files
  std::string_view gzip;                // the whole file gzip-coded, for embedded text files
  std::shared_ptr<ByteSource> source;   // the open file, for disk files
  std::optional<std::chrono::system_clock::time_point> modified;  // disk files only
  std::string etag;                                              // quoted, strong

  std::string head(std::size_t limit) const;  // the first bytes, for telling a type
};

struct FolderEntry {
  std::string name;
  bool folder = false;
};

class FileTree {
 public:
  enum class Kind { missing, file, folder };
  virtual ~FileTree() = default;
  virtual Kind kind(std::string_view path) const = 0;
  virtual std::optional<FileData> read(std::string_view path) const = 0;
  virtual std::vector<FolderEntry> list(std::string_view folder) const = 0;  // sorted by name
};

struct EmbeddedFile {
  std::string_view name;
  const unsigned char* data;
  std::size_t size;
  std::string_view etag;
  const unsigned char* gzip = nullptr;  // the same file gzip-coded at build time, when that is smaller
  std::size_t gzipSize = 0;
};

// Files given in name order (the generated index is sorted).
class EmbeddedTree final : public FileTree {
 public:
  explicit EmbeddedTree(std::vector<EmbeddedFile> files);
  Kind kind(std::string_view path) const override;
  std::optional<FileData> read(std::string_view path) const override;
  std::vector<FolderEntry> list(std::string_view folder) const override;

 private:
  std::vector<EmbeddedFile> files_;
};

// The page folder compiled into this executable.
const EmbeddedTree& embeddedWww();

// A folder on disk. A link (symbolic link, junction) is followed only where it stays inside the
// folder: whatever lies outside is neither served nor listed.
class DiskTree final : public FileTree {
 public:
  explicit DiskTree(std::string root);  // UTF-8 path of the folder
  Kind kind(std::string_view path) const override;
  std::optional<FileData> read(std::string_view path) const override;
  std::vector<FolderEntry> list(std::string_view folder) const override;

 private:
  // What the path leads to when it stays inside the folder; missing otherwise.
  platform::PathInfo lookInside(std::string_view path, std::filesystem::path* resolved = nullptr) const;
  std::string root_;
};

// True for a relative path that may be looked up on disk: no empty, "." or ".." part, and no
// character that a file system could read as a separator, a drive, a stream or a device.
bool safeRelativePath(std::string_view path);

}  // namespace kfn
