/*
 * Checks the default officer tuning and the recycling lookups that take a tier index. Those
 * lookups never fail on a bad index: they fall back to the nearest entry, or to an empty value
 * when the list has none, and raise an assert that the tests read through LogCapture.
 */
#include "1_foundation/definitions/OfficerConfiguration.h"

#include "TuningTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

TEST(OfficerConfigurationTest, NewRecordFavoursTheSquadronsRoom) {
    const OfficerConfiguration config;
    // The weights add up to 100, with the largest, 36, on the squadrons room.
    EXPECT_THAT(config.AbilityPickWeightByRoom(), ::testing::ElementsAre(27.0f, 36.0f, 27.0f, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ(config.SupportSquadronFiringSpeedFactor(), 1.15f);
    EXPECT_FLOAT_EQ(config.SupportSquadronSpeedFactor(), 1.25f);
}

TEST(OfficerConfigurationTest, RecyclingLookupsClampTheTierIndexAndReport) {
    const auto config = RecordFromJson<OfficerConfiguration>(
        R"({"recylerCountPerTier": [1, 2, 3], "recylerLifePerTier": [10, 20],
            "recycledSquadronId": ["drone-a", "drone-b", "drone-c"]})");
    struct Case {
        int tier;
        int count;
        const char* message;
    };
    // The message names the index actually used, not the one asked for: with three entries, 5 is
    // reported as 2 and -1 as 0. A null message means that nothing may be reported.
    const Case cases[] = {
        {0, 1, nullptr},
        {2, 3, nullptr},
        {5, 3, "GetRecycledCount got invalid tier value 2"},
        {-1, 1, "GetRecycledCount got invalid tier value 0"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(config.GetRecycledCount(c.tier), c.count) << c.tier;
        if (c.message == nullptr)
            EXPECT_THAT(log.TakeAsserts(), ::testing::IsEmpty()) << c.tier;
        else
            EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre(c.message)) << c.tier;
    }

    // Each list is clamped on its own length.
    LogCapture log;
    EXPECT_EQ(config.GetRecycledSquadronId(2), "drone-c");
    EXPECT_THAT(log.asserts, ::testing::IsEmpty());
    // Index 2 is valid for the three squadron ids but not for the two life values, so the last
    // one, 20, is returned and index 1 reported.
    EXPECT_EQ(config.GetRecycledLife(2), 20);
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("GetRecycledLife got invalid tier value 1"));
}

// Emptiness is checked before the index, as there is no entry to clamp to. Whether the index is 0,
// 3 or -2, the message is about the empty list and not about the tier.
TEST(OfficerConfigurationTest, EmptyRecyclingListsReportAndGiveEmptyValues) {
    const OfficerConfiguration config;
    LogCapture log;
    EXPECT_EQ(config.GetRecycledLife(0), 0);
    EXPECT_EQ(config.GetRecycledCount(3), 0);
    EXPECT_EQ(config.GetRecycledSquadronId(-2), "");
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("GetRecycledLife is empty and should not",
                                                          "GetRecycledCount is empty and should not",
                                                          "GetRecycledSquadronId is empty and should not"));
}

}  // namespace
}  // namespace Velmora
