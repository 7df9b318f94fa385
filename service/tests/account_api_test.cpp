// Registration, sign-in, sign-out, token lifetime and account deletion over real HTTP against
// the real database.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "credentials.h"
#include "service_process.h"
#include "test_support.h"

namespace kfs::test {
namespace {

using nlohmann::json;

// The smallest valid sync: app "zv", since 0 and no changes. Used only to find out whether a token
// is still accepted.
json emptySync() { return {{"app", "zv"}, {"since", 0}, {"changes", json::array()}}; }

// Mirrors the page's rule: only a 401 whose error contains "Oturum" signs the device out. A 401
// for any other reason does not count.
bool signalsSignOut(const Answer& answer) {
  return answer.status == 401 &&
         answer.json().value("error", "").find("Oturum") != std::string::npos;
}

TEST(AccountApi, RegisterSignInAndSignOutEachDevice) {
  ServiceProcess service(testOptions());
  const auto email = uniqueEmail("kayit");
  const auto first = signUp(service.port(), email);
  ASSERT_FALSE(first.empty());

  // The address is compared as the mail system would: case and blanks do not make a new account.
  auto again = post(service.port(), "/api/register",
                    {{"email", " " + email + " "}, {"password", kPassword}});
  EXPECT_EQ(again.status, 409);
  EXPECT_FALSE(again.json().value("error", "").empty());

  // Upper-casing byte by byte through unsigned char keeps toupper defined for bytes above 127. The
  // login must still find the account and return the address as registered.
  std::string upper = email;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto login = post(service.port(), "/api/login", {{"email", upper}, {"password", kPassword}});
  ASSERT_EQ(login.status, 200) << login.body;
  EXPECT_EQ(login.json()["email"], email);
  // Each sign-in issues a token of its own, so one account can have several devices signed in at
  // once.
  const auto second = login.json()["token"].get<std::string>();
  EXPECT_NE(first, second);

  EXPECT_EQ(post(service.port(), "/api/sync", emptySync(), first).status, 200);
  // Signing out ends only the token it is sent with; the second device's token keeps working
  // below.
  EXPECT_EQ(post(service.port(), "/api/logout", json::object(), first).status, 200);
  EXPECT_TRUE(signalsSignOut(post(service.port(), "/api/sync", emptySync(), first)));
  EXPECT_EQ(post(service.port(), "/api/sync", emptySync(), second).status,
            200);  // the other device
  // A token that is already signed out gets 401, not a second success.
  EXPECT_EQ(post(service.port(), "/api/logout", json::object(), first).status, 401);
}

TEST(AccountApi, TheDatabaseHoldsNeitherPasswordsNorTokens) {
  ServiceProcess service(testOptions());
  const auto email = uniqueEmail("gizli");
  const auto token = signUp(service.port(), email);
  auto connection = database();
  pqxx::read_transaction work(*connection);
  // password_hash must be an Argon2id encoded string that does not contain the password itself.
  auto account = work.exec_params("SELECT id, password_hash FROM accounts WHERE email = $1", email);
  ASSERT_EQ(account.size(), 1u);
  const auto hash = account[0][1].as<std::string>();
  EXPECT_TRUE(hash.starts_with("$argon2id$")) << hash;
  EXPECT_EQ(hash.find(kPassword), std::string::npos);
  auto tokens = work.exec_params("SELECT digest FROM tokens WHERE account_id = $1",
                                 account[0][0].as<std::int64_t>());
  ASSERT_EQ(tokens.size(), 1u);
  // Only the digest is stored, so the plain token sent by devices matches no row.
  EXPECT_EQ(tokens[0][0].as<std::string>(), tokenDigest(token));
  EXPECT_EQ(work.exec_params("SELECT 1 FROM tokens WHERE digest = $1", token).size(), 0u);
}

TEST(AccountApi, SignInErrorsDoNotTellWhetherTheAddressHasAnAccount) {
  ServiceProcess service(testOptions());
  const auto email = uniqueEmail("var");
  signUp(service.port(), email);
  auto wrongPassword =
      post(service.port(), "/api/login", {{"email", email}, {"password", "yanlis-sifre"}});
  auto unknownEmail = post(service.port(), "/api/login",
                           {{"email", uniqueEmail("yok")}, {"password", "yanlis-sifre"}});
  EXPECT_EQ(wrongPassword.status, 401);
  // The same status and a byte-identical body in both cases, so the answer does not reveal whether
  // the address is registered.
  EXPECT_EQ(wrongPassword.status, unknownEmail.status);
  EXPECT_EQ(wrongPassword.body, unknownEmail.body);
  // The page signs out on "Oturum"; a mistyped password must not look like an expired sign-in.
  EXPECT_EQ(wrongPassword.body.find("Oturum"), std::string::npos);
}

TEST(AccountApi, BadRegistrationsAreRefusedWithTurkishReasons) {
  ServiceProcess service(testOptions());
  // Each case is a raw body, a Content-Type (empty means the header is left out), the expected
  // status and a substring the error must contain.
  struct Case {
    std::string body;
    std::string contentType;
    int status;
    std::string errorContains;
  } cases[] = {
      {json{{"email", uniqueEmail("k")}, {"password", "1234567"}}.dump(), "application/json", 400,
       "en az 8"},
      {json{{"email", uniqueEmail("k")}, {"password", "çğıöşüÇ"}}.dump(), "application/json", 400,
       "en az 8"},
      {json{{"email", "adres-degil"}, {"password", "12345678"}}.dump(), "application/json", 400,
       "e-posta"},
      {json{{"password", "12345678"}}.dump(), "application/json", 400, "e-posta"},
      {json{{"email", uniqueEmail("k")}}.dump(), "application/json", 400, "Şifre"},
      {json{{"email", uniqueEmail("k")}, {"password", 12345678}}.dump(), "application/json", 400,
       "Şifre"},
      {"{\"email\":", "application/json", 400, "JSON"},
      {"[]", "application/json", 400, "JSON"},
      {json{{"email", uniqueEmail("k")}, {"password", "12345678"}}.dump(), "text/plain", 415,
       "JSON"},
      {json{{"email", uniqueEmail("k")}, {"password", "12345678"}}.dump(), "", 415, "JSON"},
  };
  for (const auto& c : cases) {
    Headers headers;
    if (!c.contentType.empty()) headers.emplace_back("Content-Type", c.contentType);
    auto answer = request(service.port(), "POST", "/api/register", c.body, headers);
    EXPECT_EQ(answer.status, c.status) << c.body;
    EXPECT_NE(answer.json().value("error", "").find(c.errorContains), std::string::npos)
        << c.body << " → " << answer.body;
  }
  auto connection = database();
  pqxx::read_transaction work(*connection);
  // No refused registration may have left an account behind.
  EXPECT_EQ(work.exec("SELECT 1 FROM accounts WHERE email LIKE 'k.%'").size(), 0u);
}

TEST(AccountApi, RepeatedFailuresForOneAddressOrOneEmailAreSlowedDown) {
  // Every test reaches the service from 127.0.0.1; a proxy header gives this one an address of
  // its own, which also shows the header is believed from a trusted proxy.
  ServiceProcess service(
      testOptions({"--email-failures=3", "--address-failures=5", "--trusted-proxies=127.0.0.1"}));
  // The last octet comes from the process id, so concurrent runs of this test count failures under
  // different sources.
  const std::string address = "198.51.100." + std::to_string(getpid() % 250);
  const auto email = uniqueEmail("deneme"), other = uniqueEmail("komsu");
  signUp(service.port(), email);
  signUp(service.port(), other);
  auto attempt = [&](const std::string& account, const std::string& password) {
    return request(service.port(), "POST", "/api/login",
                   json{{"email", account}, {"password", password}}.dump(),
                   {{"Content-Type", "application/json"}, {"X-Real-IP", address}});
  };
  // Three failures reach --email-failures=3 for this e-mail from this address, so the next attempt
  // is answered 429 before the password counts.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(attempt(email, "yanlis-sifre").status, 401);
  // Even the right password waits now, so guessing gains nothing from the answer.
  auto slowed = attempt(email, kPassword);
  EXPECT_EQ(slowed.status, 429);
  EXPECT_FALSE(slowed.header("Retry-After").empty());
  EXPECT_EQ(slowed.json().value("error", "").find("Oturum"), std::string::npos);
  // Another e-mail from the same address is still served until the address has its fill.
  EXPECT_EQ(attempt(other, "yanlis-sifre").status, 401);
  EXPECT_EQ(attempt(other, "yanlis-sifre").status, 401);
  EXPECT_EQ(attempt(other, kPassword).status, 429);

  // An hour later the failures are forgotten.
  auto connection = database();
  pqxx::work work(*connection);
  // Subjects are "e:<email>|<address>" per e-mail and address and "a:<address>" per address.
  // Moving last_failure two hours back puts all three beyond kFailureMemorySeconds (3600).
  work.exec_params(
      "UPDATE sign_in_failures SET last_failure = now() - interval '2 hours' "
      "WHERE subject IN ($1, $2, $3)",
      "e:" + email + "|" + address, "e:" + other + "|" + address, "a:" + address);
  work.commit();
  EXPECT_EQ(attempt(email, kPassword).status, 200);
}

// A sign-in from a client address of its own, through the trusted proxy header.
Answer signInFrom(unsigned short port, const std::string& address, const std::string& email,
                  const std::string& password, const std::string& path = "/api/login") {
  return request(port, "POST", path, json{{"email", email}, {"password", password}}.dump(),
                 {{"Content-Type", "application/json"}, {"X-Real-IP", address}});
}

// Each test passes its own third octet, and the last octet, 1 to 250, comes from the process id,
// so tests and runs do not share counters.
std::string addressOfThisRun(int network) {
  return "203.0." + std::to_string(network) + "." + std::to_string(getpid() % 250 + 1);
}

TEST(AccountApi, SignInsArrivingTogetherGetNoMorePasswordChecksThanTheAllowance) {
  ServiceProcess service(testOptions({"--email-failures=5", "--address-failures=1000",
                                      "--trusted-proxies=127.0.0.1", "--workers=8"}));
  const auto email = uniqueEmail("yigin");
  signUp(service.port(), email);
  const auto address = addressOfThisRun(113);
  std::vector<std::thread> guesses;
  // Each answer is sorted as 401 (the password was checked), 429 (slowed) or anything else.
  std::atomic<int> checked{0}, slowed{0}, other{0};
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 40; ++i)
    guesses.emplace_back([&, i] {
      auto answer = signInFrom(service.port(), address, email, "tahmin-" + std::to_string(i));
      (answer.status == 401 ? checked : answer.status == 429 ? slowed : other)++;
    });
  for (auto& guess : guesses) guess.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Five checks for the allowance; beyond it the k-th further check waits 2^k - 1 seconds in all,
  // so the time the forty took (password hashes on a busy machine) may have earned a few more.
  const int earned = static_cast<int>(std::floor(std::log2(seconds + 1)));
  EXPECT_GE(checked, 5);
  EXPECT_LE(checked, 5 + earned) << "in " << seconds << " s";
  // Every one of the forty is either checked or slowed; none fails in any other way.
  EXPECT_EQ(checked + slowed, 40);
  EXPECT_EQ(other, 0);
}

TEST(AccountApi, AStrangersFailuresDoNotLockTheOwnerOut) {
  ServiceProcess service(testOptions({"--email-failures=3", "--trusted-proxies=127.0.0.1"}));
  const auto email = uniqueEmail("hedef");
  signUp(service.port(), email);
  const auto stranger = addressOfThisRun(114), owner = addressOfThisRun(115);
  // Ten wrong passwords from the stranger's address, well past --email-failures=3, which slows
  // this e-mail only from that address.
  for (int i = 0; i < 10; ++i) signInFrom(service.port(), stranger, email, "yanlis-sifre");
  EXPECT_EQ(signInFrom(service.port(), stranger, email, kPassword).status, 429);
  // The owner's address has its own counter for the e-mail, so the right password is checked at
  // once.
  auto own = signInFrom(service.port(), owner, email, kPassword);
  EXPECT_EQ(own.status, 200) << own.body;
  // The owner's own mistypes are forgiven by the right password, and do not add up.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(signInFrom(service.port(), owner, email, "yanlis-sifre").status, 401);
    EXPECT_EQ(signInFrom(service.port(), owner, email, "yanlis-sifre").status, 401);
    // Each round stays at two failures, under the allowance of three. Without the reset on
    // success, the count would pass three in the second round and be slowed.
    EXPECT_EQ(signInFrom(service.port(), owner, email, kPassword).status, 200);
  }
}

