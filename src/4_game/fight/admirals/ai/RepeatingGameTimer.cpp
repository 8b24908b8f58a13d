/*
 * Counts down scaled game time and reports how many intervals have elapsed, leaving the calls
 * themselves to the caller.
 */
#include "4_game/fight/admirals/ai/RepeatingGameTimer.h"

#include <cmath>

namespace Velmora::Fight::AI {

bool RepeatingGameTimer::Start(float _interval) {
    // The negated comparison also refuses NaN, which a plain check for zero or less would let
    // through.
    if (!(_interval > 0.0f) || !std::isfinite(_interval)) {
        running = false;
        return false;
    }
    interval = _interval;
    untilNext = _interval;
    running = true;
    return true;
}

int RepeatingGameTimer::Advance(float _scaledDelta) {
    if (!running || !(_scaledDelta > 0.0f)) return 0;
    int due = 0;
    untilNext -= _scaledDelta;
    while (untilNext <= 0.0f) {
        ++due;
        // Adding the interval instead of resetting keeps the overshoot: with interval 2, 0.5 left
        // and a delta of 5, three calls are due and 1.5 remains.
        untilNext += interval;
    }
    return due;
}

}  // namespace Velmora::Fight::AI
