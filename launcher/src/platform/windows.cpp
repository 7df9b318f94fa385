#include <winsock2.h>
#include <windows.h>
#include <bcrypt.h>
#include <sddl.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "constants.h"
#include "platform/platform.h"

namespace kfn::platform {

namespace fs = std::filesystem;

static std::wstring widen(std::string_view text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

static std::string narrow(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

// Read from the process's own wide environment: the C runtime's copy passes through the ANSI
// code page, which cannot hold every user name (C:\Users\Şükrü on a Windows set to English).
fs::path environmentPath(std::string_view name) {
  const std::wstring key = widen(name);
  std::wstring value(256, L'\0');
  for (;;) {
    DWORD n = GetEnvironmentVariableW(key.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (n == 0) return {};
    if (n < value.size()) {
      value.resize(n);
      return fs::path(value);
    }
    value.resize(n);
  }
}

void setEnvironment(std::string_view name, std::string_view value) {
  SetEnvironmentVariableW(widen(name).c_str(), value.empty() ? nullptr : widen(value).c_str());
}

fs::path userDataRoot() { return environmentPath("LOCALAPPDATA"); }

fs::path temporaryFolder() {
  std::error_code ec;
  auto tmp = fs::temp_directory_path(ec);
  return ec ? fs::path(L"C:\\Windows\\Temp") : tmp;
}

std::string toUtf8(const fs::path& path) { return narrow(path.native()); }
fs::path fromUtf8(std::string_view text) { return fs::path(widen(text)); }

int processId() { return static_cast<int>(GetCurrentProcessId()); }

void hideConsole() {
  if (HWND console = GetConsoleWindow()) ShowWindow(console, SW_HIDE);
}

static void writeAll(DWORD which, std::string_view text) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  while (!text.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written == 0)
      return;
    text.remove_prefix(written);
  }
}

void writeStandardOutput(std::string_view text) { writeAll(STD_OUTPUT_HANDLE, text); }
void writeStandardError(std::string_view text) { writeAll(STD_ERROR_HANDLE, text); }

void messageBox(std::string_view text) {
  MessageBoxW(nullptr, widen(text).c_str(), widen(kMessageBoxCaption).c_str(),
              MB_OK | MB_ICONERROR);
}

void prepareListener(std::uintptr_t nativeSocket) {
  // Without this Windows lets a second socket bind a port that another program listens on.
  BOOL on = TRUE;
  setsockopt(static_cast<SOCKET>(nativeSocket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
             reinterpret_cast<const char*>(&on), sizeof on);
}

bool singleInstance() {
  // The handle is never closed: Windows releases the name when the process ends.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, widen(kMutexName).c_str());
  return !(mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS);
}

std::vector<fs::path> browserCandidates() {
  // Edge first (the 32-bit program folder before the 64-bit one), then Chrome (64-bit first).
  static constexpr std::pair<const char*, const wchar_t*> kCandidates[] = {
      {"ProgramFiles(x86)", L"Microsoft\\Edge\\Application\\msedge.exe"},
      {"ProgramFiles", L"Microsoft\\Edge\\Application\\msedge.exe"},
      {"LOCALAPPDATA", L"Microsoft\\Edge\\Application\\msedge.exe"},
      {"ProgramFiles", L"Google\\Chrome\\Application\\chrome.exe"},
      {"ProgramFiles(x86)", L"Google\\Chrome\\Application\\chrome.exe"},
      {"LOCALAPPDATA", L"Google\\Chrome\\Application\\chrome.exe"},
  };
  std::vector<fs::path> candidates;
  for (const auto& [variable, below] : kCandidates)
    if (fs::path folder = environmentPath(variable); !folder.empty())
      candidates.push_back(folder / below);
  return candidates;
}

// One argument as the C runtime's command-line parser will read it back.
static std::wstring quoteArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
    return argument;
  std::wstring out = L"\"";
  for (std::size_t i = 0;; ++i) {
    std::size_t backslashes = 0;
    while (i < argument.size() && argument[i] == L'\\') {
      ++i;
      ++backslashes;
    }
    if (i == argument.size()) {
      out.append(backslashes * 2, L'\\');
      break;
    }
    if (argument[i] == L'"') {
      out.append(backslashes * 2 + 1, L'\\');
    } else {
      out.append(backslashes, L'\\');
    }
    out += argument[i];
  }
  out += L'"';
  return out;
}

static std::string errorText(DWORD code) {
  wchar_t* buffer = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                               FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::wstring text = n && buffer ? std::wstring(buffer, n) : L"hata " + std::to_wstring(code);
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
    text.pop_back();
  return narrow(text);
}

static std::string launch(const wchar_t* application, std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process))
    return errorText(GetLastError());
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {};
}

std::string startProcess(const fs::path& program, const std::vector<std::string>& arguments) {
  std::wstring commandLine = quoteArgument(program.native());
  for (const auto& argument : arguments) commandLine += L" " + quoteArgument(widen(argument));
  return launch(program.c_str(), std::move(commandLine));
}