TEST(AccountApi, EachClientMayOpenOnlyAFewAccountsAtATime) {
  ServiceProcess service(testOptions({"--trusted-proxies=127.0.0.1"}),
                         testSetup({{"KF_ADDRESS_REGISTRATIONS", "3"}}));
  const auto crowd = addressOfThisRun(116), school = addressOfThisRun(117);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(signInFrom(service.port(), crowd, uniqueEmail("coklu"), kPassword, "/api/register")
                  .status,
              200);
  auto refused =
      signInFrom(service.port(), crowd, uniqueEmail("coklu"), kPassword, "/api/register");
  EXPECT_EQ(refused.status, 429);
  EXPECT_FALSE(refused.header("Retry-After").empty());
  EXPECT_NE(refused.json().value("error", "").find("hesap açma"), std::string::npos)
      << refused.body;
  // An address already taken counts as well: trying addresses is what the limit slows down.
  EXPECT_EQ(
      signInFrom(service.port(), school, uniqueEmail("okul"), kPassword, "/api/register").status,
      200);
  // Sign-in from the same address is not held back by the registration limit: an unregistered
  // e-mail gets 401, not 429.
  EXPECT_EQ(signInFrom(service.port(), crowd, uniqueEmail("coklu"), kPassword).status, 401);
}

