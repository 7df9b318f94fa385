// Serving one file tree the way a browser expects of a static web server: folders and their
// index pages, redirects, listings, content types, HEAD, byte ranges and conditional requests.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "file_tree.h"
#include "http_message.h"

namespace kfn {

// Percent-decodes a URL path; nothing when an escape is malformed.
std::optional<std::string> decodePath(std::string_view raw);

// Absolute, without "." and ".." parts and without doubled or trailing slashes ("/" for the root).
std::string cleanPath(std::string_view path);

// path is the decoded request path, query the raw query (without '?'), kept on redirects.
Response serveStatic(const FileTree& tree, const Request& request, std::string_view path,
                     std::string_view query);

std::string contentTypeFor(std::string_view name, std::string_view content);

std::string httpDate(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> parseHttpDate(std::string_view text);

Response textResponse(int status, std::string text);  // text/plain; charset=utf-8

}  // namespace kfn
