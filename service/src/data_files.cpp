/*
 * Serves one file of the data folder by name: the name must be a plain file name, the answer
 * carries an ETag built from size and modification time, and an unchanged file answers 304. Every
 * failure answers the same 404 JSON.
 */
#include "data_files.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "texts.h"

namespace kfs {

namespace {

bool plainName(std::string_view name) {
  // No '/' is allowed and a leading dot is refused, so ".", ".." and hidden files are never served
  // and the name cannot leave the folder.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '-' || c == '_'))
      return false;
  return true;
}

std::string contentType(std::string_view name) {
  if (name.ends_with(".json")) return "application/json; charset=utf-8";
  // "schools.json.gz" does not end with ".json", so it is served as gzip.
  if (name.ends_with(".gz")) return "application/gzip";
  return "application/octet-stream";
}

Response notFound() {
  Response response;
  response.status = 404;
  response.set("Content-Type", "application/json; charset=utf-8");
  response.setBody(nlohmann::json{{"error", text::kFileNotFound}, {"message", text::kFileNotFound}}.dump());
  return response;
}

}  // namespace

Response serveDataFile(const std::string& folder, std::string_view name, const Request& request) {
  namespace fs = std::filesystem;
  if (folder.empty() || !plainName(name)) return notFound();
  const fs::path path = fs::path(folder) / std::string(name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return notFound();
  const auto size = fs::file_size(path, ec);
  const auto modified = fs::last_write_time(path, ec).time_since_epoch().count();
  if (ec) return notFound();

  // The page asks with cache mode "no-cache": every check is a conditional request, and an
  // unchanged file costs one small answer.
  Response response;
  response.set("Cache-Control", "no-cache");
  // A file of 1200 bytes gives "\"1200-<ticks>\"".
  response.set("ETag", "\"" + std::to_string(size) + "-" + std::to_string(modified) + "\"");
  // Plain string equality: a header listing several tags or a weak W/ tag never matches, and the
  // whole file is sent.
  if (request.header("If-None-Match") == response.header("ETag")) {
    response.status = 304;
    return response;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in) return notFound();
  response.set("Content-Type", contentType(name));
  response.setBody(std::move(content).str());
  return response;
}

}  // namespace kfs
