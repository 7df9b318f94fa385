// E-mail and password checks, password hashing (Argon2id) and sign-in tokens. A token is 256
// random bits given to the device once; the database keeps only its SHA-256, so a copy of the
// database signs nobody in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kfs {

// Trimmed and lower-cased (ASCII only: addresses are compared as the mail system would);
// nullopt when it is not a plausible address.
std::optional<std::string> normaliseEmail(std::string_view email);

// The Turkish reason a password is refused, or nullopt when it is acceptable.
std::optional<std::string_view> passwordProblem(std::string_view password);

void initialiseCrypto();  // once, before any thread uses the functions below
std::string hashPassword(std::string_view password);
bool verifyPassword(std::string_view password, const std::string& hash);
// Spends the time of one verification, so an unknown e-mail answers as slowly as a known one.
void verifyAgainstDummy(std::string_view password);

std::string newToken();                           // 43 characters of URL-safe Base64
std::string tokenDigest(std::string_view token);  // SHA-256, 64 hex digits

// The token of an "authorization: Bearer <token>" header, or "" when there is none.
std::string_view bearerToken(std::string_view authorization);

}  // namespace kfs
