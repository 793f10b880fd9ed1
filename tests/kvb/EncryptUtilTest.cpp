/*
 * Checks the encrypted blob format from both sides: how EncryptUtil lays it out, and which error
 * comes back when a single part of it or the key is wrong. The parameterised cases start from one
 * good blob, change it or the key, and expect a given kind and message from Decrypt. The other
 * tests cover argument checks, block padding, fresh random fields and keys derived from passwords.
 */
#include "kvb/EncryptUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "kvb/KvbException.h"

namespace KVB {
namespace {

// Builds a repeatable 32-byte key: KeyOf(1) is 1, 8, 15 and so on up to 218. Different seeds shift
// all the bytes, so KeyOf(2) shares no position with KeyOf(1).
Bytes KeyOf(std::uint8_t seed) {
    Bytes key(32);
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return key;
}

Bytes Encrypted(const Bytes& plain, const Bytes& key) {
    std::ostringstream out;
    EncryptUtil::Encrypt(plain, key, &out);
    const std::string text = out.str();
    return Bytes(text.begin(), text.end());
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes Copy(const SecretBytes& secret) { return Bytes(secret.View().begin(), secret.View().end()); }

struct DecryptCase {
    std::string name;
    // Edits the good blob or its key in place just before Decrypt is called.
    std::function<void(Bytes& blob, Bytes& key)> change;
    std::optional<ErrorKind> kind;  // none: the blob still decrypts
    // An empty message means the text is not compared, just the kind.
    std::string message;
};

// Lets GoogleTest print a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const DecryptCase& c, std::ostream* os) { *os << c.name; }

class DecryptFailures : public ::testing::TestWithParam<DecryptCase> {};

TEST_P(DecryptFailures, FailWithTheirKindAndMessage) {
    const Bytes plain = Text("forty-two bytes of plaintext for the blob.");
    Bytes key = KeyOf(1);
    Bytes blob = Encrypted(plain, key);
    // The fixed parts take 9 header + 16 salt + 16 iv + 32 tag = 73 bytes, and the 42 bytes of
    // text are padded to 48. The offsets used by the cases below depend on this size.
    ASSERT_EQ(blob.size(), 73u + 48u);
    GetParam().change(blob, key);
    if (!GetParam().kind) {
        EXPECT_EQ(EncryptUtil::Decrypt(blob, key), plain);
        return;
    }
    try {
        // Reaching the next line means no exception came, which is a failure for a case that has a
        // kind.
        EncryptUtil::Decrypt(blob, key);
        FAIL() << "decrypted";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), *GetParam().kind);
        if (!GetParam().message.empty()) {
            EXPECT_EQ(std::string(e.what()), GetParam().message);
        }
    }
}

// A negative offset counts from the end, so -1 flips a bit in the last byte of the 121, which lies
// in the tag. An offset at or past the end is not checked.
auto FlipAt(std::ptrdiff_t offset) {
    return [offset](Bytes& blob, Bytes&) { blob[offset < 0 ? blob.size() + offset : offset] ^= 0x01; };
}
auto CutTo(std::size_t size) {
    return [size](Bytes& blob, Bytes&) { blob.resize(size); };
}
const std::string WrongKey(EncryptUtil::WrongKeyMessage);

// Offsets follow the layout: magic 0-3, algorithm 4, three lengths 5-7, reserved 8, salt 9-24, iv
// 25-40, ciphertext from 41, tag in the last 32 bytes. Cuts inside the first 9 bytes give
// EndOfData and later ones below 73 give "corrupt". At exactly 73 the sizes fit with no
// ciphertext, so the tag comparison is what fails. The two key length cases also empty the blob:
// an empty blob alone gives EndOfData, so getting InvalidArgument shows that the key is checked
// first.
INSTANTIATE_TEST_SUITE_P(
    EveryField, DecryptFailures,
    ::testing::Values(
        DecryptCase{"magic", FlipAt(0), ErrorKind::Cryptographic, "bad magic"},
        DecryptCase{"magicLastByte", FlipAt(3), ErrorKind::Cryptographic, "bad magic"},
        DecryptCase{"algorithm", FlipAt(4), ErrorKind::Cryptographic, "bad alg"},
        DecryptCase{"saltLength", FlipAt(5), ErrorKind::Cryptographic, "bad header sizes"},
        DecryptCase{"ivLength", FlipAt(6), ErrorKind::Cryptographic, "bad header sizes"},
        DecryptCase{"tagLength", FlipAt(7), ErrorKind::Cryptographic, "bad header sizes"},
        DecryptCase{"reservedStillDecrypts", [](Bytes& b, Bytes&) { b[8] = 0xA7; }, std::nullopt, ""},
        DecryptCase{"salt", FlipAt(9 + 15), ErrorKind::Cryptographic, WrongKey},
        DecryptCase{"iv", FlipAt(25), ErrorKind::Cryptographic, WrongKey},
        DecryptCase{"ciphertext", FlipAt(41), ErrorKind::Cryptographic, WrongKey},
        DecryptCase{"tag", FlipAt(-1), ErrorKind::Cryptographic, WrongKey},
        DecryptCase{"wrongKey", [](Bytes&, Bytes& k) { k = KeyOf(2); }, ErrorKind::Cryptographic, WrongKey},
        DecryptCase{"blobOf72Bytes", CutTo(72), ErrorKind::Cryptographic, "corrupt"},
        DecryptCase{"blobOf73BytesReachesTheTag", CutTo(73), ErrorKind::Cryptographic, WrongKey},
        DecryptCase{"cutInsideSalt", CutTo(20), ErrorKind::Cryptographic, "corrupt"},
        DecryptCase{"cutInsideIv", CutTo(33), ErrorKind::Cryptographic, "corrupt"},
        DecryptCase{"emptyBlob", CutTo(0), ErrorKind::EndOfData, ""},
        DecryptCase{"cutInsideMagic", CutTo(3), ErrorKind::EndOfData, ""},
        DecryptCase{"cutAfterMagic", CutTo(4), ErrorKind::EndOfData, ""},
        DecryptCase{"cutBeforeReserved", CutTo(8), ErrorKind::EndOfData, ""},
        DecryptCase{"badMagicBeforeEndOfData",
                    [](Bytes& b, Bytes&) {
                        // Four bytes with a good magic would give EndOfData, as in cutAfterMagic.
                        // Spoiling the first byte shows that the magic is compared before anything
                        // after it is read.
                        b.resize(4);
                        b[0] = 'X';
                    },
                    ErrorKind::Cryptographic, "bad magic"},
        DecryptCase{"keyOf31Bytes", [](Bytes& b, Bytes& k) { k.resize(31), b.clear(); }, ErrorKind::InvalidArgument,
                    "projectKey must be 32 bytes"},
        DecryptCase{"keyOf33Bytes", [](Bytes& b, Bytes& k) { k.resize(33), b.clear(); }, ErrorKind::InvalidArgument,
                    "projectKey must be 32 bytes"}),
    [](const auto& info) { return info.param.name; });

TEST(EncryptUtilArguments, NullsAreReportedInArgumentOrder) {
    const Bytes key = KeyOf(1);
    const Bytes shortKey(31);
    // Turns the outcome of a call into a comparable pair. A call that does not throw yields "no
    // failure", which matches none of the expected parameter names.
    const auto kindOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const KvbException& e) {
            return std::make_pair(e.Kind(), e.ParamName());
        }
        return std::make_pair(ErrorKind::General, std::string("no failure"));
    };
    using Result = std::pair<ErrorKind, std::string>;
    // Both arguments are bad here; naming "blob" proves that it is looked at before the key. A
    // missing key, on the next line, counts as InvalidArgument and not NullArgument.
    EXPECT_EQ(kindOf([&] { EncryptUtil::Decrypt(std::nullopt, shortKey); }), Result(ErrorKind::NullArgument, "blob"));
    EXPECT_EQ(kindOf([&] { EncryptUtil::Decrypt(key, std::nullopt); }), Result(ErrorKind::InvalidArgument, "projectKey"));

    std::ostringstream out;
    EXPECT_EQ(kindOf([&] { EncryptUtil::Encrypt(std::nullopt, shortKey, nullptr); }), Result(ErrorKind::NullArgument, "plain"));
    EXPECT_EQ(kindOf([&] { EncryptUtil::Encrypt(key, shortKey, nullptr); }), Result(ErrorKind::InvalidArgument, "projectKey"));
    EXPECT_EQ(kindOf([&] { EncryptUtil::Encrypt(key, std::nullopt, &out); }), Result(ErrorKind::InvalidArgument, "projectKey"));
    EXPECT_EQ(kindOf([&] { EncryptUtil::Encrypt(key, key, nullptr); }), Result(ErrorKind::InvalidArgument, "stream"));
    // Set after the calls that need a good stream, since the flag stays on. A stream already in a
    // failed state is refused just like a null one.
    out.setstate(std::ios::failbit);
    EXPECT_EQ(kindOf([&] { EncryptUtil::Encrypt(key, key, &out); }), Result(ErrorKind::InvalidArgument, "stream"));
    // Also covers the earlier call with a missing key: it was refused before anything reached the
    // stream.
    EXPECT_TRUE(out.str().empty());
}

