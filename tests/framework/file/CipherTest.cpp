/*
 * Checks that saved texts can be exchanged with command-line gzip and AES in both directions,
 * survive a round trip at many lengths, and are refused with an exception when damaged.
 */
#include "framework/file/ZellEncryptCenter.h"
#include "support/EngineTest.h"
#include "support/PublicTools.h"

namespace {

class Cipher : public EngineTest {
protected:
    const ZellEncryptCenter cipher;
    const std::string text = R"({"服务升级":3,"money":1250.5})";
};

TEST_F(Cipher, AgreesWithThePublicToolsBothWays) {
    EXPECT_EQ(PipeThroughPublicTools(cipher.Encode(text), "aes -d | gzip -d"), text);
    // AES works on blocks of 16 bytes, so truncate pads the zipped data with zeros up to a
    // multiple of 16; Decode has to ignore them.
    EXPECT_EQ(cipher.Decode(PipeThroughPublicTools(text, "gzip > zipped; truncate -s %16 zipped; aes < zipped; echo")),
              text);
}

TEST_F(Cipher, RoundTripsEveryLengthOfPadding) {
    std::string growing;
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(cipher.Decode(cipher.Encode(growing)), growing);
        // Squares compress poorly, so the zipped length keeps shifting against the block size. The
        // first round tests the empty text.
        growing += std::to_string(i * i);
    }
}

TEST_F(Cipher, RejectsWhatIsDamaged) {
    const std::string whole = cipher.Encode(text + text + "and enough to fill some more blocks: 0123456789");
    std::string flipped = whole;
    flipped[30] = flipped[30] == 'A' ? 'B' : 'A';
    build.saveKey = "another-key-here";
    // The fixture's cipher was built under the earlier key and must refuse what the new one
    // writes.
    Restart();
    const std::string otherKey = ZellEncryptCenter().Encode(text);
    const std::string twoTexts = PipeThroughPublicTools(text, kTwoGZipMembers);

    // 64 Base64 characters are 48 bytes, three whole blocks with the end of the data lost; 60 are
    // 45 bytes, which is no whole number of blocks.
    for (const std::string& damaged :
         std::initializer_list<std::string>{"", "====", "not Base64!", "QQ=Q", whole.substr(0, 64), whole.substr(0, 60),
                                            flipped, otherKey, twoTexts}) {
        EXPECT_THROW(cipher.Decode(damaged), std::runtime_error) << damaged;
    }
}

}  // namespace
