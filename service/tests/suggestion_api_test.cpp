// The suggestion request over real HTTP against the real database: the shape refused whole, the
// phrasings for the fields sent empty, preflights from the desktop origins, a database that the
// request leaves as it was, and an account's synced values that never reach an answer.
#include <gtest/gtest.h>

#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;

const char* kPath = "/api/evrak/oner";
const char* kTitle = "Sınıf Rehberlik Aylık Faaliyet Raporu";

// Builds one member of alanlar: a key, a label, a type and the dolu flag. It never holds a value.
json field(const std::string& k, const std::string& l, const std::string& type, bool filled) {
  return {{"k", k}, {"l", l}, {"type", type}, {"dolu", filled}};
}

// Holds an empty list field, a filled list field, an empty area field and a key that no template
// has, with a term and the month Kasım as baglam.
json validBody() {
  return {{"baslik", kTitle},
          {"kat", "Rehberlik"},
          {"alanlar",
           {field("yapilan", "Yapılan rehberlik etkinlikleri", "list", false),
            field("veli", "Veli çalışmaları", "list", true),
            field("sorun", "Gözlenen genel durum / sorunlar", "area", false),
            field("bilinmeyen", "Hiçbir şablonda olmayan", "list", false)}},
          {"baglam", {{"donem", "1. Dönem"}, {"ay", "Kasım"}}}};
}

// Concatenates every cell of the four tables in first-column order. Two snapshots compare equal
// only if the table contents came back in the same form.
std::string snapshot() {
  auto connection = database();
  pqxx::read_transaction work(*connection);
  std::string all;
  for (const char* table : {"suggestion_phrasings", "accounts", "entries", "tokens"})
    for (const auto& row : work.exec(std::string("SELECT * FROM ") + table + " ORDER BY 1"))
      for (const auto& cell : row) all += std::string(cell.c_str()) + "|";
  return all;
}

TEST(SuggestionApi, EmptyFieldsGetThePhrasingsOfTheirMonthFilledOnesNothing) {
  ServiceProcess service(testOptions());
  auto answer = post(service.port(), kPath, validBody());
  ASSERT_EQ(answer.status, 200) << answer.body;
  const auto values = answer.json().at("degerler");
  // The empty list field gets exactly one phrasing for Kasım.
  EXPECT_EQ(values.at("yapilan"), json::array({"Sınav kaygısıyla baş etme üzerine etkinlik yapıldı."}));
  EXPECT_TRUE(values.at("sorun").is_string());
  EXPECT_FALSE(values.contains("veli")) << "a filled field gets nothing";
  EXPECT_FALSE(values.contains("bilinmeyen"));
  EXPECT_EQ(answer.header("Cache-Control"), "no-store");

  auto body = validBody();
  // An empty month is accepted with 200, while an unknown month such as Temmuz is refused in the
  // next test.
  body["baglam"]["ay"] = "";
  auto july = post(service.port(), kPath, body);
  ASSERT_EQ(july.status, 200);
  EXPECT_FALSE(july.json().at("degerler").contains("yapilan")) << "every phrasing of it is of a month";

  body = validBody();
  body["baslik"] = "Şablonu olmayan başlık";
  // A title without a template is not an error: it answers 200 with an empty degerler object.
  EXPECT_EQ(post(service.port(), kPath, body).json(), json({{"degerler", json::object()}}));
}

// Each case changes one thing in the valid body. Every case must get 400, no degerler member, and
// a message with the same Turkish opening.
TEST(SuggestionApi, AnyOtherShapeIsRefusedWholeWithATurkishMessage) {
  ServiceProcess service(testOptions());
  std::vector<std::pair<std::string, json>> cases;
  auto with = [&](const std::string& name, auto change) {
    json b = validBody();
    change(b);
    cases.emplace_back(name, b);
  };
  with("an extra member", [](json& b) { b["profil"] = "Okul"; });
  with("no category", [](json& b) { b.erase("kat"); });
  with("an empty title", [](json& b) { b["baslik"] = ""; });
  with("a long title", [](json& b) { b["baslik"] = std::string(201, 'a'); });
  with("fields not a list", [](json& b) { b["alanlar"] = "x"; });
  // A field that carries a value is refused as a whole, so values such as this name and phone
  // number are never accepted in a suggestion request.
  with("a field with a value", [](json& b) { b["alanlar"][0]["v"] = "Ayşe Yılmaz 0532 123 45 67"; });
  with("a field without dolu", [](json& b) { b["alanlar"][0].erase("dolu"); });
  with("dolu a text", [](json& b) { b["alanlar"][0]["dolu"] = "true"; });
  with("another type", [](json& b) { b["alanlar"][0]["type"] = "select"; });
  with("a long key", [](json& b) { b["alanlar"][0]["k"] = std::string(65, 'k'); });
  // Sixty more fields on top of the four valid ones.
  with("too many fields", [](json& b) {
    for (int i = 0; i < 60; ++i) b["alanlar"].push_back(field("a" + std::to_string(i), "A", "list", false));
  });
  with("another term", [](json& b) { b["baglam"]["donem"] = "3. Dönem"; });
  with("July", [](json& b) { b["baglam"]["ay"] = "Temmuz"; });
  with("context with more", [](json& b) { b["baglam"]["okul"] = "Atatürk İlkokulu"; });
  for (const auto& [name, body] : cases) {
    auto answer = post(service.port(), kPath, body);
    EXPECT_EQ(answer.status, 400) << name;
    EXPECT_FALSE(answer.json().contains("degerler")) << name;
    EXPECT_NE(answer.json().value("message", "").find("Öneri isteği geçersiz"), std::string::npos) << name;
  }
  // A truncated JSON body sent as JSON gets 400 with some message. Its exact text is not checked
  // here.
  auto notJson = request(service.port(), "POST", kPath, "{\"baslik\":", {{"Content-Type", "application/json"}});
  EXPECT_EQ(notJson.status, 400);
  EXPECT_FALSE(notJson.json().value("message", "").empty());
  EXPECT_EQ(request(service.port(), "GET", kPath).status, 405);
}

