/*
 * Checks the UTF-8 helpers against byte sequences written out by hand, so encoder and decoder
 * cannot pass by sharing a mistake. Good text goes through encoding, validation, decoding and
 * counting, and malformed input has to be refused at each step. Shortening has to stop between
 * code points, whether the limit counts bytes or code points.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Utf8.h"

#include <string>
#include <string_view>

namespace Velmora::Engine {
namespace {

TEST(Utf8, RoundTripsCodePointsOfEveryLength) {
    const std::u32string codePoints = {U'A', U'\u00E9', U'\u20AC', U'\U0001F680', U'\0', U'\U0010FFFF'};
    const auto text = Utf8::Encode(codePoints);
    ASSERT_TRUE(text);
    // The first four code points take 1 + 2 + 3 + 4 = 10 bytes. The zero byte is added as its own
    // string because a plain literal would end at it.
    EXPECT_EQ(*text, std::string("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80", 10) + std::string(1, '\0') +
                         "\xF4\x8F\xBF\xBF");
    EXPECT_TRUE(Utf8::IsValid(*text));
    EXPECT_EQ(Utf8::Decode(*text), codePoints);
    // Length counts code points, not bytes: 6 here for 15 bytes.
    EXPECT_EQ(Utf8::Length(*text), codePoints.size());
}

TEST(Utf8, RejectsMalformedText) {
    for (const std::string_view bad : {
             "\x80",              // lone continuation byte
             "\xC3",              // cut two-byte sequence
             "a\xE2\x82",         // cut three-byte sequence at the end
             "\xC3\x28",          // continuation expected
             "\xC0\xAF",          // overlong '/'
             "\xE0\x80\xAF",      // overlong '/'
             "\xF0\x82\x82\xAC",  // overlong euro sign
             "\xED\xA0\x80",      // surrogate U+D800
             "\xF4\x90\x80\x80",  // U+110000
             "\xF8\x88\x80\x80\x80",
             "\xFF",
         }) {
        EXPECT_FALSE(Utf8::IsValid(bad)) << testing::PrintToString(bad);
        EXPECT_FALSE(Utf8::Decode(bad));
        EXPECT_FALSE(Utf8::Length(bad));
    }
    EXPECT_FALSE(Utf8::Encode(std::u32string(1, char32_t{0xD800})));
    EXPECT_FALSE(Utf8::Encode(std::u32string(1, char32_t{0x110000})));
    // A refused code point must leave the target as it was, with no partial bytes appended.
    std::string untouched = "x";
    EXPECT_FALSE(Utf8::Append(untouched, 0xDFFF));
    EXPECT_EQ(untouched, "x");
}

TEST(Utf8, TruncationNeverCutsACodePoint) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80";  // a é € 🚀: 1 + 2 + 3 + 4 bytes
    const struct {
        std::size_t maxBytes;
        // A limit inside a sequence falls back to its start: 5 bytes would cut the euro sign
        // (bytes 3 to 5), so 3 are kept.
        std::size_t kept;
    } byBytes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 6}, {9, 6}, {10, 10}, {99, 10}};
    for (const auto& c : byBytes) {
        EXPECT_EQ(Utf8::TruncateBytes(text, c.maxBytes), text.substr(0, c.kept)) << c.maxBytes;
    }
    EXPECT_EQ(Utf8::TruncateCodePoints(text, 0), "");
    EXPECT_EQ(Utf8::TruncateCodePoints(text, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8::TruncateCodePoints(text, 3), "a\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Utf8::TruncateCodePoints(text, 4), text);
    EXPECT_EQ(Utf8::TruncateCodePoints(text, 40), text);
}

}  // namespace
}  // namespace Velmora::Engine
