#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kfn {

enum class Mode { normal, selfTest, serverOnly, updateRefused };

// Leading '-' and '/' removed, ASCII letters lowered: "--TEST", "/test" and "-/Test" all read "test".
std::string normaliseArgument(std::string_view argument);

// The first recognised argument decides; unrecognised ones are ignored.
Mode chooseMode(const std::vector<std::string>& arguments);

}  // namespace kfn
