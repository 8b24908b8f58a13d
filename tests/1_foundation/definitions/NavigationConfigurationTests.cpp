/*
 * Pins down the default values and small rules of the navigation and chapter settings: when a map
 * seed is fixed, which propagation delay applies, which chapter numbers have a key and when the
 * forge distance is rejected. Records are either default-built or read from short JSON snippets
 * holding just the fields a test needs.
 */
#include "1_foundation/definitions/NavigationConfiguration.h"

#include "TuningTestSupport.h"

#include "1_foundation/definitions/ChaptersConfiguration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Navigation::NavigationAlertLevel;
using TestSupport::LogCapture;

// Zero counts as a real seed, so a default record always yields the same map seed; -1 is the value
// that switches the fixed seed off.
TEST(NavigationConfigurationTest, NewRecordHasAFixedSeedUntilContentSetsMinusOne) {
    NavigationConfiguration config;
    EXPECT_EQ(config.fixedMapSeed, 0);
    EXPECT_TRUE(config.HasFixedMapSeed());
    config = TestSupport::RecordFromJson<NavigationConfiguration>(R"({"fixedMapSeed": -1})");
    EXPECT_FALSE(config.HasFixedMapSeed());
    EXPECT_FLOAT_EQ(config.AverageSystemCountByPath(), 3.5f);
}

TEST(NavigationConfigurationTest, OnlySuspiciousSystemsUseTheirOwnPropagationDelay) {
    const auto config = TestSupport::RecordFromJson<NavigationConfiguration>(
        R"({"suspiciousPropagationDelay": 2, "defaultPropagationDelay": 5})");
    EXPECT_EQ(config.GetPropagationDelayFor(NavigationAlertLevel::Suspicious), 2);
    EXPECT_EQ(config.GetPropagationDelayFor(NavigationAlertLevel::Hostile), 5);
    EXPECT_EQ(config.GetPropagationDelayFor(NavigationAlertLevel::Neutral), 5);
    EXPECT_EQ(config.GetPropagationDelayFor(NavigationAlertLevel::Allied), 5);
}

TEST(ChaptersConfigurationTest, ChapterKeysOneToSixElseEmpty) {
    const ChaptersConfiguration chapters;
    EXPECT_EQ(chapters.GetChapterKey(1), "velx.chapter.one");
    EXPECT_EQ(chapters.GetChapterKey(6), "velx.chapter.six");
    LogCapture log;
    // 0 and 7 lie just outside the valid range on either side. Both give an empty key and one
    // assert each, reported in call order.
    EXPECT_EQ(chapters.GetChapterKey(0), "");
    EXPECT_EQ(chapters.GetChapterKey(7), "");
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("This chapter doesn't exist 0", "This chapter doesn't exist 7"));
}

// The class defaults put the forge at least 3 systems in while paths may hold only 3: the load
// reports it instead of letting a map clamp its forge.
TEST(NavigationConfigurationValidation, ForgeMustFitInsideEveryPath) {
    const NavigationConfiguration defaults;
    // Validate returns one message per problem, so an empty list means the values fit. ElementsAre
    // with a single matcher also rejects extra messages.
    EXPECT_THAT(defaults.Validate(3, 2, 2),
                ::testing::ElementsAre(::testing::HasSubstr("forge's minimum distance")));
    EXPECT_TRUE(defaults.Validate(2, 2, 3).empty());
    EXPECT_EQ(defaults.Validate(2, 3, 2).size(), 1u);
}

}  // namespace
}  // namespace Velmora
