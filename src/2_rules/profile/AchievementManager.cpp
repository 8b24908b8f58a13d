/*
 * Fans achievement unlocks and locks out to the registered handlers. Ids first pass through
 * GetPublishedDefinition, which drops unknown and "ingame-only" ones before a handler sees them.
 * The handler list is one process-wide static that Init empties, so further handlers must be
 * registered after Init. Unlocks and locks loop over a copy of that list.
 */
#include "2_rules/profile/AchievementManager.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/profile/LocalAchievementHandler.h"

namespace Velmora::Achievements {

std::vector<std::shared_ptr<IAchievementHandler>>& AchievementManager::Data() {
    // Built on the first call, so a registration made during another file's static initialisation
    // already finds a live list.
    static std::vector<std::shared_ptr<IAchievementHandler>> handlers;
    return handlers;
}

void AchievementManager::Init() {
    Data().clear();
    RegisterAchievementHandler(std::make_shared<LocalAchievementHandler>());
}

void AchievementManager::RegisterAchievementHandler(std::shared_ptr<IAchievementHandler> _handler) {
    // Null handlers are dropped here, which lets the loops below call each handler without a
    // check.
    if (_handler != nullptr) Data().push_back(std::move(_handler));
}

const AchievementDatabase* AchievementManager::Database() {
    const Velmora::Definitions* definitions = GameConfig::Definitions();
    return definitions == nullptr ? nullptr : definitions->Achievements();
}

const AchievementDefinition* AchievementManager::GetPublishedDefinition(std::string_view _achievementId) {
    const AchievementDatabase* database = Database();
    if (database == nullptr || !database->IdExists(_achievementId)) return nullptr;
    const AchievementDefinition* definition = database->Item(_achievementId);
    if (definition == nullptr || definition->HasTag(Tools::Tag("ingame-only"))) return nullptr;
    return definition;
}

void AchievementManager::UnlockAchievement(std::string_view _achievementId) {
    const AchievementDefinition* definition = GetPublishedDefinition(_achievementId);
    if (definition == nullptr) return;
    const auto handlers = Data();  // a handler may register another one
    for (const auto& handler : handlers) handler->UnlockAchievement(*definition);
}

void AchievementManager::UnlockAchievementsWhenReady(const std::vector<std::string>& _achievementIds) {
    std::vector<const AchievementDefinition*> definitions;
    for (const std::string& id : _achievementIds) {
        const AchievementDefinition* definition = GetPublishedDefinition(id);
        if (definition != nullptr) definitions.push_back(definition);
    }
    const auto handlers = Data();
    for (const auto& handler : handlers) handler->UnlockAchievementsWhenReady(definitions);
}

void AchievementManager::LockAchievement(std::string_view _achievementId,
                                         IAchievementHandler* _specificHandler) {
    const AchievementDefinition* definition = GetPublishedDefinition(_achievementId);
    if (definition == nullptr) return;
    // The given handler is used directly, whether or not it is registered. LockAllAchievements
    // relies on this branch to lock one id on one handler.
    if (_specificHandler != nullptr) {
        _specificHandler->LockAchievement(*definition);
        return;
    }
    const auto handlers = Data();
    for (const auto& handler : handlers) handler->LockAchievement(*definition);
}

void AchievementManager::LockAllAchievements() {
    const AchievementDatabase* database = Database();
    // The copy shares ownership of the handlers, so the raw pointer passed on below stays valid
    // even if the registry changes during the loop.
    const auto handlers = Data();
    for (const auto& handler : handlers) {
        // A handler with a bulk call needs no database. The others are walked id by id through
        // LockAchievement, which leaves out "ingame-only" ids; without a database they are
        // skipped.
        if (handler->SupportsSingleCallAllAchievementLocking()) {
            handler->LockAllAchievements();
        } else if (database != nullptr) {
            const std::vector<std::string> keys = database->Keys();
            for (const std::string& id : keys) LockAchievement(id, handler.get());
        }
    }
}

}  // namespace Velmora::Achievements
