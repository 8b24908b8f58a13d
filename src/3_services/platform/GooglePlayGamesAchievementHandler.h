#pragma once

#include "2_rules/profile/IAchievementHandler.h"

#include <memory>

namespace Velmora::Platform {

// Forwards unlocked achievements to the play-games service under their play-games id. Nothing is
// sent while the player has not enabled the service; while it is enabled but not signed in, the
// reports wait, retried every 0.5 s of real time (a paused game included), and they are lost
// when the program ends, or when the handler is gone. Locking is not offered.
class GooglePlayGamesAchievementHandler final
    : public Achievements::IAchievementHandler,
      public std::enable_shared_from_this<GooglePlayGamesAchievementHandler> {
public:
    static constexpr float RETRY_DELAY = 0.5f;

    void UnlockAchievement(const Achievements::AchievementDefinition& definition) override;
    void UnlockAchievementsWhenReady(
        const std::vector<const Achievements::AchievementDefinition*>& definitions) override;
    void LockAchievement(const Achievements::AchievementDefinition&) override {}
    bool SupportsSingleCallAllAchievementLocking() const override { return false; }
    void LockAllAchievements() override {}

    // The achievement manager's start-up: the desktop's local record of unlocks, then this handler.
    static void InitAchievementManager();
};

}  // namespace Velmora::Platform
