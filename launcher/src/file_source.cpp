/*
 * Decides which page files the launcher serves. It finds the per-user data folder and reads
 * surum.txt there, decoding any byte-order mark. The www subfolder is served only when that
 * version is newer than the built-in one and the folder holds index.html and paket.js; otherwise
 * the embedded tree is used. checkPackage separately checks that a folder's paket.js names this
 * edition.
 */
#include "file_source.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "constants.h"
#include "platform/platform.h"

namespace kfn {

namespace fs = std::filesystem;

std::string dataDir() {
  fs::path root = platform::userDataRoot();
  // With no user data root, the folder is placed under the temporary folder instead.
  if (root.empty()) root = platform::temporaryFolder();
  fs::path folder = root / platform::fromUtf8(kVendorFolder) / platform::fromUtf8(kProgramName);
  std::error_code ec;
  // Permissions are only set when create_directories made something new. The loop walks from the
  // folder up to root, exclusive, so for root/Pergelim/Kuzeyfeni both created levels get 0755.
  if (fs::create_directories(folder, ec)) {
    for (fs::path p = folder; p != root && p.has_relative_path(); p = p.parent_path())
      fs::permissions(p, fs::perms(0755), ec);
  }
  return platform::toUtf8(folder);
}

static std::string_view trim(std::string_view s) {
  const char* space = " \t\r\n\v\f";
  auto first = s.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot be npos here, because at least one non-space character exists.
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

static long long versionPart(std::string_view part) {
  // from_chars rejects a leading '+', so "+3" is read as 3 after stripping it. "3a" and "" give 0
  // because the whole part must be consumed.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) return 0;
  return value;
}

bool isNewerVersion(std::string_view a, std::string_view b) {
  // Worked examples: "1.10" against "1.9" gives 10 > 9, so true. "1.2" against "1.2.0" ends with
  // an empty part (0) against 0, so it returns false.
  while (!a.empty() || !b.empty()) {
    auto cutA = a.find('.'), cutB = b.find('.');
    long long partA = versionPart(a.substr(0, cutA)), partB = versionPart(b.substr(0, cutB));
    if (partA != partB) return partA > partB;
    a = cutA == std::string_view::npos ? std::string_view() : a.substr(cutA + 1);
    b = cutB == std::string_view::npos ? std::string_view() : b.substr(cutB + 1);
  }
  return false;
}

// Anything that is not a readable regular file of at most limit bytes gives nothing: a folder
// named surum.txt, a device, a file that vanishes meanwhile.
static std::optional<std::string> readText(const fs::path& file, std::uintmax_t limit) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[4096];
  // The last partial read fails but leaves gcount > 0, so its bytes are still appended. The limit
  // is checked after each chunk, so at most limit plus 4096 bytes are read before giving up.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit) return std::nullopt;
  }
  return text;
}

std::string versionText(std::string_view raw) {
  // Windows tools write text with a byte-order mark, often as UTF-16. A version is ASCII, so any
  // other character only has to stay something that is not a digit.
  const bool littleEndian = raw.substr(0, 2) == "\xff\xfe";
  if (littleEndian || raw.substr(0, 2) == "\xfe\xff") {
    std::string out;
    // Reads UTF-16 code units in pairs after the mark; a trailing odd byte is dropped. The bytes
    // 0x31 0x00 in little-endian become '1', and any unit outside ASCII becomes '?'.
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2) {
      const unsigned char low = static_cast<unsigned char>(raw[littleEndian ? i : i + 1]);
      const unsigned char high = static_cast<unsigned char>(raw[littleEndian ? i + 1 : i]);
      out += high == 0 && low < 0x80 ? static_cast<char>(low) : '?';
    }
    return std::string(trim(out));
  }
  // Removes a UTF-8 byte-order mark.
  if (raw.substr(0, 3) == "\xef\xbb\xbf") raw.remove_prefix(3);
  return std::string(trim(raw));
}

std::string installedVersion(const std::string& dataFolder) {
  auto text = readText(platform::fromUtf8(dataFolder) / "surum.txt", 4096);
  // A missing, unreadable or oversized surum.txt yields the built-in version, which is never newer
  // than itself, so no update folder is chosen.
  return text ? versionText(*text) : std::string(kVersion);
}

static bool isFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

std::string updateFolder(const std::string& dataFolder) {
  try {
    if (!isNewerVersion(installedVersion(dataFolder), kVersion)) return {};
    fs::path folder = platform::fromUtf8(dataFolder) / "www";
    if (!isFile(folder / "index.html") || !isFile(folder / "paket.js")) return {};
    return platform::toUtf8(folder);
  } catch (...) {
    return {};  // whatever cannot be read is no update
  }
}

Source chooseSource(const std::string& dataFolder) {
  // Wraps the embedded tree in a shared_ptr with a deleter that does nothing. It can then share
  // the Source type without ever being deleted.
  static const std::shared_ptr<const FileTree> embedded(&embeddedWww(), [](const FileTree*) {});
  if (std::string disk = updateFolder(dataFolder); !disk.empty())
    return {std::make_shared<DiskTree>(disk), disk};
  return {embedded, std::string(kEmbeddedSourceName)};
}

std::optional<std::string> checkPackage(const std::string& folder) {
  fs::path root = platform::fromUtf8(folder);
  std::error_code ec;
  // Here index.html only has to exist; it need not be a regular file.
  if (!fs::exists(root / "index.html", ec)) return "Pakette www/index.html yok";
  auto record = readText(root / "paket.js", 64 * 1024 * 1024);
  if (!record) return "Pakette www/paket.js yok";
  // Matches the exact text "tur": "tam", with one space after the colon. So "tur":"tam" is
  // refused.
  std::string key = "\"tur\": \"" + std::string(kEdition) + "\"";
  if (record->find(key) == std::string::npos)
    return "Paket " + std::string(kProgramName) + " için değil (paket.js tur ≠ " +
           std::string(kEdition) + ")";
  return std::nullopt;
}

}  // namespace kfn
