/*
 * Tests the hashing behind the launcher's identity proof and the proof itself. The proof rests on
 * a 32-byte secret that forDataFolder creates once in the data folder. Three live HttpServers are
 * set up: one with the same secret, one with another folder's secret, and one with no proof.
 * provesIdentity must accept only the first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "file_source.h"
#include "http.h"
#include "http_client.h"
#include "identity.h"
#include "router.h"
#include "test_folder.h"

namespace kfn {

using testing::TestFolder;

static std::string hex(const std::array<std::uint8_t, 32>& digest) { return toHex(digest.data(), digest.size()); }

TEST(KeyedHash, KnownAnswers) {
  EXPECT_EQ(hex(sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex(sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 56 bytes: the length no longer fits the first block.
  EXPECT_EQ(hex(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes takes the hash through many blocks; the 131-byte key below is longer than the
  // 64-byte block.
  EXPECT_EQ(hex(sha256(std::string(1000000, 'a'))),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  EXPECT_EQ(hex(hmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(hex(hmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(IdentityProof, OnlyTheHolderOfThisUsersSecretPasses) {
  TestFolder mine, theirs;
  const IdentityProof identity = IdentityProof::forDataFolder(mine.utf8());
  const auto secret = mine.path() / "baslatici.anahtar";
  ASSERT_TRUE(std::filesystem::is_regular_file(secret));
  EXPECT_EQ(std::filesystem::file_size(secret), 32u);
  const auto written = std::filesystem::last_write_time(secret);

  HttpServer ours{Router([&] { return chooseSource(mine.utf8()); },
                         std::make_shared<const IdentityProof>(IdentityProof::forDataFolder(mine.utf8())))};
  HttpServer other{Router([&] { return chooseSource(theirs.utf8()); },
                          std::make_shared<const IdentityProof>(IdentityProof::forDataFolder(theirs.utf8())))};
  HttpServer none{Router([&] { return chooseSource(theirs.utf8()); })};
  for (auto* server : {&ours, &other, &none}) {
    ASSERT_TRUE(server->listen(0));
    server->start();
  }
  // The second forDataFolder call for the same folder must reuse the secret file, not rewrite it.
  EXPECT_EQ(std::filesystem::last_write_time(secret), written) << "the secret was made again";
  // Every server answers a ping, so only the proof tells them apart.
  for (auto* server : {&ours, &other, &none}) EXPECT_TRUE(ping(server->port()));
  EXPECT_TRUE(provesIdentity(ours.port(), identity));
  EXPECT_FALSE(provesIdentity(other.port(), identity));
  EXPECT_FALSE(provesIdentity(none.port(), identity));

  // The answer holds the port it was made on: relayed from our server to another port, it fails.
  const std::string nonce(32, 'a');
  EXPECT_NE(identity.proof(nonce, ours.port()), identity.proof(nonce, other.port()));
  // Only a query named n whose value has the right form is answered. An empty query, an empty n, a
  // short value, a long non-hex value and a wrong name all give 400.
  for (const char* query : {"", "n=", "n=abc", "n=zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", "x=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})
    EXPECT_EQ(identity.answer(query, ours.port()).status, 400) << query;
}

}  // namespace kfn
