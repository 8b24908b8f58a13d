#pragma once

#include "1_foundation/definitions/AchievementDefinition.h"

#include <vector>

namespace Velmora::Achievements {

// A platform's achievement service, as the achievement manager reaches it.
class IAchievementHandler {
public:
    virtual ~IAchievementHandler() = default;

    virtual void UnlockAchievement(const AchievementDefinition& _definition) = 0;
    // Unlocks them all, now or as soon as the platform is ready.
    virtual void UnlockAchievementsWhenReady(
        const std::vector<const AchievementDefinition*>& _definitions) = 0;
    virtual void LockAchievement(const AchievementDefinition& _definition) = 0;
    // Whether LockAllAchievements locks everything in one call.
    virtual bool SupportsSingleCallAllAchievementLocking() const = 0;
    virtual void LockAllAchievements() = 0;
};

}  // namespace Velmora::Achievements
