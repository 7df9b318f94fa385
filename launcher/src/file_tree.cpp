/*
 * Implements the two FileTree kinds. EmbeddedTree keeps the compiled-in files sorted by name and
 * answers by binary search, handing out views of their static bytes. DiskTree maps cleaned
 * relative paths onto a folder: safeRelativePath rejects risky names, and lookInside walks each
 * part so that links leading outside are treated as missing. Reads then open the file by its
 * link-free path and stream it through an OpenFile byte source. FileData::head gives the first
 * bytes of either kind.
 */
#include "file_tree.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "platform/platform.h"

namespace kfn {

namespace fs = std::filesystem;

// ---- embedded ----

EmbeddedTree::EmbeddedTree(std::vector<EmbeddedFile> files) : files_(std::move(files)) {
  // kind and read rely on lower_bound, so the order is enforced here rather than trusted.
  std::sort(files_.begin(), files_.end(),
            [](const EmbeddedFile& a, const EmbeddedFile& b) { return a.name < b.name; });
}

FileTree::Kind EmbeddedTree::kind(std::string_view path) const {
  // The empty path is the root and is a folder even when there are no files.
  if (path.empty()) return Kind::folder;
  auto byName = [](const EmbeddedFile& f, std::string_view n) { return f.name < n; };
  auto it = std::lower_bound(files_.begin(), files_.end(), path, byName);
  if (it != files_.end() && it->name == path) return Kind::file;
  // A folder exists when some name starts with "path/". With files "lib-x.js" and "lib/a.js",
  // kind("lib") first finds "lib-x.js", which is not equal. The second search for "lib/" lands on
  // "lib/a.js", since '/' sorts after '-', so the answer is folder.
  std::string prefix = std::string(path) + "/";
  it = std::lower_bound(files_.begin(), files_.end(), std::string_view(prefix), byName);
  if (it != files_.end() && it->name.substr(0, prefix.size()) == prefix) return Kind::folder;
  return Kind::missing;
}

std::optional<FileData> EmbeddedTree::read(std::string_view path) const {
  auto it = std::lower_bound(files_.begin(), files_.end(), path,
                             [](const EmbeddedFile& f, std::string_view n) { return f.name < n; });
  if (it == files_.end() || it->name != path) return std::nullopt;
  FileData data;
  // The view points at the static embedded data; nothing is copied.
  data.bytes = std::string_view(reinterpret_cast<const char*>(it->data), it->size);
  data.size = it->size;
  data.etag = std::string(it->etag);
  // gzip stays empty unless the build stored a compressed copy.
  if (it->gzip) data.gzip = std::string_view(reinterpret_cast<const char*>(it->gzip), it->gzipSize);
  return data;
}

std::string FileData::head(std::size_t limit) const {
  // For embedded files substr clamps to the file's length. For disk files the buffer is trimmed to
  // what readAt actually returned, which can be shorter than asked.
  if (!source) return std::string(bytes.substr(0, limit));
  std::string out(static_cast<std::size_t>(std::min<std::uint64_t>(limit, size)), '\0');
  out.resize(source->read(0, out.data(), out.size()));
  return out;
}

std::vector<FolderEntry> EmbeddedTree::list(std::string_view folder) const {
  // An empty folder means the root, whose prefix is empty, so every file is considered.
  std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  std::vector<FolderEntry> entries;
  for (const auto& f : files_) {
    if (f.name.substr(0, prefix.size()) != prefix) continue;
    std::string_view rest = f.name.substr(prefix.size());
    auto slash = rest.find('/');
    // The first part of the remaining name becomes the entry, marked as a folder when a slash
    // follows. From the root, "lib/a.js" gives ("lib", folder).
    entries.push_back({std::string(rest.substr(0, slash)), slash != std::string_view::npos});
  }
  // "lib-x.js" sorts between "lib" and "lib/…" by full name, so a folder's files need not be
  // neighbours: sort by entry name, then drop the repeats.
  auto byName = [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; };
  // stable_sort keeps the original order among equal names, so unique keeps the first of each
  // name.
  std::stable_sort(entries.begin(), entries.end(), byName);
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const FolderEntry& a, const FolderEntry& b) { return a.name == b.name; }),
                entries.end());
  return entries;
}

