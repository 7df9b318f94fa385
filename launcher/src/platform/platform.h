// The launcher's only window onto the operating system. One implementation per system
// (windows.cpp, posix.cpp); nothing outside this folder asks which system it runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kfn::platform {

// The value of an environment variable as a path; empty when unset or empty.
std::filesystem::path environmentPath(std::string_view name);
void setEnvironment(std::string_view name, std::string_view value);  // empty value removes it

// The folder below which "Pergelim/Kuzeyfeni" is made, or empty when the system names none.
std::filesystem::path userDataRoot();
std::filesystem::path temporaryFolder();

std::string toUtf8(const std::filesystem::path& path);
std::filesystem::path fromUtf8(std::string_view text);

int processId();
void hideConsole();
// Output of the self-test and the server-only mode: raw UTF-8 bytes, line feeds as written.
void writeStandardOutput(std::string_view text);
void writeStandardError(std::string_view text);
// Blocks until the user closes it; where no desktop is available the text goes to standard error.
void messageBox(std::string_view text);

// Called on a listening socket after it is opened and before it is bound: a port that another
// program holds must stay busy for us (Windows would otherwise let two sockets share it).
void prepareListener(std::uintptr_t nativeSocket);

}  // namespace kfn::platform

namespace kfn {
// The launcher proper, called by each system's entry point with the arguments in UTF-8
// (program name excluded).
int launcherMain(const std::vector<std::string>& arguments);
}  // namespace kfn
