/*
 * Checks the table of facts and texts attached to each ability name: delay, visible timer, scaling
 * with the tier, add-on, name and description. Most tests walk the numeric values 0 to 30 or call
 * the lookups directly, with the ground supplying the tuning they read. Problems show up as log
 * messages, so a LogCapture states which are allowed and which must come. The translation state is
 * shared between tests and is therefore reset around each one.
 */
#include "AbilityGround.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

#include "1_foundation/tools/i18n.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace Velmora::Fight {
namespace {

using TestSupport::AbilityGround;
using N = HcoAbilityName;

// A language chosen by one test would change the texts the next one compares, so the translations
// are reset both before and after.
class HcoAbilityNames : public ::testing::Test {
protected:
    void SetUp() override { Tools::Internationalization::i18n::Reset(); }
    void TearDown() override { Tools::Internationalization::i18n::Reset(); }
};

TEST_F(HcoAbilityNames, TimersDelaysTiersAndAddOnAgreeWithTheTable) {
    Velmora::TestSupport::LogCapture log;
    log.Allow("Missing delay for OR unknow ability");
    // Each list that is read by mark gets one entry, enough for the mark 1 used in the loop.
    AbilityGround ground(4, 4, R"({"shieldGeneratorDelayByMark": [9], "parasiteDelaysByMark": [4],
                                   "zavozadBossChargeUpDelayByMark": [12]})");
    // Held as numeric values, so a change in the order of the enumeration must be followed here.
    const std::set<int> scaled = {1, 3, 11, 12, 15, 18, 22, 27, 28};
    int timed = 0;
    for (int value = 0; value < 31; ++value) {
        const auto name = static_cast<N>(value);
        // The returned delay is ignored; what matters is whether asking for it raises an assert.
        HcoAbilityNameExtensions::Delay(name, 1);
        // Taking the asserts also empties them, so each turn judges its own name and not the ones
        // before it.
        const bool hasDelay = log.TakeAsserts().empty();
        // Ties two separate lookups together: a name that shows a timer must have a delay, and one
        // that has a delay must show its timer.
        EXPECT_EQ(HcoAbilityNameExtensions::HasVisibleTimer(name), hasDelay) << value;
        EXPECT_EQ(HcoAbilityNameExtensions::IsScalingWithTier(name), scaled.contains(value)) << value;
        EXPECT_EQ(HcoAbilityNameExtensions::IsFromBrenvaleAddon(name), value >= 26) << value;
        timed += hasDelay ? 1 : 0;
    }
    EXPECT_EQ(timed, 16);
    // Announced before the call that causes it. The list holds a single entry, so mark 3 is past
    // its end and gets the 9 meant for mark 1.
    log.Expect("has not enough values");
    EXPECT_FLOAT_EQ(HcoAbilityNameExtensions::Delay(N::ShieldGenerator, 3),
                    9.0f);  // clamped to the last entry
}

// 31 is the first value past the last name. The lookups must log it and answer false instead of
// failing.
TEST_F(HcoAbilityNames, AnUnknownValueIsReportedAndGivesTheNeutralAnswer) {
    Velmora::TestSupport::LogCapture log;
    log.Expect("Missing isTimed for OR unknow ability: 31");
    log.Expect("ScaleWithTier called with unimplemented value: 31");
    log.Expect("GetTranslatedDescription called with unimplemented value: 31");
    log.Allow("MT:").Allow("velx.hco.ability.Unknown");
    AbilityGround ground(4, 4);
    const auto unknown = static_cast<N>(31);
    EXPECT_FALSE(HcoAbilityNameExtensions::HasVisibleTimer(unknown));
    EXPECT_FALSE(HcoAbilityNameExtensions::IsScalingWithTier(unknown));
    // Only the log message is checked here, not the text that comes back. A null definition is
    // accepted.
    HcoAbilityNameExtensions::GetI18nDescription(unknown, nullptr, "");
}

