/*
 * Unit tests for parseSyncRequest, which turns a sync body into either a SyncRequest or a Refusal
 * carrying an HTTP status and an error text. Each test passes a literal body and checks which
 * alternative of the variant comes back. The limit tests use small(), whose tight limits let short
 * bodies probe each boundary from both sides.
 */
#include "sync_request.h"

#include <gtest/gtest.h>

namespace kfs {
namespace {

// Tight limits for the boundary cases: at most 3 changes, values up to 10 bytes and keys up to 20
// bytes.
Limits small() {
  Limits limits;
  limits.changes = 3;
  limits.value = 10;
  limits.key = 20;
  return limits;
}

TEST(SyncRequest, TheBodyThePageSendsIsRead) {
  auto parsed = parseSyncRequest(
      R"({"app":"zv","since":41,"changes":[{"k":"zv_a","v":"{\"x\":1}","t":1700000000123},)"
      R"({"k":"zv_b","v":null,"t":1}]})",
      Limits{});
  // The streamed message is only evaluated when the assertion fails, so std::get<Refusal> runs
  // only when the result really is a Refusal.
  ASSERT_TRUE(std::holds_alternative<SyncRequest>(parsed)) << std::get<Refusal>(parsed).error;
  const auto& request = std::get<SyncRequest>(parsed);
  EXPECT_EQ(request.app, "zv");
  EXPECT_EQ(request.since, 41);
  EXPECT_EQ(request.changes,
            (std::vector<Change>{{"zv_a", "{\"x\":1}", 1700000000123}, {"zv_b", std::nullopt, 1}}));

  // A device that never synchronised may leave since and changes out.
  parsed = parseSyncRequest(R"({"app":"zv"})", Limits{});
  ASSERT_TRUE(std::holds_alternative<SyncRequest>(parsed));
  // A missing since field defaults to 0.
  EXPECT_EQ(std::get<SyncRequest>(parsed).since, 0);
}

// Size and count overruns give status 413 and every other fault gives 400. The error is matched by
// a fragment, so the full wording can change.
TEST(SyncRequest, AnyBrokenPartOrBrokenLimitRefusesTheWholeRequest) {
  struct Case {
    const char* body;
    int status;
    const char* errorContains;
  } cases[] = {
      {"", 400, "JSON"},
      {"not json", 400, "JSON"},
      {"[1,2]", 400, "JSON"},
      {R"({"app":"zv","changes":[)", 400, "JSON"},
      {R"({"changes":[]})", 400, "uygulama"},
      {R"({"app":"x","changes":[]})", 400, "uygulama"},
      {R"({"app":"zv","since":-1})", 400, "since"},
      {R"({"app":"zv","since":1.5})", 400, "since"},
      {R"({"app":"zv","since":"12"})", 400, "since"},
      {R"({"app":"zv","since":9007199254740993})", 400, "since"},
      {R"({"app":"zv","changes":{}})", 400, "liste"},
      {R"({"app":"zv","changes":[1]})", 400, "geçersiz"},
      {R"({"app":"zv","changes":[{"k":"zv_a","t":1}]})", 400, "geçersiz"},        // no v at all
      {R"({"app":"zv","changes":[{"k":"zv_a","v":5,"t":1}]})", 400, "geçersiz"},  // v not text
      {R"({"app":"zv","changes":[{"k":"zv_a","v":"1"}]})", 400, "geçersiz"},
      {R"({"app":"zv","changes":[{"k":"zv_a","v":"1","t":-3}]})", 400, "geçersiz"},
      {R"({"app":"zv","changes":[{"k":7,"v":"1","t":1}]})", 400, "geçersiz"},
      // One refused key refuses the keys beside it too.
      {R"({"app":"zv","changes":[{"k":"zv_a","v":"1","t":1},{"k":"jx_acct","v":"1","t":1}]})", 400,
       "jx_acct"},
      {R"({"app":"zv","changes":[{"k":"zv_open","v":"[]","t":1}]})", 400, "zv_open"},
      {R"({"app":"zv","changes":[{"k":"zv_ek20yd_once","v":"{}","t":1}]})", 400, "eşitlenmez"},
      {R"({"app":"zv","changes":[{"k":"meb_data","v":"{}","t":1}]})", 400, "eşitlenmez"},
      {R"({"app":"zv","changes":[{"k":"wq_tema","v":"\"koyu\"","t":1}]})", 400, "eşitlenmez"},
      {R"({"app":"zv","changes":[{"k":"zv_a_very_long_key_name","v":"1","t":1}]})", 400,
       "eşitlenmez"},
      {R"({"app":"zv","changes":[{"k":"zv_a","v":"01234567890","t":1}]})", 413, "büyük"},
      {R"({"app":"zv","changes":[{"k":"zv_a","v":"a\u0000b","t":1}]})", 400, "karakter"},
      {R"({"app":"zv","changes":[{"k":"zv_a","v":null,"t":1},{"k":"zv_b","v":null,"t":1},)"
       R"({"k":"zv_c","v":null,"t":1},{"k":"zv_d","v":null,"t":1}]})",
       413, "fazla"},
  };
  // Each case is parsed independently with small().
  for (const auto& c : cases) {
    auto parsed = parseSyncRequest(c.body, small());
    ASSERT_TRUE(std::holds_alternative<Refusal>(parsed)) << c.body;
    const auto& refusal = std::get<Refusal>(parsed);
    EXPECT_EQ(refusal.status, c.status) << c.body;
    // Substring search, so the case fragment only has to appear somewhere in the message.
    EXPECT_NE(refusal.error.find(c.errorContains), std::string::npos)
        << c.body << " → " << refusal.error;
  }
}

