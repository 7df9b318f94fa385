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

}  // namespace kfn::platform
