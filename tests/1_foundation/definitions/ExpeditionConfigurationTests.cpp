/*
 * Checks two rules of ExpeditionConfiguration: how the best and worst stat combine into an
 * outcome, and what a skill costs at each level. The outcome test uses the default record, the
 * cost test a short list read from JSON.
 */
#include "1_foundation/definitions/ExpeditionConfiguration.h"

#include "TuningTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

TEST(ExpeditionConfigurationTest, StatOutcomeRatesWorstThenBestWithStrictThresholds) {
    const ExpeditionConfiguration config;
    struct Case {
        float best;
        float worst;
        ExpeditionStatOutcome expected;
    };
    // The value 0.573 probes the strict comparison: as best with a worst of 0.3 it still gives
    // Bad, where 0.9 gives Medium. As both values it gives Medium, where a worst of 0.6 gives
    // Great.
    const Case cases[] = {
        {0.9f, 0.6f, ExpeditionStatOutcome::Great},  {0.9f, 0.4f, ExpeditionStatOutcome::Medium},
        {0.9f, 0.3f, ExpeditionStatOutcome::Medium}, {0.5f, 0.3f, ExpeditionStatOutcome::Bad},
        {0.573f, 0.3f, ExpeditionStatOutcome::Bad},  {0.573f, 0.573f, ExpeditionStatOutcome::Medium},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config.GetExpeditionStatOutcome(c.best, c.worst), c.expected) << c.best << ", " << c.worst;
    }
}

TEST(ExpeditionConfigurationTest, SkillCostOutsideTheListIsUnaffordable) {
    const auto config =
        RecordFromJson<ExpeditionConfiguration>(R"({"skillBuyingCostByLevel": [20, 35, 55]})");
    LogCapture log;
    EXPECT_EQ(config.GetExpeditionSkillBuyingCost(0), 20);
    EXPECT_EQ(config.GetExpeditionSkillBuyingCost(2), 55);
    EXPECT_THAT(log.asserts, ::testing::IsEmpty());
    // Levels index the list from 0, so three costs cover levels 0 to 2. Outside them the result is
    // a prohibitive price plus a report, not a read past the list.
    EXPECT_EQ(config.GetExpeditionSkillBuyingCost(-1), 100000);
    EXPECT_EQ(config.GetExpeditionSkillBuyingCost(3), 100000);
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("level has a bad value: -1", "level has a bad value: 3"));
}

}  // namespace
}  // namespace Velmora
