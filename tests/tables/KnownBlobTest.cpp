// A blob made outside this project, so the reader cannot pass by agreeing with its own writer.
// Every value below was computed once with Python's hashlib and hmac (and an AES-CBC encryption
// with PKCS7 padding) from the blob format as written down, for the password
// "0123456789abcdef", the salt 00 01 .. 0f and the IV 10 11 .. 1f:
//   fixed salt  = SHA-256("KVBR" 0x31)[:16]
//   project key = PBKDF2-HMAC-SHA256(password, fixed salt, 60000, 32)
//   file key    = HMAC-SHA256(project key, "kvbr:s|" + salt)
//   enc key     = HMAC-SHA256(file key, "kvbr:enc|"), mac key = HMAC-SHA256(file key, "kvbr:mac|")
//   tag         = HMAC-SHA256(mac key, "KVBR" 0x31 + salt + IV + ciphertext)
// The plaintext is a table of two rows: "lv1" (1, 10, 50) with UTF-16 strings and "lv2"
// (2, 20, 120) with UTF-8 strings.
#include <gtest/gtest.h>

#include <string>

#include "kvb/EncryptUtil.h"
#include "tables/UpgradeTables.h"

namespace KVB {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

constexpr std::string_view Password = "0123456789abcdef";
constexpr std::string_view ProjectKey = "0df7e0c1e2c8931d8b6914337449075ba8d51f9128947caf06a86b6f3f3c4572";
// The cipher keeps the keys below private; the blob decrypts only when it derives each of them
// exactly (a swapped label gives a tag mismatch):
//   file key 692b760c2ff92112fccda35a134f82cb616a7cb246a62186a88278b69bd09451
//   enc key  eef6fb99f64353794574f883a273a40442d8e68b38126ae5a8f44737d59c5d6d
//   mac key  8b6245287564c6c38bad4af1f98296e133cbe7191656b809d74d18b9f752717b
constexpr std::string_view Plaintext =
    "0102000000030000006c007600310004030000006c0076003100010000000a00000032000000fcffffff030000006c763204fcffffff"
    "030000006c7632020000001400000078000000";
constexpr std::string_view Blob =
    "4b5642523110102000000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1fd4addd6c56572a782469ed5174"
    "718c2975b55da69b9e01efe2e197e38613bdee9c15abe5999bf6182cf0ef8ea59dbd16d2311deece0ed5a5bedfee9e6c9252492f0b97"
    "4ddce447eac1027aaaa67e871a63b74e6e798226fc4c93b9231a3639387c9eb48ed739177b4910e2e751db94f3";

TEST(KnownBlob, ThePasswordDerivesTheKnownProjectKey) {
    const SecretBytes key = EncryptUtil::Derive(Password);
    EXPECT_EQ(Bytes(key.View().begin(), key.View().end()), FromHex(ProjectKey));
}

TEST(KnownBlob, TheBlobDecryptsToItsKnownPlaintextAndRows) {
    const Bytes blob = FromHex(Blob);
    ASSERT_EQ(blob.size(), 153u);
    EXPECT_EQ(EncryptUtil::Decrypt(blob, FromHex(ProjectKey)), FromHex(Plaintext));

    AttackPowerUpgradeTable::RegisterFormatter();
    AttackPowerUpgradeTable table;
    table.LoadBinaryAsync(blob, FromHex(ProjectKey)).get();
    ASSERT_EQ(table.Count(), 2);
    const auto first = std::dynamic_pointer_cast<AttackPowerUpgradeRow>(table.GetFromIndex(0));
    const auto second = std::dynamic_pointer_cast<AttackPowerUpgradeRow>(table.GetFromIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id(), "lv1");
    EXPECT_EQ((std::vector<int>{first->level, first->value, first->nextLevelCost}), (std::vector<int>{1, 10, 50}));
    EXPECT_EQ(second->id(), "lv2");
    EXPECT_EQ((std::vector<int>{second->level, second->value, second->nextLevelCost}), (std::vector<int>{2, 20, 120}));
}

}  // namespace
}  // namespace KVB
