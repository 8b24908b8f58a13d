#include <gtest/gtest.h>

#include "1_foundation/engine/TextCulture.h"

#include <string>

namespace Velmora::Engine {
namespace {

TEST(TextCulture, UpperCasesEveryGameLanguage) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"straße", "STRASSE"},             // DE: one letter becomes two
        {"ёлка", "ЁЛКА"},                  // RU
        {"élève à côté", "ÉLÈVE À CÔTÉ"},  // FR keeps its accents
        {"niño", "NIÑO"},                  // ES
        {"ﬁnal ﬂag", "FINAL FLAG"},        // ligatures open up
        {"istanbul", "ISTANBUL"},          // no Turkish dotted capital for the game's languages
        {"日本語とカナ", "日本語とカナ"},  // JA and ZH have no case
        {"Ready 3x!", "READY 3X!"},
        {"", ""},
        {std::string("a\xFF") + "b", std::string("A\xFF") + "B"},  // a stray byte is kept
    };
    for (const auto& c : cases) EXPECT_EQ(TextCulture::ToUpper(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace Velmora::Engine
