// The data files (/data/<name>) of the configured folder: the yearly school data and the
// legislation index, which the page checks for newer versions.
#pragma once

#include <string>
#include <string_view>

#include "http_message.h"

namespace kfs {

// name: the part of the path after /data/. Only plain file names of the folder itself are
// served; anything else is "not found".
Response serveDataFile(const std::string& folder, std::string_view name, const Request& request);

}  // namespace kfs
