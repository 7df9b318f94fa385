/*
 * Exercises the credential helpers through their public functions: address normalisation, the
 * password length rule counted in characters, Argon2id hashing with a fresh salt each time, random
 * tokens kept only as digests, and reading the bearer token from an Authorization header. The
 * tests that hash or make tokens call initialiseCrypto() themselves, so each of them stands alone
 * whatever order gtest runs them in.
 */
#include "credentials.h"

#include <gtest/gtest.h>

#include <set>

namespace kfs {
namespace {

TEST(Credentials, AddressesAreTrimmedLowerCasedAndChecked) {
  struct Case {
    const char* given;
    // A null expectation means the test wants no value back at all.
    const char* normalised;  // nullptr: refused
  } cases[] = {
      {"Ayse@Okul.K12.tr", "ayse@okul.k12.tr"},
      {"  ayse@okul.k12.tr \n", "ayse@okul.k12.tr"},
      {"ayse", nullptr},
      {"@okul.k12.tr", nullptr},
      {"ayse@", nullptr},
      {"ay se@okul.k12.tr", nullptr},
      {"ayse@@okul.k12.tr", nullptr},
      {"a@b@c", nullptr},
      {"", nullptr},
      {"   ", nullptr},
  };
  for (const auto& c : cases) {
    auto result = normaliseEmail(c.given);
    // A case with an expected form must match it exactly; any other case must come back empty.
    if (c.normalised)
      EXPECT_EQ(result, std::optional<std::string>(c.normalised)) << c.given;
    else
      EXPECT_FALSE(result) << c.given;
  }
  // 250 letters plus "@b.tr" make a 255-character address, which is expected to be refused even
  // though its shape is valid.
  EXPECT_FALSE(normaliseEmail(std::string(250, 'a') + "@b.tr"));
}

TEST(Credentials, PasswordsNeedEightCharactersNotEightBytes) {
  // A true result means a problem is reported: seven ASCII characters are one too few.
  EXPECT_TRUE(passwordProblem("1234567"));
  EXPECT_FALSE(passwordProblem("12345678"));
  EXPECT_TRUE(passwordProblem("çğıöşüÇ"));    // 7 characters in 14 bytes
  // Sixteen bytes but eight characters, so this is accepted; a byte count would have passed the
  // seven-character case above too.
  EXPECT_FALSE(passwordProblem("çğıöşüÇĞ"));  // 8 characters
  // There is also an upper bound: 1025 characters are refused.
  EXPECT_TRUE(passwordProblem(std::string(1025, 'a')));
}

TEST(Credentials, PasswordsAreHashedWithArgon2idAndSalted) {
  initialiseCrypto();
  const auto first = hashPassword("doğru şifre");
  const auto second = hashPassword("doğru şifre");
  EXPECT_TRUE(first.starts_with("$argon2id$")) << first;
  // The same password hashes to different strings because of the salt, yet both verify.
  EXPECT_NE(first, second);
  EXPECT_TRUE(verifyPassword("doğru şifre", first));
  EXPECT_TRUE(verifyPassword("doğru şifre", second));
  // One letter's case differs, so the check is exact.
  EXPECT_FALSE(verifyPassword("doğru şifrE", first));
  EXPECT_FALSE(verifyPassword("", first));
}

TEST(Credentials, TokensCarry256RandomBitsAndOnlyTheirDigestIsKept) {
  initialiseCrypto();
  std::set<std::string> tokens, digests;
  for (int i = 0; i < 200; ++i) {
    auto token = newToken();
    // 256 bits at 6 bits per character is 42.67, rounded up to 43.
    EXPECT_EQ(token.size(), 43u);  // 32 bytes in URL-safe Base64 without padding
    tokens.insert(token);
    auto digest = tokenDigest(token);
    EXPECT_EQ(digest.size(), 64u);
    // The stored digest must not contain the token itself.
    EXPECT_EQ(digest.find(token), std::string::npos);
    // The digest is deterministic, so a presented token can be found again by its digest.
    EXPECT_EQ(digest, tokenDigest(token));
    digests.insert(digest);
  }
  // Among 200 tokens none repeats, and neither does any digest.
  EXPECT_EQ(tokens.size(), 200u);
  EXPECT_EQ(digests.size(), 200u);
}

TEST(Credentials, TheBearerTokenIsTakenFromTheAuthorizationHeader) {
  EXPECT_EQ(bearerToken("Bearer abc"), "abc");
  // The scheme is matched without regard to case, and extra spaces around the token are dropped.
  EXPECT_EQ(bearerToken("bearer  abc "), "abc");
  EXPECT_EQ(bearerToken("Basic abc"), "");
  // A scheme with no token after it gives an empty token, like a missing or foreign scheme.
  EXPECT_EQ(bearerToken("Bearer "), "");
  EXPECT_EQ(bearerToken("abc"), "");
  EXPECT_EQ(bearerToken(""), "");
}

}  // namespace
}  // namespace kfs
