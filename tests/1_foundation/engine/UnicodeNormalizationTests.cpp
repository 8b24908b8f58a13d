#include <gtest/gtest.h>

#include "1_foundation/engine/UnicodeNormalization.h"

#include <string>

namespace Velmora::Engine {
namespace {

const std::string composedE = "\xC3\xA9";     // é, U+00E9
const std::string decomposedE = "e\xCC\x81";  // e + U+0301

TEST(UnicodeNormalization, ComposesAndDecomposes) {
    EXPECT_EQ(UnicodeNormalization::Nfd("caf" + composedE), "caf" + decomposedE);
    EXPECT_EQ(UnicodeNormalization::Nfc("caf" + decomposedE), "caf" + composedE);
    EXPECT_EQ(UnicodeNormalization::Nfc("caf" + composedE), "caf" + composedE);
    // Compatibility forms fold only in form KD.
    EXPECT_EQ(UnicodeNormalization::Nfkd("\xEF\xAC\x81x\xC2\xB2"), "fix2");  // ﬁ, ²
    EXPECT_EQ(UnicodeNormalization::Nfd("\xEF\xAC\x81"), "\xEF\xAC\x81");
    EXPECT_EQ(UnicodeNormalization::Nfc(""), "");
}

TEST(UnicodeNormalization, RemovesDiacriticsButKeepsOtherLetters) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Caf" + composedE, "Cafe"},
        {"caf" + decomposedE, "cafe"},
        {"\xC3\x85ngstr\xC3\xB6m na\xC3\xAFve", "Angstrom naive"},  // Ångström naïve
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81odz"},                                           // Łódź: Ł has no decomposition
        {"\xE3\x82\xAC", "\xE3\x82\xAB"},                          // ガ becomes カ (voicing mark is Mn)
        {"\xE0\xA4\x95\xE0\xA4\xBF", "\xE0\xA4\x95\xE0\xA4\xBF"},  // कि: the vowel sign is a spacing mark
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeNormalization::RemoveDiacritics(c.in), c.out) << c.in;
    }
}

TEST(UnicodeNormalization, GivesNothingForInvalidUtf8) {
    for (const char* bad : {"caf\xC3", "\xED\xA0\x80", "\xC0\xAF"}) {
        EXPECT_FALSE(UnicodeNormalization::Nfc(bad));
        EXPECT_FALSE(UnicodeNormalization::Nfd(bad));
        EXPECT_FALSE(UnicodeNormalization::Nfkd(bad));
        EXPECT_FALSE(UnicodeNormalization::RemoveDiacritics(bad));
    }
}

}  // namespace
}  // namespace Velmora::Engine
