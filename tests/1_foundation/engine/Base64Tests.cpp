#include <gtest/gtest.h>

#include "1_foundation/engine/Base64.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
namespace {

TEST(Base64, MatchesTheStandardVectorsBothWays) {
    // RFC 4648, section 10.
    const struct {
        std::string_view plain;
        std::string_view encoded;
    } vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& v : vectors) {
        EXPECT_EQ(Base64::EncodeText(v.plain), v.encoded) << v.plain;
        EXPECT_EQ(Base64::DecodeText(v.encoded), std::string(v.plain)) << v.encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValueAndUtf8Json) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string encoded = Base64::EncodeText(all);
    EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::DecodeText(encoded), all);

    const std::string json = "{\"name\":\"Élise ☄\"}";
    EXPECT_EQ(Base64::DecodeText(Base64::EncodeText(json)), json);
    const auto bytes = Base64::Decode("+/8=");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0xFB, 0xFF}));
}

TEST(Base64, RejectsAnythingThatIsNotCanonicalPaddedBase64) {
    for (const std::string_view bad : {
             "Zg",           // missing padding
             "Zg=",          // length not a multiple of four
             "Zm9v\n",       // white space is not ignored
             " Zm9v",        //
             "Zm9v Yg==",    //
             "Zm=v",         // padding inside a group
             "Zg==Zm9v",     // padding before the end
             "Z===",         // three padding characters
             "====",         //
             "Zh==",         // leftover bits set ("Zg==" is the only form of "f")
             "Zm9=",         // leftover bits set
             "Zm9v-_==",     // URL-safe alphabet
             "Zm9\xC3\xA9",  // non-ASCII
         }) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
        EXPECT_FALSE(Base64::DecodeText(bad)) << bad;
    }
}

}  // namespace
}  // namespace Velmora::Engine
