/*
 * Checks sign-in input and makes its secrets: e-mail normalising, password length rules, libsodium
 * password hashing and verification, random tokens and their SHA-256 digests, and taking the token
 * out of an authorization header.
 */
#include "credentials.h"

#include <sodium.h>

#include <stdexcept>

#include "texts.h"

namespace kfs {

std::optional<std::string> normaliseEmail(std::string_view email) {
  const char* space = " \t\r\n";
  auto first = email.find_first_not_of(space);
  if (first == std::string_view::npos) return std::nullopt;
  email = email.substr(first, email.find_last_not_of(space) - first + 1);
  if (email.size() > 254) return std::nullopt;
  auto at = email.find('@');
  // Exactly one '@', neither first nor last: "@b", "a@" and "a@b@c" are all refused.
  if (at == 0 || at == std::string_view::npos || at != email.rfind('@') || at + 1 == email.size())
    return std::nullopt;
  std::string result;
  for (unsigned char c : email) {
    // Spaces and control bytes inside the address refuse it; bytes above 0x7f pass unchanged, and
    // only A to Z are lowered.
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
    result += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : static_cast<char>(c);
  }
  return result;
}

std::optional<std::string_view> passwordProblem(std::string_view password) {
  std::size_t characters = 0;
  for (unsigned char c : password)
    if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 characters, not bytes
  if (characters < 8) return text::kShortPassword;
  // The byte limit is checked after the character count, so a short password is always reported as
  // short.
  if (password.size() > 1024) return text::kLongPassword;
  return std::nullopt;
}

void initialiseCrypto() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string hashPassword(std::string_view password) {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  // crypto_pwhash_str writes a NUL-terminated string, which becomes the returned text.
  return out;
}

bool verifyPassword(std::string_view password, const std::string& hash) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void verifyAgainstDummy(std::string_view password) {
  // Built once on the first call, which therefore pays for one extra hash; the verification's
  // result is ignored.
  static const std::string dummy = hashPassword("kuzeyfeni-dummy-password");
  verifyPassword(password, dummy);
}

std::string newToken() {
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  char out[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
  sodium_bin2base64(out, sizeof out, bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
  return out;
}

std::string tokenDigest(std::string_view token) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
  char hex[2 * sizeof digest + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

std::string_view bearerToken(std::string_view authorization) {
  constexpr std::string_view scheme = "bearer ";
  // "Bearer " with nothing after it gives "", as does any other scheme.
  if (authorization.size() <= scheme.size()) return {};
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = authorization[i];
    if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != scheme[i]) return {};
  }
  auto token = authorization.substr(scheme.size());
  while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
  while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
  return token;
}

}  // namespace kfs