TEST(AccountApi, AnIdleTokenExpiresAndAUsedOneStaysValid) {
  ServiceProcess service(testOptions({"--token-idle-days=30"}));
  const auto idle = signUp(service.port(), uniqueEmail("uzun"));
  const auto used = signUp(service.port(), uniqueEmail("kisa"));
  // Backdates last_used directly in the database to stand for idle time. Each call commits in a
  // transaction of its own.
  auto age = [&](const std::string& token, const char* interval) {
    auto connection = database();
    pqxx::work work(*connection);
    work.exec_params("UPDATE tokens SET last_used = now() - $2::interval WHERE digest = $1",
                     tokenDigest(token), std::string(interval));
    work.commit();
  };
  // With 30 idle days allowed, 31 days is expired and 29 is still valid.
  age(idle, "31 days");
  age(used, "29 days");
  EXPECT_TRUE(signalsSignOut(post(service.port(), "/api/sync", emptySync(), idle)));
  EXPECT_TRUE(signalsSignOut(post(service.port(), "/api/delete-account", json::object(), idle)));
  // A request the service would refuse anyway still tells an expired device to sign out.
  EXPECT_TRUE(
      signalsSignOut(post(service.port(), "/api/sync",
                          {{"app", "zv"}, {"changes", {change("jx_acct", "x", 1)}}}, idle)));
  EXPECT_EQ(post(service.port(), "/api/sync", emptySync(), used).status, 200);
  // The use restarted its lifetime: two more days of silence do not end it.
  age(used, "2 days");
  EXPECT_EQ(post(service.port(), "/api/sync", emptySync(), used).status, 200);

  // An empty token, an unknown one, and a stored digest sent as a token all get the sign-out
  // answer; holding a digest does not let anyone sign in.
  for (const std::string& token : {std::string(), std::string("bilinmeyen"), tokenDigest(used)})
    EXPECT_TRUE(signalsSignOut(post(service.port(), "/api/sync", emptySync(), token))) << token;
}

