#include "api_handlers.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <variant>

#include "account_store.h"
#include "credentials.h"
#include "json_body.h"
#include "merge_rule.h"
#include "sync_store.h"
#include "texts.h"

namespace kfs {

namespace {

using nlohmann::json;

Response jsonAnswer(const json& body) {
  Response response;
  response.set("Content-Type", "application/json; charset=utf-8");
  response.setBody(body.dump());
  return response;
}

struct Credentials {
  std::string email;
  std::string password;
};

// The e-mail and password of a sign-in or registration body, or the answer refusing it.
std::variant<Credentials, Response> readCredentials(const Request& request) {
  // The small body limit keeps this to a few thousand values at most.
  auto parsed = parseJsonBody(request.body, kSmallBodyLimit);
  json& body = parsed.doc;
  if (parsed.problem != JsonBody::Problem::none || !body.is_object())
    return jsonError(400, text::kNotJson);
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
    return accountForToken(c, tokenDigest(token), context.config.tokenIdle);
  });
}

Response tooManyAttempts(std::int64_t wait, std::string_view text = text::kTooManyFailures) {
  Response response = jsonError(429, text);
  response.set("Retry-After", std::to_string(wait));
  return response;
}

}  // namespace

// The text in `message` too, where the page's suggestion fill (and any reader of
// {message}) looks; the account screens read `error`.
Response jsonError(int status, std::string_view text) {
  Response response = jsonAnswer({{"error", text}, {"message", text}});
  response.status = status;
  return response;
}

Response registerAccount(const ApiContext& context, const Request& request) {
  auto read = readCredentials(request);
  if (auto* refusal = std::get_if<Response>(&read)) return std::move(*refusal);
  const auto& [email, password] = std::get<Credentials>(read);
  if (auto problem = passwordProblem(password)) return jsonError(400, *problem);

  // Every registration costs a password hash and tells whether an address has an account:
  // each client source may open a few per hour, counted before the hash is computed.
  const auto wait = context.database.run([&](pqxx::connection& c) {
    return claimAttempt(c, {{"r:" + clientSource(context.clientAddress),
                             context.config.addressRegistrations}});
  });
  if (wait > 0) return tooManyAttempts(wait, text::kTooManyRegistrations);

  const std::string hash = hashPassword(password);
  auto accountId =
      context.database.run([&](pqxx::connection& c) { return createAccount(c, email, hash); });
  if (!accountId) return jsonError(409, text::kAccountNotCreated);
  return issueToken(context, *accountId, email);
}

Response signIn(const ApiContext& context, const Request& request) {
  auto read = readCredentials(request);
  if (auto* refusal = std::get_if<Response>(&read)) return std::move(*refusal);
  const auto& [email, password] = std::get<Credentials>(read);

  // The e-mail is counted per source: a stranger's failures slow the stranger down, never the
  // owner signing in from elsewhere. The attempt is counted before the password is checked.
  const std::string source = clientSource(context.clientAddress);
  const std::string emailSubject = "e:" + email + "|" + source, sourceSubject = "a:" + source;
  const auto wait = context.database.run([&](pqxx::connection& c) {
    return claimAttempt(c, {{emailSubject, context.config.emailFailures},
                            {sourceSubject, context.config.addressFailures}});
  });
  if (wait > 0) return tooManyAttempts(wait);

  auto account = context.database.run([&](pqxx::connection& c) { return findAccount(c, email); });
  bool valid = false;
  if (account)
    valid = verifyPassword(password, account->passwordHash);
  else
    verifyAgainstDummy(password);
  if (!valid) return jsonError(401, text::kBadCredentials);
  context.database.run(
      [&](pqxx::connection& c) { releaseAttempt(c, emailSubject, sourceSubject); });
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
  const auto token = bearerToken(request.header("Authorization"));
  if (token.empty()) return jsonError(401, text::kSessionExpired);
  const auto digest = tokenDigest(token);
  // The latest change time the service believes: its own clock plus the allowance.
  const std::int64_t latest =
      std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::system_clock::now().time_since_epoch() + context.config.clockAllowance)
          .count();

  // The body is parsed only once the token's account is locked: a made-up token costs one
  // indexed look-up and never the parse of a large body.
  auto read = [&]() -> std::variant<SyncRequest, Refusal> {
    auto parsed = parseSyncRequest(request.body, context.config.limits);
    if (auto* sync = std::get_if<SyncRequest>(&parsed)) boundChangeTimes(sync->changes, latest);
    return parsed;
  };
  auto outcome = context.database.run([&](pqxx::connection& c) {
    return synchroniseForToken(c, digest, context.config.tokenIdle, read,
                               context.config.limits.account, latest);
  });
  switch (outcome.kind) {
    case SyncOutcome::Kind::accountGone:
      return jsonError(401, text::kSessionExpired);
    case SyncOutcome::Kind::accountFull:
      return jsonError(413, text::kAccountFull);
    case SyncOutcome::Kind::refused:
      return jsonError(outcome.refusal.status, outcome.refusal.error);
    case SyncOutcome::Kind::done:
      break;
  }

  json changes = json::array();
  for (const auto& change : outcome.changes)
    changes.push_back({{"k", change.key},
                       {"v", change.value ? json(*change.value) : json(nullptr)},
                       {"t", change.time}});
  return jsonAnswer({{"changes", std::move(changes)}, {"now", outcome.now}});
}

}  // namespace kfs
