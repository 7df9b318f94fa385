#include "file_source.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "constants.h"
#include "platform/platform.h"

namespace kfn {

namespace fs = std::filesystem;

std::string dataDir() {
  fs::path root = platform::userDataRoot();
  if (root.empty()) root = platform::temporaryFolder();
  fs::path folder = root / platform::fromUtf8(kVendorFolder) / platform::fromUtf8(kProgramName);
  std::error_code ec;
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
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

static long long versionPart(std::string_view part) {
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) return 0;
  return value;
}

bool yeniMi(std::string_view a, std::string_view b) {
  while (!a.empty() || !b.empty()) {
    auto cutA = a.find('.'), cutB = b.find('.');
    long long partA = versionPart(a.substr(0, cutA)), partB = versionPart(b.substr(0, cutB));
    if (partA != partB) return partA > partB;
    a = cutA == std::string_view::npos ? std::string_view() : a.substr(cutA + 1);
    b = cutB == std::string_view::npos ? std::string_view() : b.substr(cutB + 1);
  }
  return false;
}

static std::optional<std::string> readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return text;
}

std::string kuruluSurum(const std::string& dataFolder) {
  auto text = readText(platform::fromUtf8(dataFolder) / "surum.txt");
  return text ? std::string(trim(*text)) : std::string(kVersion);
}

std::string diskWWW(const std::string& dataFolder) {
  if (!yeniMi(kuruluSurum(dataFolder), kVersion)) return {};
  fs::path folder = platform::fromUtf8(dataFolder) / "www";
  std::error_code ec;
  if (!fs::exists(folder / "index.html", ec) || !fs::exists(folder / "paket.js", ec)) return {};
  return platform::toUtf8(folder);
}

Source kaynak(const std::string& dataFolder) {
  static const std::shared_ptr<const FileTree> embedded(&embeddedWww(), [](const FileTree*) {});
  if (std::string disk = diskWWW(dataFolder); !disk.empty())
    return {std::make_shared<DiskTree>(disk), disk};
  return {embedded, std::string(kEmbeddedSourceName)};
}

std::optional<std::string> kuzeyfeniPaketiMi(const std::string& folder) {
  fs::path root = platform::fromUtf8(folder);
  std::error_code ec;
  if (!fs::exists(root / "index.html", ec)) return "Pakette www/index.html yok";
  auto paket = readText(root / "paket.js");
  if (!paket) return "Pakette www/paket.js yok";
  std::string key = "\"tur\": \"" + std::string(kEdition) + "\"";
  if (paket->find(key) == std::string::npos)
    return "Paket " + std::string(kProgramName) + " için değil (paket.js tur ≠ " +
           std::string(kEdition) + ")";
  return std::nullopt;
}

}  // namespace kfn
