/*
 * Keeps a secret per data folder and uses it to tell whether the server on a port holds the same
 * one. A local SHA-256 (compress for each 64-byte block, sha256 padding the tail) feeds an HMAC,
 * and toHex writes its 32 bytes as 64 hex digits. forDataFolder reads the secret or creates it.
 * answer turns a query's nonce into the proof over port and nonce. provesIdentity sends a fresh
 * nonce to a port and compares the reply with the proof it computes itself.
 */
#include "identity.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "constants.h"
#include "http_client.h"
#include "platform/platform.h"
#include "static_files.h"

namespace kfn {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t kSecretSize = 32;
// Sent as hex, 16 random bytes become 32 digits, the shortest nonce that answer accepts.
constexpr std::size_t kNonceSize = 16;

constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Reads the block as sixteen big-endian words, stretches them to 64, runs 64 rounds and adds the
// result onto the state, wrapping modulo 2^32.
void compress(std::array<std::uint32_t, 8>& state, const std::uint8_t* block) {
  std::array<std::uint32_t, 64> w{};
  for (int i = 0; i < 16; ++i)
    w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
           std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
  for (int i = 16; i < 64; ++i) {
    std::uint32_t s0 = rotate(w[i - 15], 7) ^ rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
    std::uint32_t s1 = rotate(w[i - 2], 17) ^ rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  auto [a, b, c, d, e, f, g, h] = state;
  for (int i = 0; i < 64; ++i) {
    std::uint32_t t1 = h + (rotate(e, 6) ^ rotate(e, 11) ^ rotate(e, 25)) + ((e & f) ^ (~e & g)) +
                       kRound[i] + w[i];
    std::uint32_t t2 = (rotate(a, 2) ^ rotate(a, 13) ^ rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
  }
  const std::array<std::uint32_t, 8> add = {a, b, c, d, e, f, g, h};
  for (int i = 0; i < 8; ++i) state[i] += add[i];
}

bool isHex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

std::string randomText(std::size_t size) {
  std::string bytes(size, '\0');
  if (!platform::randomBytes(bytes.data(), bytes.size())) return {};
  return bytes;
}

}  // namespace

std::array<std::uint8_t, 32> sha256(std::string_view data) {
  std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // Whole 64-byte blocks are compressed straight from the input; only the last 0 to 63 bytes are
  // copied into tail.
  std::size_t whole = data.size() / 64 * 64;
  for (std::size_t at = 0; at < whole; at += 64)
    compress(state, reinterpret_cast<const std::uint8_t*>(data.data() + at));
  std::array<std::uint8_t, 128> tail{};
  std::size_t rest = data.size() - whole;
  std::copy(data.begin() + static_cast<std::ptrdiff_t>(whole), data.end(), tail.begin());
  tail[rest] = 0x80;
  // The 0x80 marker and the 8-byte length need 9 more bytes: 55 bytes left give 55 + 9 = 64 and
  // fit one block, while 56 give 65 and take two.
  std::size_t blocks = rest + 9 > 64 ? 2 : 1;
  std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
  // The length in bits goes big-endian into the last eight bytes of the final block; the bytes
  // between the marker and the length stay zero from tail's initialisation.
  for (int i = 0; i < 8; ++i) tail[blocks * 64 - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  for (std::size_t b = 0; b < blocks; ++b) compress(state, tail.data() + 64 * b);
  std::array<std::uint8_t, 32> out{};
  for (int i = 0; i < 32; ++i) out[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
  return out;
}

// A key longer than 64 bytes is first hashed down to 32; a shorter one is zero-padded to the
// 64-byte block.
std::array<std::uint8_t, 32> hmacSha256(std::string_view key, std::string_view message) {
  std::string block(64, '\0');
  if (key.size() > 64) {
    auto digest = sha256(key);
    std::copy(digest.begin(), digest.end(), block.begin());
  } else {
    std::copy(key.begin(), key.end(), block.begin());
  }
  std::string inner(64, '\0'), outer(64, '\0');
  for (int i = 0; i < 64; ++i) {
    inner[i] = static_cast<char>(block[i] ^ 0x36);
    outer[i] = static_cast<char>(block[i] ^ 0x5c);
  }
  auto innerDigest = sha256(inner + std::string(message));
  // The outer hash covers the inner digest's 32 raw bytes, not its hex form.
  return sha256(outer + std::string(innerDigest.begin(), innerDigest.end()));
}

// High nibble first, in lower case: byte 0xA7 gives "a7".
std::string toHex(const std::uint8_t* bytes, std::size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Only a regular file of exactly 32 bytes counts; a missing, wrong-sized or unreadable one gives
// nothing, and the caller then makes a new secret.
static std::optional<std::string> readSecret(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != kSecretSize || ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string secret(kSecretSize, '\0');
  if (!in.read(secret.data(), static_cast<std::streamsize>(secret.size()))) return std::nullopt;
  return secret;
}

IdentityProof IdentityProof::forDataFolder(const std::string& dataFolder) {
  const fs::path file = platform::fromUtf8(dataFolder) / platform::fromUtf8(kSecretFileName);
  if (auto secret = readSecret(file)) return IdentityProof(std::move(*secret));
  // If the random source fails, the secret is empty, and answer then refuses every query.
  std::string fresh = randomText(kSecretSize);
  if (fresh.empty()) return IdentityProof(std::string());
  // Of two launchers starting at once only one file is made; both then use that one.
  platform::createPrivateFile(file, fresh);
  if (auto secret = readSecret(file)) return IdentityProof(std::move(*secret));
  // Nothing readable came back, so the fresh secret is held by this process alone.
  return IdentityProof(std::move(fresh));
}

std::string IdentityProof::proof(std::string_view nonce, unsigned short port) const {
  // The hashed text is a fixed prefix, the port and the nonce, joined by spaces, so a proof made
  // for one port fails on any other.
  auto mac = hmacSha256(secret_, "kuzeyfeni-kimlik " + std::to_string(port) + " " + std::string(nonce));
  return toHex(mac.data(), mac.size());
}

Response IdentityProof::answer(std::string_view query, unsigned short port) const {
  Response response;
  // Without a leading n= the nonce stays empty and fails the length check below.
  std::string_view nonce = query.substr(0, 2) == "n=" ? query.substr(2) : std::string_view();
  // Accepts 32 to 128 hex digits; an empty secret is refused here too, so no proof is ever made
  // from it.
  if (secret_.empty() || nonce.size() < 2 * kNonceSize || nonce.size() > 128 || !isHex(nonce)) {
    response = textResponse(400, "400 Bad Request");
  } else {
    response = textResponse(200, proof(nonce, port));
  }
  response.set("Cache-Control", "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  return response;
}

bool provesIdentity(unsigned short port, const IdentityProof& identity) {
  std::string nonce = randomText(kNonceSize);
  if (nonce.empty()) return false;
  nonce = toHex(reinterpret_cast<const std::uint8_t*>(nonce.data()), nonce.size());
  auto answer = httpGet(port, std::string(kIdentityPath) + "?n=" + nonce, 800ms, 128);
  const std::string expected = identity.proof(nonce, port);
  // A failed request or a reply of another length fails at once, before any byte is compared.
  if (answer.status != 200 || answer.body.size() != expected.size()) return false;
  unsigned char difference = 0;  // every byte compared, whatever the first mismatch
  for (std::size_t i = 0; i < expected.size(); ++i)
    difference |= static_cast<unsigned char>(answer.body[i] ^ expected[i]);
  return difference == 0;
}

}  // namespace kfn