TEST(AccountApi, DeletingAnAccountRemovesEveryRowOfItAndNothingElse) {
  ServiceProcess service(testOptions());
  const auto gone = uniqueEmail("silinen"), kept = uniqueEmail("kalan");
  const auto goneToken = signUp(service.port(), gone), keptToken = signUp(service.port(), kept);
  const auto secondDevice =
      post(service.port(), "/api/login", {{"email", gone}, {"password", kPassword}});
  for (const auto& token : {goneToken, keptToken})
    ASSERT_EQ(post(service.port(), "/api/sync",
                   {{"app", "zv"},
                    {"changes", {change("zv_profil_v1", "{}", 5), change("zv_x", nullptr, 6)}}},
                   token)
                  .status,
              200);
  // A snapshot of the other account's rows, compared after the deletion to prove nothing else was
  // touched.
  const auto keptRows = rowsOf(kept);
  // This failed sign-in leaves a sign_in_failures row for the address; the deletion must remove
  // that row as well.
  EXPECT_EQ(
      post(service.port(), "/api/login", {{"email", gone}, {"password", "yanlis-sifre"}}).status,
      401);

  EXPECT_EQ(post(service.port(), "/api/delete-account", json::object(), goneToken).status, 200);
  auto connection = database();
  {
    pqxx::read_transaction work(*connection);
    EXPECT_EQ(work.exec_params("SELECT 1 FROM accounts WHERE email = $1", gone).size(), 0u);
    // No entries or tokens may be left pointing at an account that no longer exists.
    EXPECT_EQ(
        work.exec("SELECT 1 FROM entries WHERE account_id NOT IN (SELECT id FROM accounts)").size(),
        0u);
    EXPECT_EQ(
        work.exec("SELECT 1 FROM tokens WHERE account_id NOT IN (SELECT id FROM accounts)").size(),
        0u);
    EXPECT_EQ(work.exec_params("SELECT 1 FROM sign_in_failures WHERE starts_with(subject, $1)",
                               "e:" + gone + "|")
                  .size(),
              0u);
  }
  EXPECT_EQ(rowsOf(kept), keptRows);
  EXPECT_TRUE(signalsSignOut(post(service.port(), "/api/sync", emptySync(), goneToken)));
  EXPECT_TRUE(signalsSignOut(post(service.port(), "/api/sync", emptySync(),
                                  secondDevice.json()["token"].get<std::string>())));
  EXPECT_EQ(post(service.port(), "/api/login", {{"email", gone}, {"password", kPassword}}).status,
            401);

  // The address is free again, and the new account starts empty.
  const auto fresh = signUp(service.port(), gone);
  auto sync = post(service.port(), "/api/sync", emptySync(), fresh);
  // A new account under the same address sees none of the old entries.
  EXPECT_EQ(sync.json()["changes"], json::array());
}

