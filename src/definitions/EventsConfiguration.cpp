/*
 * Decides whether enough events have passed since the last negative one.
 */
#include "definitions/EventsConfiguration.h"

namespace Velmora {

bool EventsConfiguration::PlayerCanHaveBadEvent(int _eventCountSinceLastNegativeEvent,
                                                int _anomalyEventCountSinceLastNegativeEvent) const {
    // Both limits must be reached: with limits 3 and 2, counts 3 and 1 give false.
    return _eventCountSinceLastNegativeEvent >= maxEventForOneNegative &&
           _anomalyEventCountSinceLastNegativeEvent >= maxAnomalyEventForOneNegative;
}

}  // namespace Velmora
