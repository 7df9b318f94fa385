// The suggestion request of the page's "Doldur / Öner": the template's title and category, the
// names of its list and text fields with a filled flag, and the term and month. The answer holds
// starting phrasings for the fields sent empty, read from the phrasing table; nothing else of the
// database is read, and the request is neither stored nor logged.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api_handlers.h"

namespace kfs {

struct SuggestionField {
  std::string key;
  std::string label;
  bool list = false;  // "list", else "area"
  bool filled = false;
};

struct SuggestionRequest {
  std::string title;
  std::string category;
  std::vector<SuggestionField> fields;
  std::string term;   // "1. Dönem" or "2. Dönem"
  std::string month;  // "Eylül" … "Haziran", or empty
};

// The request read from its JSON, or nullopt when anything in it is not as the page sends it:
// other or missing members, wrong types, texts or lists beyond the small limits.
std::optional<SuggestionRequest> readSuggestionRequest(const nlohmann::json& body);

Response suggestPhrasings(const ApiContext& context, const Request& request);

}  // namespace kfs