TEST(SuggestionApi, TheRoutersOwnRefusalsCarryTheirTurkishTextInMessage) {
  ServiceProcess service(testOptions());  // --max-body=65536
  const Headers asJson = {{"Content-Type", "application/json"}};
  // The padded body stays well below the 65536 bytes of --max-body, yet the case below expects 413
  // for it.
  const std::string big = validBody().dump() + std::string(12000, ' ');
  struct Case {
    const char* name;
    Answer answer;
    int status;
    std::string text;
  } cases[] = {
      {"an unknown path", request(service.port(), "POST", "/api/evrak/yok", "{}", asJson), 404,
       "Böyle bir adres yok."},
      {"GET", request(service.port(), "GET", kPath), 405, "Bu adres bu yöntemle kullanılamaz."},
      {"not JSON", request(service.port(), "POST", kPath, validBody().dump(), {{"Content-Type", "text/plain"}}),
       415, "İstek JSON biçiminde gönderilmeli."},
      {"too large", request(service.port(), "POST", kPath, big, asJson), 413, "İstek çok büyük."},
      {"a missing data file", request(service.port(), "GET", "/data/yok.json"), 404, "Dosya bulunamadı."},
  };
  // Each refusal must carry the same text under both message and error.
  for (const auto& c : cases) {
    EXPECT_EQ(c.answer.status, c.status) << c.name;
    const auto body = c.answer.json();
    EXPECT_EQ(body.value("message", ""), c.text) << c.name << ": " << c.answer.body;
    EXPECT_EQ(body.value("error", ""), c.text) << c.name << ": the account screens read error";
  }
}

TEST(SuggestionApi, DesktopOriginsArePreflightedAndOthersRefused) {
  ServiceProcess service(testOptions());
  // Two loopback origins with ports, neither of them in the --origins list of testOptions. They
  // are still preflighted with 204, and the origin is echoed back.
  for (std::string origin : {"http://127.0.0.1:47431", "http://localhost:47435"}) {
    auto preflight = request(service.port(), "OPTIONS", kPath, "",
                             {{"Origin", origin},
                              {"Access-Control-Request-Method", "POST"},
                              {"Access-Control-Request-Headers", "content-type"}});
    EXPECT_EQ(preflight.status, 204) << origin;
    EXPECT_EQ(preflight.header("Access-Control-Allow-Origin"), origin);
    auto answer = request(service.port(), "POST", kPath, validBody().dump(),
                          {{"Origin", origin}, {"Content-Type", "application/json"}});
    EXPECT_EQ(answer.status, 200) << origin;
    EXPECT_EQ(answer.header("Access-Control-Allow-Origin"), origin);
  }
  // An origin in neither set is refused on the request itself with 403.
  auto refused = request(service.port(), "POST", kPath, validBody().dump(),
                         {{"Origin", "https://evil.example"}, {"Content-Type", "application/json"}});
  EXPECT_EQ(refused.status, 403);
}

TEST(SuggestionApi, SuggestionsChangeNothingAndNeverCarryAnAccountsValues) {
  ServiceProcess service(testOptions());
  const auto token = signUp(service.port(), uniqueEmail("oneri"));
  // The account's synced form holds a name and a phone under the very field key asked for.
  json form = {{"yapilan", "Ayşe Yılmaz ile görüşüldü"}, {"sorun", "Veli telefonu 0532 123 45 67"}};
  // The zv_ prefix lets the key through the key rule, so the form really is stored for the account
  // before the suggestions are asked for.
  auto sync = post(service.port(), "/api/sync",
                   {{"app", "zv"}, {"changes", {change("zv_f_kfn_aylik", form.dump(), 1)}}}, token);
  ASSERT_EQ(sync.status, 200) << sync.body;
  // The snapshot is taken after the sync, so only the suggestion requests below are compared.
  const auto before = snapshot();
  for (const std::string month : {"Eylül", "Kasım", "Haziran", ""}) {
    auto body = validBody();
    body["baglam"]["ay"] = month;
    // Clearing veli makes three known fields ask for phrasings in each month.
    body["alanlar"][1]["dolu"] = false;
    // With and without the sign-in token: the request is the same to the service.
    for (const std::string& t : {std::string(), token}) {
      auto answer = post(service.port(), kPath, body, t);
      ASSERT_EQ(answer.status, 200) << answer.body;
      // None of the name or phone fragments stored for the account appears in any answer, whether
      // or not a token is sent.
      EXPECT_EQ(answer.body.find("Ayşe"), std::string::npos);
      EXPECT_EQ(answer.body.find("Yılmaz"), std::string::npos);
      EXPECT_EQ(answer.body.find("0532"), std::string::npos);
    }
  }
  // Equal snapshots show that no suggestion request changed any of the four tables, tokens
  // included.
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace kfs::test
