/*
 * Scans HTML for the local scripts and stylesheets it loads. pageAssets walks from one '<' to the
 * next, skips comments, reads each tag with readTag, and skips the text of script and style
 * elements up to their closing tag. Addresses from script src and stylesheet link href go through
 * localPath, which drops other origins, and each is kept once in page order.
 */
#include "page_assets.h"

#include <algorithm>
#include <optional>

#include "static_files.h"

namespace kfn {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view word) {
  // The min keeps the subtraction from wrapping when at lies past the end. Only text is lowered,
  // so word must already be in lower case, as "</script" and "</style" are.
  if (text.size() - std::min(at, text.size()) < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (lower(text[at + i]) != word[i]) return false;
  return true;
}

std::size_t findIgnoringCase(std::string_view text, std::string_view word, std::size_t from) {
  for (std::size_t at = from; at + word.size() <= text.size(); ++at)
    if (startsWithIgnoringCase(text, at, word)) return at;
  return std::string_view::npos;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Tag {
  std::string name;  // lower case
  std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case
  std::size_t end = 0;  // just after '>'
};

// The tag that starts at text[at] == '<'.
Tag readTag(std::string_view text, std::size_t at) {
  Tag tag;
  std::size_t i = at + 1;
  // The name stops at a space, '>' or '/', so "<BR/>" yields "br".
  while (i < text.size() && !isSpace(text[i]) && text[i] != '>' && text[i] != '/')
    tag.name += lower(text[i++]);
  for (;;) {
    while (i < text.size() && (isSpace(text[i]) || text[i] == '/')) ++i;
    if (i >= text.size()) break;
    if (text[i] == '>') {
      ++i;
      break;
    }
    std::string name;
    while (i < text.size() && !isSpace(text[i]) && text[i] != '>' && text[i] != '=' && text[i] != '/')
      name += lower(text[i++]);
    while (i < text.size() && isSpace(text[i])) ++i;
    std::string value;
    if (i < text.size() && text[i] == '=') {
      ++i;
      while (i < text.size() && isSpace(text[i])) ++i;
      if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const char quote = text[i++];
        // An unclosed quote runs the value to the end of the text; tag.end is clamped back to the
        // text's size below.
        const std::size_t close = std::min(text.find(quote, i), text.size());
        value = std::string(text.substr(i, close - i));
        i = close + 1;
      } else {
        while (i < text.size() && !isSpace(text[i]) && text[i] != '>') value += text[i++];
      }
    }
    if (name.empty()) {
      ++i;  // a stray character; move on
      continue;
    }
    tag.attributes.emplace_back(std::move(name), std::move(value));
  }
  tag.end = std::min(i, text.size());
  return tag;
}

// The first attribute of that name wins. A missing attribute and an empty one both give an empty
// view, and that view points into tag, so it is valid only while tag lives.
std::string_view attribute(const Tag& tag, std::string_view name) {
  for (const auto& [key, value] : tag.attributes)
    if (key == name) return value;
  return {};
}

// Splits on spaces and compares each word in lower case, so rel="Alternate StyleSheet" holds
// "stylesheet"; token must be in lower case.
bool hasToken(std::string_view list, std::string_view token) {
  std::size_t start = 0;
  while (start < list.size()) {
    while (start < list.size() && isSpace(list[start])) ++start;
    std::size_t end = start;
    while (end < list.size() && !isSpace(list[end])) ++end;
    std::string word(list.substr(start, end - start));
    std::transform(word.begin(), word.end(), word.begin(), lower);
    if (!word.empty() && word == token) return true;
    start = end;
  }
  return false;
}

// The path inside the page's folder that an address names, or nothing for another origin.
std::optional<std::string> localPath(std::string_view address) {
  while (!address.empty() && isSpace(address.front())) address.remove_prefix(1);
  while (!address.empty() && isSpace(address.back())) address.remove_suffix(1);
  address = address.substr(0, address.find_first_of("?#"));
  if (address.empty() || address.substr(0, 2) == "//") return std::nullopt;
  const auto colon = address.find(':');
  if (colon != std::string_view::npos && colon < address.find('/')) return std::nullopt;  // a scheme
  auto decoded = decodePath(address);
  if (!decoded) return std::nullopt;
  // The leading slash is added for cleanPath and removed again, so the result is relative to the
  // page's folder.
  std::string clean = cleanPath("/" + *decoded).substr(1);
  if (clean.empty()) return std::nullopt;
  return clean;
}

}  // namespace

std::vector<PageAsset> pageAssets(std::string_view html) {
  std::vector<PageAsset> assets;
  auto add = [&](std::string_view address, bool script) {
    auto path = localPath(address);
    if (!path) return;
    // A repeated path keeps its first entry and that entry's kind.
    for (const auto& asset : assets)
      if (asset.path == *path) return;
    assets.push_back({std::move(*path), script});
  };
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    if (html.substr(at, 4) == "<!--") {
      const std::size_t close = html.find("-->", at + 4);
      // An unclosed comment ends the scan; nothing after it is listed.
      if (close == std::string_view::npos) break;
      at = close + 3;
      continue;
    }
    Tag tag = readTag(html, at);
    // The scan always moves forward at least one character, whatever readTag returned.
    at = std::max(tag.end, at + 1);
    if (tag.name == "script") {
      if (auto source = attribute(tag, "src"); !source.empty()) add(source, true);
      // Script text is not markup: a "<script" inside a string there loads nothing.
      const std::size_t close = findIgnoringCase(html, "</script", at);
      if (close == std::string_view::npos) break;
      // The scan resumes just inside the closing tag, so the next '<' found lies beyond it.
      // Without a closing tag, nothing after the script is listed.
      at = close + 1;
    } else if (tag.name == "style") {
      const std::size_t close = findIgnoringCase(html, "</style", at);
      if (close == std::string_view::npos) break;
      at = close + 1;
    } else if (tag.name == "link" && hasToken(attribute(tag, "rel"), "stylesheet")) {
      add(attribute(tag, "href"), false);
    }
  }
  return assets;
}

}  // namespace kfn
