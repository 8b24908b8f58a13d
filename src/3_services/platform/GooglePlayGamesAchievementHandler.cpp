/*
 * Sends an unlock straight to the signed-in service or puts it into a timed wait. A single unlock
 * without sign-in becomes a list of one for the batch method, which reschedules itself until
 * sign-in and then feeds each entry back to the single method.
 */
#include "3_services/platform/GooglePlayGamesAchievementHandler.h"

#include "3_services/platform/GooglePlayGamesConnector.h"

#include "1_foundation/engine/Tweens.h"
#include "2_rules/profile/AchievementManager.h"

#include <memory>

namespace Velmora::Platform {

void GooglePlayGamesAchievementHandler::UnlockAchievement(
    const Achievements::AchievementDefinition& definition) {
    if (definition.GPGID().empty() || !GooglePlayGamesConnector::Enabled()) return;
    if (GooglePlayGamesConnector::Authenticated()) {
        GooglePlayGamesConnector::Service()->ReportProgress(definition.GPGID(), 100.0);
        return;
    }
    UnlockAchievementsWhenReady(std::vector<const Achievements::AchievementDefinition*>{&definition});
}

void GooglePlayGamesAchievementHandler::UnlockAchievementsWhenReady(
    const std::vector<const Achievements::AchievementDefinition*>& definitions) {
    if (!GooglePlayGamesConnector::Enabled()) return;
    if (!GooglePlayGamesConnector::Authenticated()) {
        // Definitions live as long as the game's content, so the list can wait.
        std::weak_ptr<GooglePlayGamesAchievementHandler> self = weak_from_this();
        // Each retry repeats both checks, so turning the service off ends the wait and drops the
        // list. The weak pointer keeps a pending call from prolonging the handler's life.
        Engine::Tweens::DelayedCall(
            RETRY_DELAY,
            [self, definitions] {
                if (const auto handler = self.lock()) handler->UnlockAchievementsWhenReady(definitions);
            },
            true);
        return;
    }
    for (const Achievements::AchievementDefinition* definition : definitions) {
        if (definition != nullptr) UnlockAchievement(*definition);
    }
}

void GooglePlayGamesAchievementHandler::InitAchievementManager() {
    Achievements::AchievementManager::Init();
    // The handler must be owned by a shared pointer: without one, weak_from_this() is empty and
    // delayed retries do nothing.
    Achievements::AchievementManager::RegisterAchievementHandler(
        std::make_shared<GooglePlayGamesAchievementHandler>());
}

}  // namespace Velmora::Platform
