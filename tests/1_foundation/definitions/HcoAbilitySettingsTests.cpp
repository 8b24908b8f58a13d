/*
 * Checks the lookups that turn a tier or an ability into a tuning value or a sprite path. Settings
 * come either from their defaults or from a small JSON record, and a log capture collects the
 * asserts raised by bad lookups. Such lookups never stop the caller: they report the problem and
 * return a fallback, which is the nearest entry, zero or an empty path. The message texts are
 * compared whole, so rewording one means changing the expectation here too.
 */
#include "1_foundation/definitions/HcoAbilitySettings.h"

#include "TuningTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Fight::HcoAbilityName;
using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

TEST(HcoAbilitySettingsTest, PerTierListsUseTheLastEntryBeyondTheirEnd) {
    // Default settings already hold four parasite delays, while the lists in the next test start
    // empty.
    const HcoAbilitySettings settings;
    struct Case {
        int tier;
        float value;
        const char* message;
    };
    // Tiers count from 1, so tier 4 reads index 3, the last of the four values. Tier 5 looks for
    // index 4, reports it and falls back to that last value, 2.5. Tier 0 has no index at all and
    // falls back to the first value, 4.0, under a different message.
    const Case cases[] = {
        {1, 4.0f, nullptr},
        {4, 2.5f, nullptr},
        {5, 2.5f, "parasiteDelaysByMark has not enough values, looking for index 4, only 4 values"},
        {9, 2.5f, "parasiteDelaysByMark has not enough values, looking for index 8, only 4 values"},
        {0, 4.0f, "parasiteDelaysByMark has no value for tier 0"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the message of one tier from being counted against the
        // next.
        LogCapture log;
        EXPECT_FLOAT_EQ(settings.GetParasiteDelayForTier(c.tier), c.value) << c.tier;
        if (c.message == nullptr)
            EXPECT_THAT(log.asserts, ::testing::IsEmpty());
        else
            EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre(c.message));
    }
}

TEST(HcoAbilitySettingsTest, EmptyPerTierListsReportTheirNameAndGiveZero) {
    const HcoAbilitySettings settings;
    LogCapture log;
    EXPECT_EQ(settings.GetRamDamagesForTier(1), 0.0f);
    // Asking again reports again, so the message is expected twice. Tier 3 gets the message for an
    // empty list, not the one for a list that is too short.
    EXPECT_EQ(settings.GetRamDamagesForTier(3), 0.0f);
    EXPECT_EQ(settings.GetAuraDamagesForTier(1), 0.0f);
    EXPECT_EQ(settings.GetShieldGeneratorDelayForTier(1), 0.0f);
    EXPECT_EQ(settings.GetBombardierDamagesForTier(1), 0.0f);
    EXPECT_EQ(settings.GetZavozadBossChargeUpDelayForTier(1), 0.0f);
    EXPECT_EQ(settings.GetZavozadBossChargeUpPercentByTier(1), 0.0f);
    EXPECT_EQ(settings.GetZavozadBossChargeUpStunDurationForTier(1), 0.0f);
    // The asserts must come in the order of the calls above. The names in them aren't all spelled
    // like the JSON keys: some begin with a capital, as in RamDamagePerMark for ramDamagePerMark,
    // which matters when searching for one.
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("RamDamagePerMark is empty and should not",
                                       "RamDamagePerMark is empty and should not",
                                       "DamageAuraDpsByMark is empty and should not",
                                       "ShieldGeneratorDelayByMark is empty and should not",
                                       "BombardierDamagePerMark is empty and should not",
                                       "zavozadBossChargeUpDelayByMark is empty and should not",
                                       "zavozadBossChargeUpPercentByMark is empty and should not",
                                       "zavozadBossChargeUpStunDurationByMark is empty and should not"));
}

TEST(HcoAbilitySettingsTest, EachLookupReadsItsOwnList) {
    // Every list holds a different number, so a lookup wired to the wrong list returns a value
    // that gives it away.
    const auto settings = RecordFromJson<HcoAbilitySettings>(
        R"({"zavozadBossChargeUpDelayByMark": [1], "zavozadBossChargeUpPercentByMark": [2],
            "zavozadBossChargeUpStunDurationByMark": [3], "damageAuraDpsByMark": [4],
            "shieldGeneratorDelayByMark": [5], "ramDamagePerMark": [6], "bombardierDamagePerMark": [7]})");
    EXPECT_EQ(settings.GetZavozadBossChargeUpDelayForTier(1), 1.0f);
    EXPECT_EQ(settings.GetZavozadBossChargeUpPercentByTier(1), 2.0f);
    EXPECT_EQ(settings.GetZavozadBossChargeUpStunDurationForTier(1), 3.0f);
    EXPECT_EQ(settings.GetAuraDamagesForTier(1), 4.0f);
    EXPECT_EQ(settings.GetShieldGeneratorDelayForTier(1), 5.0f);
    EXPECT_EQ(settings.GetRamDamagesForTier(1), 6.0f);
    EXPECT_EQ(settings.GetBombardierDamagesForTier(1), 7.0f);
}

TEST(HcoAbilitySettingsTest, IconsByAbilityWithRecyclingShowingTheRecyclerOfficer) {
    const auto settings = RecordFromJson<HcoAbilitySettings>(
        R"({"stealthIcon": "sprites/abilities/stealth", "squadronAbilityStasisIcon": "sprites/abilities/stasis",
            "basicTechIcon": "sprites/abilities/basic-tech", "vanguardIcon": "sprites/abilities/vanguard",
            "zavozadBossChargeUpIcon": "sprites/abilities/charge-up"})");
    // Differs from each icon path in the record, so getting it back proves that Recycling returns
    // the officer's sprite passed in and that the other abilities ignore it.
    const std::string recycler = "sprites/officers/recycler";
    EXPECT_EQ(settings.GetSpriteForAbility(HcoAbilityName::Stealth, recycler), "sprites/abilities/stealth");
    EXPECT_EQ(settings.GetSpriteForAbility(HcoAbilityName::Stasis, recycler), "sprites/abilities/stasis");
    EXPECT_EQ(settings.GetSpriteForAbility(HcoAbilityName::Vanguard, recycler), "sprites/abilities/vanguard");
    EXPECT_EQ(settings.GetSpriteForAbility(HcoAbilityName::ZavozadBossChargeUp, recycler),
              "sprites/abilities/charge-up");
    EXPECT_EQ(settings.GetSpriteForAbility(HcoAbilityName::Recycling, recycler), recycler);

    LogCapture log;
    // The cast makes an ability value with no sprite assigned. The result is an empty path plus an
    // assert carrying the number.
    EXPECT_EQ(settings.GetSpriteForAbility(HcoAbilityName(31), recycler), "");
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("Unimplemented sprite for ability 31"));
}

}  // namespace
}  // namespace Velmora
