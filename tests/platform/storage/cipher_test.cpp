/*
 * Compares the ciphers and the Base64 coding with the openssl command, which must be installed,
 * and checks the edges of what the decoder accepts.
 */
#include "platform/storage/cipher.h"

#include <cstdlib>

#include "platform/storage/base64.h"
#include "support/storage_fixture.h"

namespace {

using CipherTest = StorageFixture;

TEST_F(CipherTest, EcbAndBase64AgreeWithTheOpensslCommand) {
    // The first 16 bytes of the password.
    constexpr const char* HEX_KEY = "30313233343536373839616263646566";
    // One byte, exactly one block, which gets a whole block of padding, and 109 bytes with zeros
    // that must not end the text early.
    for (const std::string& plain : {std::string("a"), std::string(16, 'b'), std::string(100, '\0') + "고양이"}) {
        WriteFileAtomically(temp.Path() / "plain", plain);
        const std::string command = fmt::format("cd '{}' && openssl enc -aes-128-ecb -K {} -a -A -in plain -out secret",
                                                temp.Path().string(), HEX_KEY);
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string secret = ReadFile(temp.Path() / "secret");

        EXPECT_EQ(Base64Utils::Encode(EncryptEcb(PASSWORD, plain)), secret);
        EXPECT_EQ(DecryptEcb(PASSWORD, Base64Utils::Decode(secret)), plain);
    }
}

// Unlike EncryptEcb, whose result is fixed by password and text.
TEST_F(CipherTest, SealingNeverRepeatsItself) { EXPECT_NE(Seal(PASSWORD, "same"), Seal(PASSWORD, "same")); }

TEST(Base64Test, SkipsWhiteSpaceAndRefusesAnythingElse) {
    // The line break falls inside a group of four characters, so white space must go before the
    // grouping.
    EXPECT_EQ(Base64Utils::Decode("R2FtZU\r\nRhdGE=\n"), "GameData");
    EXPECT_EQ(Base64Utils::Decode(""), "");
    // Padding that is missing, short, too long or followed by more, and characters outside the
    // standard alphabet.
    for (const char* text : {"QQ", "QQ=", "Q===", "====", "QQ==QQ==", "Q=Q=", "{\"a\"", "QQ-_"}) {
        EXPECT_EQ(Base64Utils::TryDecode(text), std::nullopt) << text;
    }
}

}  // namespace
