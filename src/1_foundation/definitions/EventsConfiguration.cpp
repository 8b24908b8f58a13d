/*
 * Judges from the run's counters whether a negative event may come and whether the next eligible
 * event must be an invisibility one. The check without arguments takes both counts from the
 * current run and hands them to the one with arguments, which holds the limits.
 */
#include "1_foundation/definitions/EventsConfiguration.h"

#include "1_foundation/definitions/CurrentRun.h"

namespace Velmora {

bool EventsConfiguration::PlayerCanHaveBadEvent(int _eventCountSinceLastNegativeEvent,
                                                int _anomalyEventCountSinceLastNegativeEvent) const {
    // With the default limits of 5 and 3, counts of 5 and 2 still give false.
    return _eventCountSinceLastNegativeEvent >= maxEventForOneNegative &&
           _anomalyEventCountSinceLastNegativeEvent >= maxAnomalyEventForOneNegative;
}

bool EventsConfiguration::PlayerCanHaveBadEvent() const {
    const ICurrentRun* run = CurrentRun::Get();
    if (run == nullptr) return false;
    return PlayerCanHaveBadEvent(run->EventCountSinceLastNegativeEvent(),
                                 run->AnomalyEventCountSinceLastNegativeEvent());
}

bool EventsConfiguration::NextElligibleEventShouldBeInvisibility() {
    const ICurrentRun* run = CurrentRun::Get();
    if (run == nullptr) return false;
    return run->ElligibleEventBeforeInvisibility() < 1 &&
           run->PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::Invisibility);
}

}  // namespace Velmora
