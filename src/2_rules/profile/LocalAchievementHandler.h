#pragma once

#include "2_rules/profile/IAchievementHandler.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Achievements {

// The achievement handler of a build without a platform service: it records which achievements
// the platforms would have been told about, in order, so the game and its tests can read them.
class LocalAchievementHandler : public IAchievementHandler {
public:
    void UnlockAchievement(const AchievementDefinition& _definition) override;
    void UnlockAchievementsWhenReady(const std::vector<const AchievementDefinition*>& _definitions) override;
    void LockAchievement(const AchievementDefinition& _definition) override;
    bool SupportsSingleCallAllAchievementLocking() const override { return true; }
    void LockAllAchievements() override { unlockedIds.clear(); }

    // Ids unlocked and not locked since, each once, in the order first unlocked.
    const std::vector<std::string>& UnlockedIds() const { return unlockedIds; }
    bool IsUnlocked(std::string_view _id) const;

private:
    std::vector<std::string> unlockedIds;
};

}  // namespace Velmora::Achievements