// By its full path in the system folder: a search for "rundll32" would look in this program's
// own folder first, where anyone who can write there could place a program of that name.
void openWithDefaultHandler(std::string_view url) {
  wchar_t system[MAX_PATH];
  UINT n = GetSystemDirectoryW(system, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  const std::wstring program = std::wstring(system, n) + L"\\rundll32.exe";
  launch(program.c_str(), quoteArgument(program) + L" url.dll,FileProtocolHandler " +
                              quoteArgument(widen(url)));
}

// The browser holds its profile's lockfile open exclusively while it runs; a lockfile that can
// be opened was left behind by a browser that has ended.
bool profileInUse(const fs::path& profile) {
  const fs::path lock = profile / L"lockfile";
  std::error_code ec;
  if (!fs::exists(lock, ec)) return false;
  HANDLE file = CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return true;
  CloseHandle(file);
  return false;
}

// The path the system gives for what the handle opened, without the \\?\ prefix.
static std::optional<std::wstring> finalPath(HANDLE handle) {
  std::wstring out(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(handle, out.data(), static_cast<DWORD>(out.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (n >= out.size()) {
    out.resize(n + 1);
    n = GetFinalPathNameByHandleW(handle, out.data(), static_cast<DWORD>(out.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  if (n == 0 || n >= out.size()) return std::nullopt;
  out.resize(n);
  if (out.rfind(L"\\\\?\\UNC\\", 0) == 0) out = L"\\\\" + out.substr(8);
  else if (out.rfind(L"\\\\?\\", 0) == 0) out = out.substr(4);
  return out;
}

std::optional<fs::path> realPath(const fs::path& path) {
  HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  auto out = finalPath(handle);
  CloseHandle(handle);
  if (!out) return std::nullopt;
  return fs::path(*out);
}

// FILETIME counts 100 ns steps since 1601-01-01; the system clock counts from 1970-01-01.
static std::chrono::system_clock::time_point fromFileTime(const FILETIME& time) {
  const std::uint64_t ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  const auto since1601 = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>(static_cast<std::int64_t>(ticks));
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(since1601 - std::chrono::seconds(11644473600LL)));
}

PathInfo lookAt(const fs::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  PathInfo out;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return out;
  const DWORD attributes = data.dwFileAttributes;
  out.kind = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? PathInfo::Kind::link
             : (attributes & FILE_ATTRIBUTE_DIRECTORY)   ? PathInfo::Kind::folder
                                                         : PathInfo::Kind::file;
  out.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  out.modified = fromFileTime(data.ftLastWriteTime);
  return out;
}

OpenedFile::~OpenedFile() { CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

std::size_t OpenedFile::readAt(std::uint64_t offset, char* out, std::size_t size) const {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (!ReadFile(reinterpret_cast<HANDLE>(handle_), out, want, &got, &at)) return 0;
  return got;
}

// The file is opened first and judged after: the path that the system gives for the opened handle
// (its final path, every link and junction resolved) must lie inside the folder's own, so a
// junction or link put on the way at any moment before the open leads to nothing. Links are
// followed rather than refused because other reparse points (compressed or cloud files) resolve
// to themselves and must still be served.
std::unique_ptr<OpenedFile> openFileInside(const fs::path& folder, const fs::path& relative) {
  if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) return nullptr;
  for (const auto& part : relative)
    if (part.empty() || part == L"." || part == L"..") return nullptr;
  HANDLE folderHandle = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folderHandle == INVALID_HANDLE_VALUE) return nullptr;
  const auto inside = finalPath(folderHandle);
  CloseHandle(folderHandle);
  if (!inside || inside->empty()) return nullptr;
  HANDLE file = CreateFileW((folder / relative).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION info{};
  const auto opened = finalPath(file);
  const std::size_t n = inside->size();
  const bool below = opened && opened->size() > n + 1 &&
                     CompareStringOrdinal(opened->data(), static_cast<int>(n), inside->data(),
                                          static_cast<int>(n), TRUE) == CSTR_EQUAL &&
                     (inside->back() == L'\\' || (*opened)[n] == L'\\');
  if (!below || GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(file);
    return nullptr;
  }
  const std::uint64_t size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return std::make_unique<OpenedFile>(reinterpret_cast<std::intptr_t>(file), size,
                                      fromFileTime(info.ftLastWriteTime));
}

bool randomBytes(void* out, std::size_t size) {
  return BCryptGenRandom(nullptr, static_cast<PUCHAR>(out), static_cast<ULONG>(size),
                         BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

bool createPrivateFile(const fs::path& file, std::string_view bytes) {
  // A protected access list that grants the file's owner alone; where the system cannot make it
  // the file inherits the data folder's, which below the user's profile is the user's alone.
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)", SDDL_REVISION_1,
                                                           &descriptor, nullptr))
    attributes.lpSecurityDescriptor = descriptor;
  const fs::path temporary = file.native() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (descriptor) LocalFree(descriptor);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  ok = CloseHandle(handle) && ok;
  // Without MOVEFILE_REPLACE_EXISTING the move fails when another process was first.
  ok = ok && MoveFileExW(temporary.c_str(), file.c_str(), 0);
  if (!ok) DeleteFileW(temporary.c_str());
  return ok;
}

void createSharedFile(const fs::path& file) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
}

std::size_t descriptorLimit() { return 0; }

std::tm localTime(std::time_t moment) {
  std::tm out{};
  localtime_s(&out, &moment);
  return out;
}

}  // namespace kfn::platform