// The tier comes from the definition: tier 3 gives "Charge III", while no definition gives the
// bare name. The name of Mago stays bare even with the tier 3 fighter, since it does not scale.
TEST_F(HcoAbilityNames, NamesCarryTheTierOnlyForAbilitiesThatScale) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(4, 4);
    const auto fighter = ground.Define("fighter-t3", SquadronType::fighter, 3);
    EXPECT_EQ(HcoAbilityNameExtensions::GetI18nName(N::Bull, fighter.get()), "Charge III");
    EXPECT_EQ(HcoAbilityNameExtensions::GetI18nName(N::Bull, nullptr), "Charge");
    EXPECT_EQ(HcoAbilityNameExtensions::GetI18nName(N::Mago, fighter.get()), "Space bender");
}

TEST_F(HcoAbilityNames, DescriptionsFillInTheTuningWithTheirRounding) {
    Velmora::TestSupport::LogCapture log;
    // Speed factors are turned into changes: 0.5 reads as -50%, 0.75 as -25%, and the charge from
    // 1 to 2.5 as 0% to 150%. The charge damage is picked by tier, so tier 3 reads the third
    // entry, 20.25, shown with one decimal as 20.2 because a tie goes to the even digit.
    AbilityGround ground(
        4, 4, R"({"stasisSpeedFactor": 0.5, "statisFireRateFactor": 0.75, "stasisEffectDuration": 4,
        "stealthSneakDamage": 15, "stealthSneakHeatFactor": 1.5, "squadronAbilityStealthDelay": 6,
        "bullInitSpeedFactor": 1, "bullMaxSpeedFactor": 2.5, "fighterBullDamages": [10, 15, 20.25]})");
    const auto fighter = ground.Define("fighter-t3", SquadronType::fighter, 3);
    struct Case {
        N name;
        const SquadronDefinition* definition;
        // Goes between the ability's name and the closing ".description" of the text key, which
        // lets one ability have several descriptions.
        std::string_view suffix;
        std::string expected;
    };
    const Case cases[] = {
        {N::Stasis, nullptr, "", "Its hits slow the target: -50% speed and -25% fire rate for 4 s."},
        {N::Stasis, nullptr, ".effect", "Slowed: -50% speed and -25% fire rate for 4 s."},
        // 15 x 1.5 = 22.5 rounds to the even 22.
        {N::Stealth, nullptr, "",
         "After 6 s out of combat and unhurt, the squadron turns invisible until it fires or is hit. Its "
         "first melee "
         "strike from hiding deals 15 damage (22 heat to a battleship)."},
        {N::Bull, fighter.get(), "",
         "Speeds up in a straight line, from 0% to 150% extra speed, and strikes the next cell when it "
         "stops, for up "
         "to 20.2 damage."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HcoAbilityNameExtensions::GetI18nDescription(c.name, c.definition, c.suffix), c.expected);
    }
}

TEST_F(HcoAbilityNames, EveryAbilityHasANameAndADescriptionInEveryShippedLanguage) {
    Velmora::TestSupport::LogCapture log;
    AbilityGround ground(4, 4);
    using Tools::Internationalization::i18n;
    for (const char* language : {"EN", "FR"}) {
        // The setting outlasts the loop; the fixture's TearDown puts it back.
        i18n::SetLang(language);
        for (int value = 0; value < 31; ++value) {
            const std::string base =
                "velx.hco.ability." + std::string(HcoAbilityNameExtensions::Name(static_cast<N>(value)));
            EXPECT_TRUE(i18n::HasT(base + ".name")) << language << " " << base;
            EXPECT_TRUE(i18n::HasT(base + ".description")) << language << " " << base;
        }
        // The loop builds keys without a suffix, so the one text that has a suffix is looked up
        // separately.
        EXPECT_TRUE(i18n::HasT("velx.hco.ability.Stasis.effect.description")) << language;
    }
}

}  // namespace
}  // namespace Velmora::Fight
