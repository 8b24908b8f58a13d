/*
 * Checks when EventsConfiguration allows a bad event and when the next eligible event should be
 * Invisibility. The first test passes the counters directly; the second lets them come from the
 * registered run, which a FakeCurrentRun provides for as long as it lives.
 */
#include "1_foundation/definitions/EventsConfiguration.h"

#include "FakeCurrentRun.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmora {
namespace {

TEST(EventsConfigurationTest, BadEventNeedsBothCountersAtTheirLimits) {
    const EventsConfiguration config;
    struct Case {
        int events;
        int anomalies;
        bool allowed;
    };
    // Both limits are inclusive: 5 events with 3 anomalies is just enough, while one less of
    // either, as in 5 and 2 or 4 and 3, refuses.
    const Case cases[] = {{5, 3, true}, {9, 7, true}, {5, 2, false}, {4, 3, false}, {0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(config.PlayerCanHaveBadEvent(c.events, c.anomalies), c.allowed)
            << c.events << ", " << c.anomalies;
    }
}

TEST(EventsConfigurationTest, RunCountersDecideBadEventsAndInvisibility) {
    const EventsConfiguration config;
    // No run is registered yet, so both questions must answer false without needing one.
    EXPECT_FALSE(config.PlayerCanHaveBadEvent());
    EXPECT_FALSE(EventsConfiguration::NextElligibleEventShouldBeInvisibility());

    auto run = std::make_unique<TestSupport::FakeCurrentRun>();
    run->eventsSinceNegative = 5;
    run->anomaliesSinceNegative = 3;
    EXPECT_TRUE(config.PlayerCanHaveBadEvent());
    run->anomaliesSinceNegative = 2;
    EXPECT_FALSE(config.PlayerCanHaveBadEvent());

    EXPECT_FALSE(EventsConfiguration::NextElligibleEventShouldBeInvisibility());  // no Invisibility system
    run->hasInvisibility = true;
    EXPECT_TRUE(EventsConfiguration::NextElligibleEventShouldBeInvisibility());
    // The answer was true with this counter at its default of 0; a single eligible event still to
    // come is enough to hold Invisibility back.
    run->eligibleBeforeInvisibility = 1;
    EXPECT_FALSE(EventsConfiguration::NextElligibleEventShouldBeInvisibility());
}

}  // namespace
}  // namespace Velmora
