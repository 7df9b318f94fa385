// The Windows executable's resources, read back the way Windows reads them: the version
// information that Explorer shows, the manifest the loader applies, and the icon.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "constants.h"
#include "platform/platform.h"

namespace kfn {

namespace {

std::wstring exePath() { return platform::fromUtf8(KFN_EXE_PATH).native(); }

// Looks up one named string in the version block's StringFileInfo table, under the one translation
// key the query names. A missing or empty entry gives an empty string.
std::string versionString(const std::vector<char>& block, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  std::wstring query = std::wstring(L"\\StringFileInfo\\041f04b0\\") + name;
  if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) return {};
  // The returned length counts wide characters and can include the terminator, so trailing nulls
  // are trimmed before the comparison.
  std::wstring text(static_cast<const wchar_t*>(value), length);
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return platform::toUtf8(std::filesystem::path(text));
}

// Copies the resource with this id and type out of the module. A missing or unlockable resource
// gives an empty string, which the callers' checks then fail on.
std::string resource(HMODULE module, LPCWSTR type, int id) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const char* bytes = static_cast<const char*>(LockResource(loaded));
  return bytes ? std::string(bytes, SizeofResource(module, found)) : std::string();
}

}  // namespace

TEST(WindowsResources, VersionInformation) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(exePath().c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version information in " << KFN_EXE_PATH;
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(exePath().c_str(), 0, size, block.data()));
  EXPECT_EQ(versionString(block, L"ProductName"), kProgramName);
  EXPECT_EQ(versionString(block, L"ProductVersion"), kVersion);
  EXPECT_EQ(versionString(block, L"FileVersion"), kVersion);
  EXPECT_EQ(versionString(block, L"FileDescription"), kDescription);
  EXPECT_EQ(versionString(block, L"OriginalFilename"), "kuzeyfeni.exe");

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwProductVersionMS, (1u << 16) | 1u);
  EXPECT_EQ(fixed->dwProductVersionLS, 7u << 16);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(WindowsResources, ManifestAndIcon) {
  // Loading as a data file and resource image maps the executable for reading its resources only,
  // without running its code or resolving its imports.
  HMODULE module = LoadLibraryExW(exePath().c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr);
  const std::string manifest = resource(module, MAKEINTRESOURCEW(24), 1);
  for (const char* part : {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", ">PerMonitorV2, PerMonitor<",
                           "<longPathAware", ">true</longPathAware>", ">UTF-8</activeCodePage>",
                           "level=\"asInvoker\"", "version=\"1.1.7.0\""})
    EXPECT_NE(manifest.find(part), std::string::npos) << part << " in\n" << manifest;

  // The icon group (type 14) lists its images (type 3); each is a PNG of the page's drawing.
  const std::string group = resource(module, MAKEINTRESOURCEW(14), 1);
  ASSERT_GE(group.size(), 6u);
  // The group header is 6 bytes, with the little-endian image count at bytes 4 and 5. Each entry
  // after it is 14 bytes, hence the exact size check below.
  const unsigned count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5]) << 8;
  EXPECT_GE(count, 4u);
  ASSERT_EQ(group.size(), 6u + 14u * count);
  bool has256 = false;
  for (unsigned i = 0; i < count; ++i) {
    const char* entry = group.data() + 6 + 14 * i;
    // A width byte of 0 in an entry means a 256-pixel image.
    has256 = has256 || entry[0] == 0;
    // Bytes 12 and 13 of an entry hold the little-endian id of its image resource.
    const int id = static_cast<unsigned char>(entry[12]) | static_cast<unsigned char>(entry[13]) << 8;
    EXPECT_EQ(resource(module, MAKEINTRESOURCEW(3), id).substr(0, 8), "\x89PNG\r\n\x1a\n") << i;
  }
  EXPECT_TRUE(has256) << "no 256-pixel image";
  FreeLibrary(module);
}

}  // namespace kfn
