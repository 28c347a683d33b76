#include <fmt/core.h>

#include <cstdlib>

#include "framework/file/FileManager.h"
#include "framework/file/ZellEncryptCenter.h"
#include "support/EngineTest.h"

namespace {

class Cipher : public EngineTest {
protected:
    /// What a shell pipeline makes of `input`. In it, `aes` is the public tool with this build's key.
    std::string Pipe(std::string_view input, std::string_view pipeline) const {
        data.Write("in", input);
        const std::string script = fmt::format(
            "cd '{}'; aes() {{ openssl enc -aes-128-cbc -nopad -a -A -K 30313233343536373839616263646566 "
            "-iv 66656463626139383736353433323130 \"$@\"; }}; ({}) < in > out",
            data.GetPath().string(), pipeline);
        EXPECT_EQ(std::system(script.c_str()), 0);
        return FileManager::Instance().GetFileString("out");
    }

    const ZellEncryptCenter cipher;
    const std::string text = R"({"服务升级":3,"money":1250.5})";
};

TEST_F(Cipher, AgreesWithThePublicToolsBothWays) {
    EXPECT_EQ(Pipe(cipher.Encode(text), "aes -d | gzip -d"), text);
    EXPECT_EQ(cipher.Decode(Pipe(text, "gzip > zipped; truncate -s %16 zipped; aes < zipped; echo")), text);
}

TEST_F(Cipher, RoundTripsEveryLengthOfPadding) {
    std::string growing;
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(cipher.Decode(cipher.Encode(growing)), growing);
        growing += std::to_string(i * i);
    }
}

TEST_F(Cipher, RejectsWhatIsDamaged) {
    const std::string whole = cipher.Encode(text + text + "and enough to fill some more blocks: 0123456789");
    std::string flipped = whole;
    flipped[30] = flipped[30] == 'A' ? 'B' : 'A';
    build.saveKey = "another-key-here";
    Restart();
    const std::string otherKey = ZellEncryptCenter().Encode(text);
    const std::string twoTexts =
        Pipe(text, "(printf '{}' | gzip; gzip) > zipped; truncate -s %16 zipped; aes < zipped");

    for (const std::string& damaged :
         std::initializer_list<std::string>{"", "====", "not Base64!", "QQ=Q", whole.substr(0, 64), whole.substr(0, 60),
                                            flipped, otherKey, twoTexts}) {
        EXPECT_THROW(cipher.Decode(damaged), std::runtime_error) << damaged;
    }
}

}  // namespace