TEST(AccountApi, DeletingAnAccountWhileItsDevicesSyncNeverFailsHalfway) {
  ServiceProcess service(testOptions());
  for (int round = 0; round < 4; ++round) {
    const auto email = uniqueEmail("yaris");
    const auto token = signUp(service.port(), email);
    std::vector<std::string> tokens{token};
    // Two more devices sign in, so three tokens share the account: token 0 deletes it while
    // devices 1 and 2 sync.
    for (int i = 0; i < 2; ++i)
      tokens.push_back(
          post(service.port(), "/api/login", {{"email", email}, {"password", kPassword}})
              .json()
              .value("token", ""));
    std::atomic<int> unexpected{0};
    std::vector<std::thread> devices;
    for (int d = 1; d < 3; ++d)
      devices.emplace_back([&, d] {
        for (int i = 0; i < 15; ++i) {
          auto answer =
              post(service.port(), "/api/sync",
                   {{"app", "zv"},
                    {"changes", {change("zv_k" + std::to_string(d), std::to_string(i), 100 + i)}}},
                   tokens[d]);
          // Before the deletion the sync is done whole, after it the device is signed out.
          if (answer.status != 200 && !signalsSignOut(answer)) ++unexpected;
        }
      });
    // The delay grows 0, 20, 40 and 60 ms over the rounds, so the deletion lands at different
    // points of the syncs.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * round));
    auto deleted = post(service.port(), "/api/delete-account", json::object(), tokens[0]);
    for (auto& device : devices) device.join();
    EXPECT_EQ(deleted.status, 200) << deleted.body;
    EXPECT_EQ(unexpected, 0);
    // Whatever the syncs wrote before the deletion, nothing of the account remains.
    EXPECT_TRUE(rowsOf(email).empty());
  }
}

}  // namespace
}  // namespace kfs::test