TEST(EncryptUtilRoundTrip, EmptyPlaintextMakesTheShortestBlob) {
    const Bytes key = KeyOf(3);
    const Bytes blob = Encrypted({}, key);
    // Empty input still gets one full block of padding: 73 + 16 = 89.
    ASSERT_EQ(blob.size(), 89u);
    EXPECT_EQ(std::string(blob.begin(), blob.begin() + 4), "KVBR");
    // Bytes 4 to 8 are the algorithm byte, the salt, iv and tag lengths, and the reserved byte.
    EXPECT_EQ(Bytes(blob.begin() + 4, blob.begin() + 9), (Bytes{0x31, 16, 16, 32, 0}));
    EXPECT_TRUE(EncryptUtil::Decrypt(blob, key).empty());
}

TEST(EncryptUtilRoundTrip, FreshSaltAndIvEveryTimeAndPaddingToWholeBlocks) {
    const Bytes key = KeyOf(4);
    // The sizes sit around a block boundary. 15 bytes pad to 16, but 16 already fill a block and
    // so grow to 32, giving blobs of 89 and 105 bytes.
    for (const std::size_t size : {1u, 15u, 16u, 17u, 1000u}) {
        Bytes plain(size);
        for (std::size_t i = 0; i < size; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 31);
        }
        const Bytes first = Encrypted(plain, key);
        const Bytes second = Encrypted(plain, key);
        EXPECT_EQ(first.size(), 73 + (size / 16 + 1) * 16) << size;
        // Bytes 9 to 40 hold salt and iv, compared as one slice. Input and key are the same for
        // both blobs, so a difference must come from fresh values.
        EXPECT_NE(Bytes(first.begin() + 9, first.begin() + 41), Bytes(second.begin() + 9, second.begin() + 41));
        EXPECT_EQ(EncryptUtil::Decrypt(first, key), plain);
        EXPECT_EQ(EncryptUtil::Decrypt(second, key), plain);
    }
}

TEST(EncryptUtilDerive, SamePasswordSameKeyAndOneCharacterOffFailsOnTheTag) {
    const SecretBytes key = EncryptUtil::Derive("test-password-01");
    ASSERT_EQ(key.Size(), 32u);
    // Derivation has to be repeatable, because a reader has just the password from which to
    // rebuild the key.
    EXPECT_EQ(Copy(key), Copy(EncryptUtil::Derive("test-password-01")));
    const SecretBytes other = EncryptUtil::Derive("test-password-02");
    const Bytes blob = Encrypted(Text("rows"), Copy(key));
    try {
        // The other key has the right length, so it passes the argument check and fails later,
        // with the same message as a damaged blob.
        EncryptUtil::Decrypt(blob, other.View());
        FAIL() << "decrypted with the wrong password";
    } catch (const KvbException& e) {
        EXPECT_EQ(std::string(e.what()), WrongKey);
    }
}

}  // namespace
}  // namespace KVB
