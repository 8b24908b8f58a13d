#pragma once

#include "2_rules/profile/IAchievementHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Achievements {

class AchievementDatabase;

// The process-wide registry of platform achievement handlers. It turns ids into definitions,
// keeps achievements tagged "ingame-only" away from the platforms and forwards unlocks and locks
// to every handler in registration order.
class AchievementManager {
public:
    // Start-up: forgets every handler, then registers the build's local handler.
    static void Init();
    static void RegisterAchievementHandler(std::shared_ptr<IAchievementHandler> _handler);
    static const std::vector<std::shared_ptr<IAchievementHandler>>& Handlers() { return Data(); }

    static void UnlockAchievement(std::string_view _achievementId);
    // Hands the published definitions of the ids, in order, to every handler (also when none is).
    static void UnlockAchievementsWhenReady(const std::vector<std::string>& _achievementIds);
    // Locks on that handler only, or on every handler when none is given.
    static void LockAchievement(std::string_view _achievementId,
                                IAchievementHandler* _specificHandler = nullptr);
    static void LockAllAchievements();

    // The definition of the id when it may be sent to the platforms, else null.
    static const AchievementDefinition* GetPublishedDefinition(std::string_view _achievementId);
    // The configuration's achievement database, or null.
    static const AchievementDatabase* Database();

    // No handler (tests).
    static void Reset() { Data().clear(); }

private:
    static std::vector<std::shared_ptr<IAchievementHandler>>& Data();
};

}  // namespace Velmora::Achievements
