#pragma once

#include "1_foundation/engine/DateTime.h"

#include <string>

namespace Velmora::PlayerStatus {

// One unlock key of the profile: whether it is known as unlockable, whether it is unlocked, and
// when it was unlocked (the zero date when never).
struct UnlockItem {
    std::string unlockKey;
    Engine::DateTime unlockedAt;
    bool isUnlocked = false;
    bool isUnlockable = false;
};

}  // namespace Velmora::PlayerStatus
