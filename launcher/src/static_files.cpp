/*
 * Serves one FileTree over HTTP the way a browser expects a static server to. serveStatic maps a
 * decoded request path to a file, a folder's index page, a generated listing, a 301 redirect or a
 * 404. serveFile then applies conditional headers, picks the build-time gzip copy when the client
 * takes it, and answers whole or with one byte range. The helpers around them are separate:
 * percent-decoding and path cleaning, HTTP date formatting and parsing through a days-since-epoch
 * calendar, content types by extension with content sniffing as the fallback, ETag list matching,
 * Range parsing and Accept-Encoding parsing.
 */
#include "static_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace kfn {

using Clock = std::chrono::system_clock;

// Copies bytes through and turns each "%XY" into one byte, so "%41" gives "A". A decoded '/'
// becomes an ordinary separator for cleanPath later.
std::optional<std::string> decodePath(std::string_view raw) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      out += raw[i];
      continue;
    }
    // An escape needs two characters after the '%': "%4" at the end of the path is rejected rather
    // than read past the end.
    if (i + 2 >= raw.size()) return std::nullopt;
    int high = hex(raw[i + 1]), low = hex(raw[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Splits on '/', keeping the parts as views into path. "." and empty parts are dropped, and ".."
// removes the previous part but never climbs above the root. Example: "/a//b/../c/" gives "/a/c",
// and "../../x" gives "/x".
std::string cleanPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The <= lets the part after the last slash be processed; after the final part, start becomes
  // size + 1 and the loop ends. An empty path runs once and yields "/".
  while (start <= path.size()) {
    std::size_t end = std::min(path.find('/', start), path.size());
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (auto part : parts) {
    out += '/';
    out += part;
  }
  return out.empty() ? "/" : out;
}

// ---- dates ----

static constexpr std::array<const char*, 7> kDays = {"Thu", "Fri", "Sat", "Sun",
                                                     "Mon", "Tue", "Wed"};
static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days since 1970-01-01 to and from the civil calendar (proleptic Gregorian).
static long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day falls at the end of its year; 146097 is the number
  // of days in 400 Gregorian years (400·365 + 97). Trace for 1970-01-01: y = 1969, era = 4, yoe =
  // 369, doy = 306, doe = 135080, and 4·146097 + 135080 − 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

static void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  z += 719468;
  // Era is rounded toward minus infinity so that days before the era's start still give a doe in
  // 0…146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

std::string httpDate(Clock::time_point time) {
  long long seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
  // Floor division: seconds = −1 gives days = −1 and rest = 86399, so the output is 23:59:59 on
  // the day before the epoch.
  long long days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  long long rest = seconds - days * 86400;
  long long y;
  unsigned m, d;
  civilFromDays(days, y, m, d);
  char text[40];
  // The weekday table starts at "Thu" because day 0, 1970-01-01, was a Thursday; ((days % 7) + 7)
  // % 7 keeps the index in 0…6 for negative days too.
  std::snprintf(text, sizeof text, "%s, %02u %s %04lld %02lld:%02lld:%02lld GMT",
                kDays[static_cast<std::size_t>(((days % 7) + 7) % 7)], d, kMonths[m - 1], y,
                rest / 3600, rest / 60 % 60, rest % 60);
  return text;
}

// The three forms a date may take in HTTP: IMF-fixdate "Sun, 06 Nov 1994 08:49:37 GMT",
// the obsolete RFC 850 "Sunday, 06-Nov-94 08:49:37 GMT" and asctime "Sun Nov  6 08:49:37 1994".
std::optional<Clock::time_point> parseHttpDate(std::string_view text) {
  // Accepts only a non-empty, fully numeric field, so trailing characters fail instead of being
  // ignored.
  auto number = [](std::string_view digits, int& out) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return !digits.empty() && ec == std::errc() && end == digits.data() + digits.size();
  };
  auto monthOf = [](std::string_view name) -> int {
    auto month = std::find(kMonths.begin(), kMonths.end(), name);
    return month == kMonths.end() ? 0 : static_cast<int>(month - kMonths.begin() + 1);
  };
  // Requires exactly "HH:MM:SS" at fixed positions.
  auto clock = [&](std::string_view hms, int& hour, int& minute, int& second) {
    return hms.size() == 8 && hms[2] == ':' && hms[5] == ':' && number(hms.substr(0, 2), hour) &&
           number(hms.substr(3, 2), minute) && number(hms.substr(6, 2), second);
  };
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  const auto comma = text.find(", ");
  // The form is told apart by the ", " position. IMF-fixdate has a three-letter weekday, so the
  // comma is at 3 and the total length is 29.
  if (comma == 3) {  // IMF-fixdate
    if (text.size() != 29 || text.substr(25) != " GMT" || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || !number(text.substr(5, 2), day) || !number(text.substr(12, 4), year) ||
        !clock(text.substr(17, 8), hour, minute, second))
      return {};
    month = monthOf(text.substr(8, 3));
  } else if (comma != std::string_view::npos && comma >= 6 && comma <= 9) {  // RFC 850
    std::string_view rest = text.substr(comma + 2);
    if (rest.size() != 22 || rest[2] != '-' || rest[6] != '-' || rest[9] != ' ' ||
        rest.substr(18) != " GMT" || !number(rest.substr(0, 2), day) ||
        !number(rest.substr(7, 2), year) || !clock(rest.substr(10, 8), hour, minute, second))
      return {};
    month = monthOf(rest.substr(3, 3));
    year += year < 70 ? 2000 : 1900;  // two-digit years, read as the nearest century
  } else if (text.size() == 24 && text[3] == ' ' && text[7] == ' ' && text[10] == ' ' &&
             text[19] == ' ') {  // asctime
    // asctime pads a one-digit day with a space ("Nov  6"), which is dropped before reading the
    // number.
    std::string_view dayText = text.substr(8, 2);
    if (dayText.front() == ' ') dayText.remove_prefix(1);
    if (!number(dayText, day) || !number(text.substr(20, 4), year) ||
        !clock(text.substr(11, 8), hour, minute, second))
      return {};
    month = monthOf(text.substr(4, 3));
  } else {
    return {};
  }
  // An unknown month name gives 0 and is rejected here; a second of 60 is let through for a leap
  // second.
  if (month == 0 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return {};
  long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return Clock::time_point(std::chrono::seconds(days * 86400 + hour * 3600 + minute * 60 + second));
}

// ---- content types ----

static std::string lowerExtension(std::string_view name) {
  // Takes the last dot after the last slash, dot included, lowercased: "a/b.tar.GZ" gives ".gz",
  // and "README" gives an empty string, which matches no table entry.
  auto slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string ext(name.substr(dot));
  for (auto& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ext;
}

// Only the first 512 bytes are looked at. Binary signatures are tried first, then HTML openers
// after leading whitespace, then control bytes. Empty content falls through to text/plain.
static std::string sniff(std::string_view content) {
  std::string_view head = content.substr(0, 512);
  auto startsWith = [&](std::string_view sig) { return head.substr(0, sig.size()) == sig; };
  if (startsWith("%PDF-")) return "application/pdf";
  if (startsWith("\x89PNG\r\n\x1a\n")) return "image/png";
  if (startsWith("GIF87a") || startsWith("GIF89a")) return "image/gif";
  if (startsWith("\xff\xd8\xff")) return "image/jpeg";
  if (startsWith("\x1f\x8b\x08")) return "application/gzip";
  if (startsWith(std::string_view("PK\x03\x04", 4))) return "application/zip";
  if (startsWith(std::string_view("\0asm", 4))) return "application/wasm";
  std::string_view trimmed = head.substr(std::min(head.find_first_not_of(" \t\r\n\f"), head.size()));
  // Fourteen characters is the length of "<!doctype html", the longest opener compared.
  std::string lower(trimmed.substr(0, 14));
  for (auto& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  for (std::string_view tag : {"<!doctype html", "<html", "<head", "<body", "<script", "<!--"})
    if (std::string_view(lower).substr(0, tag.size()) == tag) return "text/html; charset=utf-8";
  // Tab, LF, FF, CR and ESC are allowed in text; any other byte in these control ranges marks the
  // content as binary.
  for (unsigned char c : head)
    if (c <= 0x08 || c == 0x0b || (c >= 0x0e && c <= 0x1a) || (c >= 0x1c && c <= 0x1f))
      return "application/octet-stream";
  return "text/plain; charset=utf-8";
}

// A linear search of a 24-entry table on the exact lowercased extension; nothing when the
// extension is missing or unknown.
static std::optional<std::string> typeByExtension(std::string_view name) {
  static const std::array<std::pair<std::string_view, std::string_view>, 24> kTypes = {{
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".png", "image/png"},
      {".css", "text/css; charset=utf-8"},
      {".webmanifest", "application/manifest+json"},
      {".txt", "text/plain; charset=utf-8"},
      {".md", "text/markdown; charset=utf-8"},
      {".gz", "application/gzip"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".wasm", "application/wasm"},
      {".pdf", "application/pdf"},
      {".xml", "text/xml; charset=utf-8"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".traineddata", "application/octet-stream"},
  }};
  std::string ext = lowerExtension(name);
  for (const auto& [key, type] : kTypes)
    if (key == ext) return std::string(type);
  return std::nullopt;
}

std::string contentTypeFor(std::string_view name, std::string_view content) {
  if (auto type = typeByExtension(name)) return *type;
  return sniff(content);
}

// ---- responses ----

Response textResponse(int status, std::string text) {
  Response response;
  response.status = status;
  response.set("Content-Type", "text/plain; charset=utf-8");
  response.setBody(std::move(text));
  return response;
}

// The query is carried over, so "/a?x=1" redirected to "a/" arrives as "a/?x=1". The body is
// empty, and Content-Length 0 says so.
static Response redirect(std::string location, std::string_view query) {
  if (!query.empty()) location += "?" + std::string(query);
  Response response;
  response.status = 301;
  response.set("Location", std::move(location));
  response.set("Content-Length", "0");
  return response;
}

// Trailing slashes are dropped before the last part is taken: "/x/docs/" gives "docs". "/" itself
// gives an empty string.
static std::string_view baseName(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

static std::string htmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Keeps unreserved characters and '/' and percent-encodes every other byte in uppercase hex, so a
// space becomes "%20" and a two-byte UTF-8 letter becomes two escapes.
static std::string urlEscape(std::string_view text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

static Response folderListing(const FileTree& tree, std::string_view folder) {
  std::string html = "<!doctype html>\n<meta charset=\"utf-8\">\n<meta name=\"viewport\" "
                     "content=\"width=device-width\">\n<pre>\n";
  for (const auto& entry : tree.list(folder)) {
    // Folder names get a trailing slash, so following the link lands on the folder form without a
    // redirect.
    std::string name = entry.name + (entry.folder ? "/" : "");
    // "./" keeps a name with a colon from being read as a URL scheme.
    html += "<a href=\"./" + htmlEscape(urlEscape(name)) + "\">" + htmlEscape(name) + "</a>\n";
  }
  html += "</pre>\n";
  Response response;
  response.set("Content-Type", "text/html; charset=utf-8");
  response.setBody(std::move(html));
  return response;
}

// Walks a comma-separated list of tags, trimming spaces, and "*" matches anything. A weak
// comparison ignores "W/" on both sides; a strong one never matches a weak tag. Example: W/"a"
// against "a" matches when weak and fails when strong.
static bool etagMatches(std::string_view list, std::string_view etag, bool weak) {
  auto opaque = [](std::string_view tag) {
    return tag.substr(0, 2) == "W/" ? tag.substr(2) : tag;
  };
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = std::min(list.find(',', start), list.size());
    std::string_view tag = list.substr(start, end - start);
    tag.remove_prefix(std::min(tag.find_first_not_of(' '), tag.size()));
    tag = tag.substr(0, tag.find_last_not_of(' ') + 1);
    if (tag == "*") return true;
    if (weak ? opaque(tag) == opaque(etag) : (tag.substr(0, 2) != "W/" && tag == etag))
      return true;
    start = end + 1;
  }
  return false;
}

// HTTP dates carry whole seconds. Without truncating the file time, a sub-second modification time
// would always look newer than the date the client echoed back.
static std::chrono::seconds wholeSeconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch());
}

// Both ends are inclusive offsets into the file.
struct ByteRange {
  std::uint64_t first, last;
};
// none means serve the whole body, one means a 206 with the range, and unsatisfiable means a 416.
enum class RangeResult { none, one, unsatisfiable };

// One range of a "bytes=" header; several ranges or a malformed header are served whole.
static RangeResult parseRange(std::string_view header, std::uint64_t size, ByteRange& range) {
  // The range unit is case-insensitive like every token of HTTP.
  if (header.size() < 6 || !equalsIgnoringCase(header.substr(0, 6), "bytes=")) return RangeResult::none;
  std::string_view spec = header.substr(6);
  while (!spec.empty() && spec.front() == ' ') spec.remove_prefix(1);
  while (!spec.empty() && spec.back() == ' ') spec.remove_suffix(1);
  if (spec.find(',') != std::string_view::npos) return RangeResult::none;
  auto dash = spec.find('-');
  if (dash == std::string_view::npos) return RangeResult::none;
  auto number = [](std::string_view text, unsigned long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
  };
  std::string_view from = spec.substr(0, dash), to = spec.substr(dash + 1);
  unsigned long long a = 0, b = 0;
  // Suffix form: with size 1000, "bytes=-500" gives 500–999; with size 200 it is clamped to 0–199.
  if (from.empty()) {  // the last b bytes
    if (!number(to, b)) return RangeResult::none;
    if (b == 0 || size == 0) return RangeResult::unsatisfiable;
    range = {size - std::min<std::uint64_t>(b, size), size - 1};
    return RangeResult::one;
  }
  if (!number(from, a)) return RangeResult::none;
  // An open end runs to the last byte. An explicit end past the file is clamped below, so
  // "bytes=100-5000" on 1000 bytes gives 100–999, while "bytes=5-3" is served whole.
  if (to.empty()) {
    b = size == 0 ? 0 : size - 1;
  } else if (!number(to, b) || b < a) {
    return RangeResult::none;
  }
  // A start at or past the end cannot be served: "bytes=1000-" on 1000 bytes, or any start on an
  // empty file, gives 416.
  if (a >= size) return RangeResult::unsatisfiable;
  range = {a, std::min<std::uint64_t>(b, size - 1)};
  return RangeResult::one;
}

// Whether the client takes a gzip-coded body: "gzip", "x-gzip" or "*" listed without q=0.
static bool acceptsGzip(std::string_view header) {
  // Lowercases each comma-separated item and strips its blanks. The first item naming gzip, x-gzip
  // or * decides the answer.
  while (!header.empty()) {
    auto comma = header.find(',');
    std::string item(header.substr(0, comma));
    header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
    for (auto& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
    item.erase(std::remove(item.begin(), item.end(), '\t'), item.end());
    auto semicolon = item.find(';');
    std::string coding = item.substr(0, semicolon);
    if (coding != "gzip" && coding != "x-gzip" && coding != "*") continue;
    if (semicolon == std::string::npos) return true;
    auto q = item.find("q=", semicolon);
    if (q == std::string::npos) return true;
    std::string value = item.substr(q + 2);
    // A q value made only of '0' and '.' refuses the coding: "gzip;q=0" and "gzip;q=0.000" are
    // false, while "gzip;q=0.5" is true.
    return !(value.find_first_not_of("0.") == std::string::npos);
  }
  return false;
}

// An embedded text file carries a gzip-coded copy made at build time: a client that takes gzip
// gets it whole (a range always applies to the file itself), under its own entity tag.
static Response serveFile(const Request& request, std::string_view name, const FileData& identity) {
  // A request with a Range header always gets the plain bytes, because offsets refer to the
  // uncoded file.
  const bool coded = !identity.gzip.empty() && request.header("Range").empty() &&
                     acceptsGzip(request.header("Accept-Encoding"));
  FileData file = identity;
  if (coded) {
    file.bytes = identity.gzip;
    file.size = identity.gzip.size();
    // The coded copy gets its own tag by inserting "-gz" before the closing quote: "abc" becomes
    // "abc-gz". This relies on the tag ending in '"'.
    file.etag = identity.etag.substr(0, identity.etag.size() - 1) + "-gz\"";
  }
  Response response;
  const bool readOnly = request.method == "GET" || request.method == "HEAD";
  const auto modified = file.modified;
  auto notModified = [&] {
    Response r;
    r.status = 304;
    r.set("ETag", file.etag);
    // Vary is sent whenever a coded copy exists, even on a plain answer, so a cache keeps the two
    // bodies apart.
    if (!identity.gzip.empty()) r.set("Vary", "Accept-Encoding");
    if (modified) r.set("Last-Modified", httpDate(*modified));
    return r;
  };
  auto failed = [] {
    Response r;
    r.status = 412;
    r.set("Content-Length", "0");
    return r;
  };

  // Preconditions are evaluated in HTTP's order. If-Match takes the place of If-Unmodified-Since,
  // and If-None-Match takes the place of If-Modified-Since. A date is used only when it parses and
  // the file has a modification time.
  if (auto ifMatch = request.header("If-Match"); !ifMatch.empty()) {
    if (!etagMatches(ifMatch, file.etag, false)) return failed();
  } else if (auto since = parseHttpDate(request.header("If-Unmodified-Since")); since && modified) {
    if (wholeSeconds(*modified) > wholeSeconds(*since)) return failed();
  }
  if (auto noneMatch = request.header("If-None-Match"); !noneMatch.empty()) {
    // A matching If-None-Match means 304 for GET or HEAD; for any other method it is a failed
    // precondition.
    if (etagMatches(noneMatch, file.etag, true)) return readOnly ? notModified() : failed();
  } else if (auto since = parseHttpDate(request.header("If-Modified-Since"));
             since && modified && readOnly) {
    if (wholeSeconds(*modified) <= wholeSeconds(*since)) return notModified();
  }

  // Only a name without a known extension costs a read of the file's first bytes.
  auto type = typeByExtension(name);
  response.set("Content-Type", type ? *type : sniff(file.head(512)));
  response.set("Accept-Ranges", "bytes");
  response.set("ETag", file.etag);
  if (!identity.gzip.empty()) response.set("Vary", "Accept-Encoding");
  if (coded) response.set("Content-Encoding", "gzip");
  if (modified) response.set("Last-Modified", httpDate(*modified));
  // A file with a source is answered by offset and length into that source; otherwise the slice is
  // copied out of the bytes held in memory.
  auto answer = [&](std::uint64_t first, std::uint64_t length) {
    if (file.source) {
      response.source = file.source;
      response.sourceOffset = first;
      response.sourceLength = length;
    } else {
      response.body = file.bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(length));
    }
    response.set("Content-Length", std::to_string(length));
  };

  // Ranges are honoured only for GET and HEAD.
  bool rangeAllowed = readOnly;
  if (auto ifRange = request.header("If-Range"); !ifRange.empty() && rangeAllowed) {
    if (ifRange.front() == '"' || ifRange.substr(0, 2) == "W/") {
      // An entity-tag If-Range must equal the current tag exactly; a mismatch drops the Range and
      // sends the full body with 200.
      rangeAllowed = ifRange == file.etag;
    } else {
      auto date = parseHttpDate(ifRange);
      // A date If-Range allows the range only when it equals the modification time to the second.
      rangeAllowed = date && modified && wholeSeconds(*date) == wholeSeconds(*modified);
    }
  }
  ByteRange range{};
  auto result = rangeAllowed ? parseRange(request.header("Range"), file.size, range)
                             : RangeResult::none;
  if (result == RangeResult::unsatisfiable) {
    Response r = textResponse(416, "416 requested range not satisfiable");
    r.set("Content-Range", "bytes */" + std::to_string(file.size));
    return r;
  }
  if (result == RangeResult::one) {
    response.status = 206;
    // Range 100–999 of a 1000-byte file sends 900 bytes with "bytes 100-999/1000".
    answer(range.first, range.last - range.first + 1);
    response.set("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                      std::to_string(range.last) + "/" + std::to_string(file.size));
  } else {
    answer(0, file.size);
  }
  return response;
}

Response serveStatic(const FileTree& tree, const Request& request, std::string_view path,
                     std::string_view query) {
  constexpr std::string_view kIndex = "/index.html";
  // Any path ending in "/index.html" is sent to "./", which resolves to its folder;
  // "/a/index.html?q" becomes "/a/?q".
  if (path.size() >= kIndex.size() && path.substr(path.size() - kIndex.size()) == kIndex)
    return redirect("./", query);

  const std::string clean = cleanPath(path);
  // The cleaned path always starts with '/', so dropping it gives the tree-relative name, empty
  // for the root.
  const std::string relative = clean.substr(1);
  const bool slashed = !path.empty() && path.back() == '/';
  // The common case first, in one look: a file named without a trailing slash.
  if (!slashed && !relative.empty())
    if (auto file = tree.read(relative)) return serveFile(request, relative, *file);
  const auto kind = tree.kind(relative);
  if (kind == FileTree::Kind::missing) return textResponse(404, "404 page not found");

  // A relative location resolves against the path as sent; with "." or ".." parts or doubled
  // slashes in it, that is not where the cleaned path points, so the location is absolute then.
  const bool alreadyClean = clean == path || clean + "/" == path;
  // Example: "/x/docs" is already clean, so it is sent to the relative "docs/", which resolves to
  // "/x/docs/". "/x/./docs" is sent to the absolute "/x/docs/".
  auto relocate = [&](std::string relative, std::string absolute) {
    return redirect(alreadyClean ? std::move(relative) : std::move(absolute), query);
  };
  if (kind == FileTree::Kind::folder) {
    // Without the trailing slash, the relative links inside the index page or listing would
    // resolve against the parent folder.
    if (!slashed) return relocate(std::string(baseName(clean)) + "/", clean == "/" ? "/" : clean + "/");
    std::string index = relative.empty() ? "index.html" : relative + "/index.html";
    if (auto file = tree.read(index)) return serveFile(request, index, *file);
    // An index.html that exists as a file but cannot be read gives a 404 rather than a listing
    // that would hide it.
    if (tree.kind(index) == FileTree::Kind::file) return textResponse(404, "404 page not found");
    return folderListing(tree, relative);
  }
  // A file asked for with a trailing slash: "../name" resolves from "/a/name/" to "/a/name".
  if (slashed) return relocate("../" + std::string(baseName(clean)), clean);
  return textResponse(404, "404 page not found");  // a file that went between the two looks
}

}  // namespace kfn
