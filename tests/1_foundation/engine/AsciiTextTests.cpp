#include "1_foundation/engine/AsciiText.h"

#include <gtest/gtest.h>

namespace Velmora::Engine {
namespace {

// Line readers keep a vertical tab or form feed at the ends; the data readers trim them too.
TEST(AsciiText, TheTwoBlankSetsTrimDifferently) {
    struct Case {
        std::string_view text;
        std::string_view lineTrimmed;
        std::string_view whiteTrimmed;
    };
    const Case cases[] = {
        {" \t\r\nid\n", "id", "id"},
        {"\vid\f", "\vid\f", "id"},
        {" a b ", "a b", "a b"},
        {"\n\v\n", "\v", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsciiText::Trim(c.text), c.lineTrimmed);
        EXPECT_EQ(AsciiText::Trim(c.text, AsciiText::whiteSpace), c.whiteTrimmed);
    }
}

TEST(AsciiText, OnlyAsciiLettersChangeCase) {
    EXPECT_EQ(AsciiText::ToLower("HeatCapacitor-ÉTÉ 42@Z"), "heatcapacitor-ÉtÉ 42@z");
    EXPECT_TRUE(AsciiText::EqualsIgnoreCase("Phalanx", "pHALANX"));
    EXPECT_FALSE(AsciiText::EqualsIgnoreCase("Phalanx", "Phalan"));
    EXPECT_FALSE(AsciiText::EqualsIgnoreCase("[", "{"));  // 0x5B and 0x7B differ by 32 yet are no letters
}

}  // namespace
}  // namespace Velmora::Engine
