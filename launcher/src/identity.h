// Telling our own running launcher from any other program on a port. The ping answer is public
// and anyone can copy it; a secret kept in the user's data folder is not. A starting launcher
// sends a fresh random nonce, and the server answers with a keyed hash of it and of the port it
// serves on, which only a holder of the secret can make. The port is part of the hash so that a
// program on one port cannot pass off the answer it relays from our server on another.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "http_message.h"

namespace kfn {

std::array<std::uint8_t, 32> sha256(std::string_view data);
std::array<std::uint8_t, 32> hmacSha256(std::string_view key, std::string_view message);
std::string toHex(const std::uint8_t* bytes, std::size_t size);

class IdentityProof {
 public:
  explicit IdentityProof(std::string secret) : secret_(std::move(secret)) {}

  // The secret of the data folder, made on first use and readable only by the user. When the
  // folder cannot keep one, a secret of this process alone: its server then proves itself to
  // nobody, and other starts serve on another port rather than open a window on a stranger.
  static IdentityProof forDataFolder(const std::string& dataFolder);

  std::string proof(std::string_view nonce, unsigned short port) const;
  // The answer to GET /__ok_kimlik?n=<nonce in hex>.
  Response answer(std::string_view query, unsigned short port) const;

 private:
  std::string secret_;
};

// True when the server on the port proves within 800 ms that it holds the same secret.
bool provesIdentity(unsigned short port, const IdentityProof& identity);

}  // namespace kfn
