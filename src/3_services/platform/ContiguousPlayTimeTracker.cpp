/*
 * Keeps one UTC moment, moved to now on waking and on each return from a pause, and reports the
 * time elapsed since.
 */
#include "3_services/platform/ContiguousPlayTimeTracker.h"

namespace Velmora::Platform {

void ContiguousPlayTimeTracker::ResetContiguousPlayTime() {
    start = Engine::DateTime::UtcNow();
}

Engine::DateTime::Ticks ContiguousPlayTimeTracker::GetTimeSpanSinceGameStartOrLastUnpause() const {
    return Engine::DateTime::UtcNow() - start;
}

void ContiguousPlayTimeTracker::Awake() {
    ResetContiguousPlayTime();
}

void ContiguousPlayTimeTracker::OnApplicationPause(bool paused) {
    // Pausing leaves the start alone, so a query during the pause still counts from before it.
    if (!paused) ResetContiguousPlayTime();
}

}  // namespace Velmora::Platform