// Each value sits exactly on its bound. since is 2^53 (one more is refused above), the value is 10
// bytes, the second key is 20 bytes and there are 3 changes. An empty value and a time of 0 are
// also accepted.
TEST(SyncRequest, RequestsExactlyAtTheLimitsAreAccepted) {
  auto parsed = parseSyncRequest(
      R"({"app":"zv","since":9007199254740992,"changes":[{"k":"zv_a","v":"0123456789","t":1},)"
      R"({"k":"zv_b_exactly_20_byte","v":null,"t":2},{"k":"zv_c","v":"","t":0}]})",
      small());
  ASSERT_TRUE(std::holds_alternative<SyncRequest>(parsed)) << std::get<Refusal>(parsed).error;
  EXPECT_EQ(std::get<SyncRequest>(parsed).changes.size(), 3u);
}

TEST(SyncRequest, NestingAndValueCountsBeyondThePagesAreStoppedWhileParsing) {
  // Returns the refusal status, or 0 when the body was accepted.
  auto refusal = [](const std::string& body) {
    auto parsed = parseSyncRequest(body, small());
    auto* refused = std::get_if<Refusal>(&parsed);
    return refused ? refused->status : 0;
  };
  const std::string change = R"({"k":"zv_a","v":"x","t":1})";
  // Depth eight is the most: the page's own request is three deep.
  EXPECT_EQ(refusal(R"({"app":"zv","changes":[)" + change + "]," + R"("x":[[[[[[[1]]]]]]]})"), 0);
  // One more bracket than the accepted case above makes nine levels counting the outer object, so
  // the body is refused.
  EXPECT_EQ(refusal(R"({"app":"zv","x":[[[[[[[[1]]]]]]]]})"), 400);
  // A million nested brackets must be refused with 400 rather than recursed through.
  EXPECT_EQ(refusal(std::string(1000000, '[') + std::string(1000000, ']')), 400);
  // More values than three changes can hold stop the parser; the count is "too many changes".
  std::string wide = R"({"app":"zv","changes":[)";
  for (int i = 0; i < 100000; ++i) wide += "0,";
  wide += "0]}";
  // A hundred thousand bare values are cut off while parsing and reported as too many changes.
  EXPECT_EQ(refusal(wide), 413);
}

}  // namespace
}  // namespace kfs
