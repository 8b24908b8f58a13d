/*
 * Checks on a default configuration that a bad event is allowed only once both counters reach
 * their limits.
 */
#include "definitions/EventsConfiguration.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(EventsConfigurationTest, BadEventNeedsBothCountersAtTheirLimits) {
    const EventsConfiguration config;
    struct Case {
        int events;
        int anomalies;
        bool allowed;
    };
    // 5 and 3 are the lowest allowed pair; (5, 2) and (4, 3) each miss one limit by one.
    const Case cases[] = {{5, 3, true}, {9, 7, true}, {5, 2, false}, {4, 3, false}, {0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(config.PlayerCanHaveBadEvent(c.events, c.anomalies), c.allowed)
            << c.events << ", " << c.anomalies;
    }
}

}  // namespace
}  // namespace Velmora