// ---- disk ----

static bool reservedDeviceName(std::string_view part) {
  // The stem is the part before the first dot, lowered. "CON.txt" gives "con" and is refused.
  static constexpr std::array<std::string_view, 4> plain = {"con", "prn", "aux", "nul"};
  std::string stem(part.substr(0, part.find('.')));
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (std::find(plain.begin(), plain.end(), stem) != plain.end()) return true;
  // Four characters starting with com or lpt and ending in a digit, such as "com1" or "LPT9.log",
  // are refused; "com" alone is not.
  return stem.size() == 4 && (stem.rfind("com", 0) == 0 || stem.rfind("lpt", 0) == 0) &&
         stem[3] >= '0' && stem[3] <= '9';
}

bool safeRelativePath(std::string_view path) {
  if (path.empty()) return true;
  std::size_t start = 0;
  // The bound includes path.size(), so a trailing slash yields a final empty part. Thus "a/" and
  // "/a" are both refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (unsigned char c : part)
      if (c < 0x20 || c == '\\' || c == ':' || c == 0x7f) return false;
    if (part.back() == '.' || part.back() == ' ') return false;  // Windows would drop them
    if (reservedDeviceName(part)) return false;
    start = end + 1;
  }
  return true;
}

namespace {

class OpenFile final : public ByteSource {
 public:
  // Owns the opened file; each read is a positioned readAt, so no shared file offset is involved.
  explicit OpenFile(std::unique_ptr<platform::OpenedFile> file) : file_(std::move(file)) {}
  std::size_t read(std::uint64_t offset, char* out, std::size_t size) override {
    return file_->readAt(offset, out, size);
  }

 private:
  std::unique_ptr<platform::OpenedFile> file_;
};

}  // namespace

DiskTree::DiskTree(std::string root) : root_(std::move(root)) {}

static fs::path under(const std::string& root, std::string_view path) {
  fs::path p = platform::fromUtf8(root);
  // An empty path stands for the root folder itself.
  if (!path.empty()) p /= platform::fromUtf8(path);
  return p;
}

// path is relative and has no "." or ".." part, so only a link on the way can lead out. Each
// part is looked at once, without following links; only when one is a link is the whole path
// resolved and compared with the resolved folder, so that a link that stays inside still works.
// resolved, when given, receives the path below the folder with every link resolved.
platform::PathInfo DiskTree::lookInside(std::string_view path, fs::path* resolved) const {
  using Kind = platform::PathInfo::Kind;
  fs::path walked = platform::fromUtf8(root_);
  platform::PathInfo info;
  info.kind = Kind::folder;  // the folder itself
  // Walks one part at a time with lookAt, which does not follow links. A non-folder before the
  // last part means the path cannot exist, so an empty result is returned.
  for (std::size_t start = 0; start < path.size();) {
    std::size_t end = std::min(path.find('/', start), path.size());
    walked /= platform::fromUtf8(path.substr(start, end - start));
    info = platform::lookAt(walked);
    if (info.kind == Kind::link) break;
    if (info.kind != Kind::folder && end < path.size()) return {};
    start = end + 1;
  }
  // When no link was met, the look is the answer, and the path as given is already link-free.
  if (path.empty() || info.kind != Kind::link) {
    // For the root, it must actually exist.
    if (path.empty() && platform::lookAt(walked).kind == Kind::missing) return {};
    if (resolved) *resolved = platform::fromUtf8(path);
    return info;
  }
  // A link was met: both root and path are fully resolved and compared.
  auto realRoot = platform::realPath(platform::fromUtf8(root_));
  auto real = platform::realPath(under(root_, path));
  if (!realRoot || !real) return {};
  const auto& rootText = realRoot->native();
  const auto& text = real->native();
  // The real path must begin with the real root. The next character must be a separator, unless
  // the root already ends with one. So "/data/www2/x" is refused for the root "/data/www".
  if (text.size() < rootText.size() || text.compare(0, rootText.size(), rootText) != 0) return {};
  if (text.size() > rootText.size()) {
    const auto next = text[rootText.size()];
    if (next != '/' && next != fs::path::preferred_separator && rootText.back() != next) return {};
  }
  // Gives the caller the path below the root with every link resolved, for the later open.
  if (resolved) *resolved = real->lexically_relative(*realRoot);
  std::error_code ec;
  const auto status = fs::status(*real, ec);
  platform::PathInfo target;
  if (ec) return target;
  if (fs::is_directory(status)) {
    target.kind = Kind::folder;
  } else if (fs::is_regular_file(status)) {
    target.kind = Kind::file;
    target.size = fs::file_size(*real, ec);
    auto written = fs::last_write_time(*real, ec);
    if (ec) return {};
    // Converts from the file clock to system_clock time.
    target.modified = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(written));
  } else {
    target.kind = Kind::other;
  }
  return target;
}

