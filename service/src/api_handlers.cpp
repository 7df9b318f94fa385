#include "api_handlers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "account_store.h"
#include "credentials.h"
#include "sync_store.h"
#include "texts.h"

namespace kfs {

namespace {

using nlohmann::json;

Response jsonAnswer(const json& body) {
  Response response;
  response.set("Content-Type", "application/json; charset=utf-8");
  response.body = body.dump();
  return response;
}

struct Credentials {
  std::string email;
  std::string password;
};

// The e-mail and password of a sign-in or registration body, or the answer refusing it.
std::variant<Credentials, Response> readCredentials(const Request& request) {
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return jsonError(400, text::kNotJson);
  auto email = body.find("email"), password = body.find("password");
  if (email == body.end() || !email->is_string()) return jsonError(400, text::kInvalidEmail);
  auto normalised = normaliseEmail(email->get_ref<const std::string&>());
  if (!normalised) return jsonError(400, text::kInvalidEmail);
  if (password == body.end() || !password->is_string()) return jsonError(400, text::kShortPassword);
  return Credentials{*normalised, password->get<std::string>()};
}

Response issueToken(const ApiContext& context, std::int64_t accountId, const std::string& email) {
  std::string token = newToken();
  context.database.run([&](pqxx::connection& c) {
    addToken(c, accountId, tokenDigest(token), context.config.tokenIdle);
  });
  return jsonAnswer({{"email", email}, {"token", token}});
}

// The account that the request's bearer token belongs to, if it is still valid.
std::optional<std::int64_t> signedInAccount(const ApiContext& context, const Request& request) {
  auto token = bearerToken(request.header("Authorization"));
  if (token.empty()) return std::nullopt;
  return context.database.run([&](pqxx::connection& c) {
    pqxx::work work(c);
    auto account = accountForToken(work, tokenDigest(token), context.config.tokenIdle);
    work.commit();
    return account;
  });
}

Response tooManyFailures(std::int64_t wait) {
  Response response = jsonError(429, text::kTooManyFailures);
  response.set("Retry-After", std::to_string(wait));
  return response;
}

}  // namespace

Response jsonError(int status, std::string_view text) {
  Response response = jsonAnswer({{"error", text}});
  response.status = status;
  return response;
}

Response registerAccount(const ApiContext& context, const Request& request) {
  auto read = readCredentials(request);
  if (auto* refusal = std::get_if<Response>(&read)) return std::move(*refusal);
  const auto& [email, password] = std::get<Credentials>(read);
  if (auto problem = passwordProblem(password)) return jsonError(400, *problem);

  // Registering reveals whether an address has an account; trying many addresses from one
  // client is slowed down like guessing passwords.
  const std::string addressSubject = "a:" + context.clientAddress;
  auto failures =
      context.database.run([&](pqxx::connection& c) { return readFailures(c, addressSubject); });
  if (auto wait = secondsToWait(failures, context.config.addressFailures))
    return tooManyFailures(wait);

  const std::string hash = hashPassword(password);
  auto accountId =
      context.database.run([&](pqxx::connection& c) { return createAccount(c, email, hash); });
  if (!accountId) {
    context.database.run([&](pqxx::connection& c) { recordFailure(c, addressSubject); });
    return jsonError(409, text::kAccountNotCreated);
  }
  return issueToken(context, *accountId, email);
}

Response signIn(const ApiContext& context, const Request& request) {
  auto read = readCredentials(request);
  if (auto* refusal = std::get_if<Response>(&read)) return std::move(*refusal);
  const auto& [email, password] = std::get<Credentials>(read);

  const std::string emailSubject = "e:" + email, addressSubject = "a:" + context.clientAddress;
  auto [byEmail, byAddress] = context.database.run([&](pqxx::connection& c) {
    return std::pair(readFailures(c, emailSubject), readFailures(c, addressSubject));
  });
  const auto wait = std::max(secondsToWait(byEmail, context.config.emailFailures),
                             secondsToWait(byAddress, context.config.addressFailures));
  if (wait > 0) return tooManyFailures(wait);

  auto account = context.database.run([&](pqxx::connection& c) { return findAccount(c, email); });
  bool valid = false;
  if (account)
    valid = verifyPassword(password, account->passwordHash);
  else
    verifyAgainstDummy(password);
  if (!valid) {
    context.database.run([&](pqxx::connection& c) {
      recordFailure(c, emailSubject);
      recordFailure(c, addressSubject);
    });
    return jsonError(401, text::kBadCredentials);
  }
  context.database.run([&](pqxx::connection& c) { clearFailures(c, emailSubject); });
  return issueToken(context, account->id, email);
}

Response signOut(const ApiContext& context, const Request& request) {
  auto token = bearerToken(request.header("Authorization"));
  if (token.empty()) return jsonError(401, text::kSessionExpired);
  bool removed =
      context.database.run([&](pqxx::connection& c) { return removeToken(c, tokenDigest(token)); });
  if (!removed) return jsonError(401, text::kSessionExpired);
  return jsonAnswer(json::object());
}

Response removeAccount(const ApiContext& context, const Request& request) {
  auto accountId = signedInAccount(context, request);
  if (!accountId) return jsonError(401, text::kSessionExpired);
  context.database.run([&](pqxx::connection& c) { deleteAccount(c, *accountId); });
  return jsonAnswer({{"ok", true}});
}

Response synchroniseDevice(const ApiContext& context, const Request& request) {
  auto parsed = parseSyncRequest(request.body, context.config.limits);
  const auto token = bearerToken(request.header("Authorization"));
  if (token.empty()) return jsonError(401, text::kSessionExpired);
  if (auto* refusal = std::get_if<Refusal>(&parsed)) {
    // An expired sign-in is said first: it is what makes the page sign out.
    if (!signedInAccount(context, request)) return jsonError(401, text::kSessionExpired);
    return jsonError(refusal->status, refusal->error);
  }
  const auto& sync = std::get<SyncRequest>(parsed);

  // The token check and the sync share one transaction: one round trip less, and an account
  // deleted meanwhile cannot be written to.
  auto outcome = context.database.run([&](pqxx::connection& c) {
    pqxx::work work(c);
    auto accountId = accountForToken(work, tokenDigest(token), context.config.tokenIdle);
    if (!accountId) return SyncOutcome{SyncOutcome::Kind::accountGone, {}, 0};
    return synchronise(work, *accountId, sync, context.config.limits.account);
  });
  if (outcome.kind == SyncOutcome::Kind::accountGone) return jsonError(401, text::kSessionExpired);
  if (outcome.kind == SyncOutcome::Kind::accountFull) return jsonError(413, text::kAccountFull);

  json changes = json::array();
  for (const auto& change : outcome.changes)
    changes.push_back({{"k", change.key},
                       {"v", change.value ? json(*change.value) : json(nullptr)},
                       {"t", change.time}});
  return jsonAnswer({{"changes", std::move(changes)}, {"now", outcome.now}});
}

}  // namespace kfs
