/*
 * Answers the page's suggestion call in three steps: parse the body with parseJsonBody, check it
 * member by member with readSuggestionRequest, then read matching phrasings in one read-only
 * query. Any shape problem becomes a 400 with a JSON message before the database is touched. The
 * phrasings, in table order, are grouped per unfilled field: a list field gets them as an array,
 * and an area field gets them as one newline-joined text.
 */
#include "suggestions.h"

#include <algorithm>
#include <array>
#include <map>

#include "json_body.h"
#include "request_limits.h"
#include "texts.h"

namespace kfs {

namespace {

using nlohmann::json;

constexpr std::size_t kTitleLimit = 200;
constexpr std::size_t kKeyLimit = 64;
constexpr std::size_t kLabelLimit = 200;
constexpr std::size_t kFieldLimit = 60;

constexpr std::array<std::string_view, 2> kTerms = {"1. Dönem", "2. Dönem"};
constexpr std::array<std::string_view, 11> kMonths = {"",      "Eylül", "Ekim",  "Kasım",
                                                      "Aralık", "Ocak", "Şubat", "Mart",
                                                      "Nisan", "Mayıs", "Haziran"};

// An object holding exactly the given members.
bool hasExactly(const json& value, std::initializer_list<std::string_view> names) {
  if (!value.is_object() || value.size() != names.size()) return false;
  return std::all_of(names.begin(), names.end(),
                     [&](std::string_view n) { return value.contains(std::string(n)); });
}

// Limits count bytes, not characters ("Eylül" is six bytes). Non-strings, over-limit texts, empty
// texts when mayBeEmpty is false, and texts holding a NUL all give nullopt.
std::optional<std::string> textOf(const json& value, std::size_t limit, bool mayBeEmpty = true) {
  if (!value.is_string()) return std::nullopt;
  const auto& s = value.get_ref<const std::string&>();
  if (s.size() > limit || (!mayBeEmpty && s.empty())) return std::nullopt;
  if (s.find('\0') != std::string::npos) return std::nullopt;
  return s;
}

template <std::size_t N>
bool oneOf(const std::string& s, const std::array<std::string_view, N>& choices) {
  return std::find(choices.begin(), choices.end(), s) != choices.end();
}

Response answer(int status, const json& body) {
  Response response;
  response.status = status;
  response.set("Content-Type", "application/json; charset=utf-8");
  response.setBody(body.dump());
  return response;
}

Response refuse(std::string_view message) { return answer(400, {{"message", message}}); }

}  // namespace

std::optional<SuggestionRequest> readSuggestionRequest(const json& body) {
  if (!hasExactly(body, {"baslik", "kat", "alanlar", "baglam"})) return std::nullopt;
  SuggestionRequest request;
  auto title = textOf(body["baslik"], kTitleLimit, false);
  auto category = textOf(body["kat"], kTitleLimit);
  if (!title || !category) return std::nullopt;
  request.title = *title;
  request.category = *category;
  const json& fields = body["alanlar"];
  // An empty field list is accepted; more than kFieldLimit entries refuses the whole request.
  if (!fields.is_array() || fields.size() > kFieldLimit) return std::nullopt;
  for (const json& f : fields) {
    if (!hasExactly(f, {"k", "l", "type", "dolu"})) return std::nullopt;
    auto key = textOf(f["k"], kKeyLimit, false);
    auto label = textOf(f["l"], kLabelLimit);
    if (!key || !label || !f["dolu"].is_boolean() || !f["type"].is_string()) return std::nullopt;
    const auto& type = f["type"].get_ref<const std::string&>();
    if (type != "list" && type != "area") return std::nullopt;
    request.fields.push_back({*key, *label, type == "list", f["dolu"].get<bool>()});
  }
  const json& context = body["baglam"];
  if (!hasExactly(context, {"donem", "ay"})) return std::nullopt;
  // The 20-byte limit only bounds the text before oneOf demands an exact match. An empty month
  // passes because kMonths holds "".
  auto term = textOf(context["donem"], 20), month = textOf(context["ay"], 20);
  if (!term || !month || !oneOf(*term, kTerms) || !oneOf(*month, kMonths)) return std::nullopt;
  request.term = *term;
  request.month = *month;
  return request;
}

Response suggestPhrasings(const ApiContext& context, const Request& request) {
  auto parsed = parseJsonBody(request.body, kSmallBodyLimit);
  if (parsed.problem != JsonBody::Problem::none || !parsed.doc.is_object())
    return refuse(text::kNotJson);
  auto read = readSuggestionRequest(parsed.doc);
  if (!read) return refuse(text::kBadSuggestionRequest);

  struct Row {
    std::string field, phrasing;
  };
  // Only the phrasing table, in a read-only transaction: the phrasings of this template that fit
  // the term and month, in their order.
  auto rows = context.database.run([&](pqxx::connection& c) {
    pqxx::read_transaction work(c);
    std::vector<Row> result;
    // A row whose term or month is NULL fits every term or month. An empty month matches only NULL
    // or empty month rows.
    for (const auto& row : work.exec_params(
             "SELECT field, phrasing FROM suggestion_phrasings WHERE template_title = $1 "
             "AND (term IS NULL OR term = $2) AND (month IS NULL OR month = $3) "
             "ORDER BY position, id",
             read->title, read->term, read->month))
      result.push_back({row[0].as<std::string>(), row[1].as<std::string>()});
    return result;
  });

  json values = json::object();
  for (const auto& field : read->fields) {
    // Filled fields are skipped. When a key repeats, only its first unfilled occurrence is
    // answered.
    if (field.filled || values.contains(field.key)) continue;
    json texts = json::array();
    // A row matches a field by key, or by label when the label is non-empty.
    for (const auto& row : rows)
      if (row.field == field.key || (!field.label.empty() && row.field == field.label))
        texts.push_back(row.phrasing);
    // A field with no phrasing is left out of the answer rather than sent empty.
    if (texts.empty()) continue;
    if (field.list) {
      values[field.key] = texts;
    } else {
      std::string joined;
      // Texts are joined with single newlines: ["a", "b"] gives "a\nb".
      for (const auto& t : texts) joined += (joined.empty() ? "" : "\n") + t.get<std::string>();
      values[field.key] = joined;
    }
  }
  // With nothing matched, the answer is {"degerler": {}} with status 200.
  Response response = answer(200, {{"degerler", values}});
  return response;
}

}  // namespace kfs