FileTree::Kind DiskTree::kind(std::string_view path) const {
  // Unsafe paths are reported as missing rather than as an error.
  if (!safeRelativePath(path)) return Kind::missing;
  switch (lookInside(path).kind) {
    case platform::PathInfo::Kind::folder: return Kind::folder;
    case platform::PathInfo::Kind::file: return Kind::file;
    default: return Kind::missing;
  }
}

// The look at the path only finds the file; what is sent is decided by the file that was opened,
// which must be a regular file inside the folder: between the look and the open the updater's
// side may have put a link in its place.
std::optional<FileData> DiskTree::read(std::string_view path) const {
  // The root itself cannot be read as a file.
  if (path.empty() || !safeRelativePath(path)) return std::nullopt;
  fs::path resolved;
  if (lookInside(path, &resolved).kind != platform::PathInfo::Kind::file) return std::nullopt;
  // The open, not the earlier look, decides: it uses the link-free path, and size and time come
  // from the opened handle.
  auto opened = platform::openFileInside(platform::fromUtf8(root_), resolved);
  if (!opened) return std::nullopt;
  FileData data;
  data.size = opened->size();
  data.modified = opened->modified();
  char tag[64];
  // The tag is the size and the modification time in nanoseconds, both hex: size 255 at 16 ns
  // gives "ff-10". It changes when either changes.
  std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", static_cast<unsigned long long>(opened->size()),
                static_cast<unsigned long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(
                        opened->modified().time_since_epoch()).count()));
  data.etag = tag;
  // Shared ownership keeps the file open as long as any copy of the FileData holds the source.
  data.source = std::make_shared<OpenFile>(std::move(opened));
  return data;
}

std::vector<FolderEntry> DiskTree::list(std::string_view folder) const {
  std::vector<FolderEntry> entries;
  if (!safeRelativePath(folder)) return entries;
  const fs::path full = under(root_, folder);
  if (lookInside(folder).kind != platform::PathInfo::Kind::folder) return entries;
  std::error_code ec;
  // Iteration stops at the first error, and the entries gathered so far are still returned.
  for (fs::directory_iterator it(full, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    const std::string name = platform::toUtf8(it->path().filename());
    // Each entry is checked again through lookInside, so links that lead outside are left out.
    // Only missing entries are skipped.
    if (lookInside(folder.empty() ? name : std::string(folder) + "/" + name).kind ==
        platform::PathInfo::Kind::missing)
      continue;
    // is_directory follows links; on error it gives false and the entry is listed as a file.
    entries.push_back({name, fs::is_directory(it->path(), typeError)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace kfn
