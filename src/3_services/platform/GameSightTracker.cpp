/*
 * Answers every request for the tracker with null.
 */
#include "3_services/platform/GameSightTracker.h"

namespace Velmora::Platform {

GameSightTracker* GameSightTracker::Instance() {
    return nullptr;
}

}  // namespace Velmora::Platform
