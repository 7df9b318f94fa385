/*
 * Maps launcher arguments to a run mode: each argument is normalised, and the first that matches a
 * known word decides.
 */
#include "command_line.h"

#include <algorithm>

namespace kfn {

std::string normaliseArgument(std::string_view argument) {
  // If the argument is all dashes and slashes, find_first_not_of gives npos, and min clamps it to
  // the size, so "--" becomes "".
  argument.remove_prefix(std::min(argument.find_first_not_of("-/"), argument.size()));
  std::string out(argument);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  return out;
}

Mode chooseMode(const std::vector<std::string>& arguments) {
  for (const auto& argument : arguments) {
    const std::string word = normaliseArgument(argument);
    if (word == "test") return Mode::selfTest;
    if (word == "sunucu") return Mode::serverOnly;
    if (word == "guncelle") return Mode::updateRefused;
  }
  return Mode::normal;
}

}  // namespace kfn
