/*
 * These tests turn small JSON texts into colour and icon records and compare what the lookups hand
 * back: a palette entry, a colour derived from one, a faction's entry, or a colour found by its
 * name. The palette text is shared, but each test builds its own record from it, so they can run
 * in any order. The name lookup is also watched through a log capture, because an unusable faction
 * name must both fall back and be reported.
 */
#include "1_foundation/definitions/ColorsConfiguration.h"

#include "TuningTestSupport.h"

#include "1_foundation/definitions/IconsConfiguration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Engine::Color;
using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

// The values are picked so that each rule shows. Faction 0 is listed twice with different colours,
// which tells the last entry from the first, and the primary colour has an alpha of 0.8, which
// tells halving from setting it to 0.5.
constexpr const char* palette = R"({
    "defaultNeutral": {"r": 0.8, "g": 0.8, "b": 0.8, "a": 1},
    "defaultPositive": {"r": 0.2, "g": 0.8, "b": 0.4, "a": 1},
    "defaultDanger": {"r": 0.9, "g": 0.3, "b": 0.3, "a": 1},
    "primaryColor": {"r": 0.25, "g": 0.7, "b": 0.9, "a": 0.8},
    "hostileAlert": {"r": 1, "g": 0, "b": 0, "a": 1},
    "factionsColor": [
        {"Name": 3, "Color": {"r": 0.9, "g": 0.4, "b": 0.4, "a": 1}},
        {"Name": 0, "Color": {"r": 0.1, "g": 0.1, "b": 0.1, "a": 1}},
        {"Name": 0, "Color": {"r": 0.9, "g": 0.85, "b": 0.6, "a": 1}}
    ]})";

TEST(ColorsConfigurationTest, NewRecordStartsTransparentExceptTheOpaqueDialogBox) {
    const ColorsConfiguration colors;
    EXPECT_EQ(colors.DefaultNeutral(), (Color{0, 0, 0, 0}));
    EXPECT_EQ(colors.DialogBoxOpaqueBackground(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(colors.DefaultBlack(), (Color{0, 0, 0, 1}));
}

// Name 0 is church and 3 is pirate. Church has two entries and gives the second, 0.9/0.85/0.6;
// phalanx has none and gives white.
TEST(ColorsConfigurationTest, FactionColourIsTheLastMatchingEntryOrWhite) {
    const auto colors = RecordFromJson<ColorsConfiguration>(palette);
    EXPECT_EQ(colors.GetColorForFaction(FactionName::church), (Color{0.9f, 0.85f, 0.6f, 1}));
    EXPECT_EQ(colors.GetColorForFaction(FactionName::pirate), (Color{0.9f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(colors.GetColorForFaction(FactionName::phalanx), (Color{1, 1, 1, 1}));
}

TEST(ColorsConfigurationTest, DerivedColours) {
    const auto colors = RecordFromJson<ColorsConfiguration>(palette);
    EXPECT_EQ(colors.DefaultNegative(), colors.DefaultDanger());
    EXPECT_EQ(colors.DefaultNeutralBg(), (Color{0.8f, 0.8f, 0.8f, 0.5f}));
    // Darkening halves the three channels and leaves alpha alone: 0.2/0.8/0.4 becomes 0.1/0.4/0.2,
    // still opaque.
    EXPECT_EQ(colors.DefaultPositiveDark(), (Color{0.1f, 0.4f, 0.2f, 1}));
    // Here only alpha is halved, from 0.8 to 0.4, and the channels stay as they were.
    EXPECT_EQ(colors.PrimaryColorHalf(), (Color{0.25f, 0.7f, 0.9f, 0.4f}));
}

TEST(ColorsConfigurationTest, ByNameFindsPropertiesAndFactionColoursElsePrimary) {
    const auto colors = RecordFromJson<ColorsConfiguration>(palette);
    const Color primary = colors.PrimaryColor();
    struct Case {
        const char* name;
        Color expected;
    };
    // A name that finds nothing gives the primary colour, while a known faction without an entry,
    // such as zavozad, gives white. The two fallbacks must stay distinct.
    const Case cases[] = {
        {"DefaultNegative", colors.DefaultDanger()},
        {"HostileAlert", Color{1, 0, 0, 1}},
        {"DefaultNegativeDark", colors.DefaultNegativeDark()},
        {"DefaultBlack", Color{0, 0, 0, 1}},
        {"#FactionColorpirate", Color{0.9f, 0.4f, 0.4f, 1}},
        {"#FactionColorzavozad", Color{1, 1, 1, 1}},
        {"", primary},
        {"hostileAlert", primary},  // field names are not property names
        {"NoSuchColour", primary},
        {"FactionColors", primary},
    };
    // The capture has to exist before the lookups, since the check after the loop demands that
    // none of these names raised an assert, not even the unknown ones.
    LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(colors.GetByName(c.name), c.expected) << c.name;
    EXPECT_THAT(log.asserts, ::testing::IsEmpty());

    // Faction names are matched by case: "pirate" was found above, "Pirate" is not, and it alone
    // is reported.
    EXPECT_EQ(colors.GetByName("#FactionColorPirate"), primary);
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("Unable to recover faction from string :Pirate extracted "
                                       "from color named: #FactionColorPirate"));
}

// Icons follow the same last-entry rule as faction colours, but a faction without one gives an
// empty text.
TEST(IconsConfigurationTest, FactionIconIsTheLastMatchingEntryOrNone) {
    const auto icons = RecordFromJson<IconsConfiguration>(R"({"factionIcons": [
        {"FactionName": 4, "Icon": "sprites/factions/scrapper-old"},
        {"FactionName": 4, "Icon": "sprites/factions/scrapper"}]})");
    EXPECT_EQ(icons.GetIconForFaction(FactionName::scrapper), "sprites/factions/scrapper");
    EXPECT_EQ(icons.GetIconForFaction(FactionName::empire), "");
}

}  // namespace
}  // namespace Velmora
