/*
 * Applies one outcome to the analytics helper and checks the payload it builds, then that Reset
 * empties the payload again.
 */
#include "platform/AnalyticsHelper.h"

#include "definitions/OutcomeResult.h"

#include <gtest/gtest.h>

namespace Velmora::Platform {
namespace {

using Outcomes::OutcomeItemType;

TEST(AnalyticsHelper, AnAppliedOutcomeFillsThePayloadEvenWithItemsWithoutWorth) {
    AnalyticsHelper::Reset();
    Outcomes::OutcomeResult result(Outcomes::OutcomeContext::FightVictory, "reward-fight-small");
    result.Add(OutcomeItemType::Scrap, 12);
    result.Add(OutcomeItemType::InhibitedFight, 2);
    result.Add(OutcomeItemType::Quest, 1, "quest-event");
    AnalyticsHelper::OutcomeResult(result);

    const Engine::Json& outcome = AnalyticsHelper::Payload().at("outcome");
    // The context is written as its number, while the item types further down are written by name.
    EXPECT_EQ(outcome.at("context"), 5);
    EXPECT_EQ(outcome.at("ids"), "reward-fight-small");
    EXPECT_EQ(outcome.at("scrap"), 12);
    EXPECT_EQ(outcome.at("scrapValue"), 12);
    // Three Add calls give three items in the order they were added, so index 1 is the
    // InhibitedFight entry.
    ASSERT_EQ(outcome.at("items").size(), 3u);
    EXPECT_EQ(outcome.at("items")[1].at("type"), "InhibitedFight");
    AnalyticsHelper::Reset();
    EXPECT_TRUE(AnalyticsHelper::Payload().empty());
}

}  // namespace
}  // namespace Velmora::Platform
