/*
 * Keeps the unlocked ids in a list in memory. Single and batch unlocks share one path that skips
 * ids already listed, so each keeps its first place.
 */
#include "2_rules/profile/LocalAchievementHandler.h"

#include <algorithm>

namespace Velmora::Achievements {

void LocalAchievementHandler::UnlockAchievement(const AchievementDefinition& _definition) {
    if (!IsUnlocked(_definition.Id())) unlockedIds.push_back(_definition.Id());
}

void LocalAchievementHandler::UnlockAchievementsWhenReady(
    const std::vector<const AchievementDefinition*>& _definitions) {
    for (const AchievementDefinition* definition : _definitions) {
        if (definition != nullptr) UnlockAchievement(*definition);
    }
}

void LocalAchievementHandler::LockAchievement(const AchievementDefinition& _definition) {
    // Does nothing when the id is absent. An achievement locked here and unlocked later moves to
    // the end of the list.
    std::erase(unlockedIds, _definition.Id());
}

bool LocalAchievementHandler::IsUnlocked(std::string_view _id) const {
    return std::find(unlockedIds.begin(), unlockedIds.end(), _id) != unlockedIds.end();
}

}  // namespace Velmora::Achievements
