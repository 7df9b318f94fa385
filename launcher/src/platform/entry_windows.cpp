// A windowed executable: Windows enters here and gives no console window.
#include <windows.h>
#include <shellapi.h>

#include "platform/platform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i)
    arguments.push_back(kfn::platform::toUtf8(std::filesystem::path(wide[i])));
  if (wide) LocalFree(wide);
  return kfn::launcherMain(arguments);
}
