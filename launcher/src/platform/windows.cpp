#include <winsock2.h>
#include <windows.h>
#include <fcntl.h>
#include <io.h>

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

fs::path environmentPath(std::string_view name) {
  const wchar_t* value = _wgetenv(widen(name).c_str());
  return value ? fs::path(value) : fs::path();
}

void setEnvironment(std::string_view name, std::string_view value) {
  _wputenv_s(widen(name).c_str(), widen(value).c_str());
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

void openWithDefaultHandler(std::string_view url) {
  launch(nullptr, L"rundll32 url.dll,FileProtocolHandler " + quoteArgument(widen(url)));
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

std::tm localTime(std::time_t moment) {
  std::tm out{};
  localtime_s(&out, &moment);
  return out;
}

}  // namespace kfn::platform
