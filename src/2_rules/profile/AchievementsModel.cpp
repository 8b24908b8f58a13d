/*
 * Records earned achievements in the profile and spreads each one to the platforms and along the
 * chains in the database. Achieve stores the id, forwards it through AchievementManager and calls
 * FollowChains, which calls Achieve again for whatever became due. The chain member is the path of
 * this recursion and stops loops. Chapter badges are ordinary ids built by GetChapterBadgeId, so
 * earning and reading them depend on the same format.
 */
#include "2_rules/profile/AchievementsModel.h"

#include "1_foundation/definitions/AchievementDatabase.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/profile/AchievementManager.h"

#include <algorithm>

namespace Velmora::PlayerStatus {

using Achievements::AchievementDatabase;
using Achievements::AchievementDefinition;
using Achievements::AchievementManager;

namespace {

std::string_view DifficultyLowerName(Difficulty _difficulty) {
    switch (_difficulty) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Normal:
            return "normal";
        case Difficulty::Hard:
            return "hard";
        case Difficulty::None:
            return "none";
    }
    // Reached only by a value outside the listed enumerators.
    return "none";
}

}  // namespace

// Searches the stored ids alone; an id from a save that the database does not know still counts as
// held here, but not in IsAchievementUnlocked.
bool AchievementsModel::Holds(std::string_view _achievementId) const {
    return std::find(achievementIds.begin(), achievementIds.end(), _achievementId) != achievementIds.end();
}

bool AchievementsModel::IsAchievementUnlocked(std::string_view _achievementId) const {
    const AchievementDatabase* database = AchievementManager::Database();
    return database != nullptr && database->IdExists(_achievementId) && Holds(_achievementId);
}

void AchievementsModel::Achieve(const std::string& _achievementId) {
    const AchievementDatabase* database = AchievementManager::Database();
    if (database == nullptr || !database->IdExists(_achievementId)) {
        Engine::PlatformLog::Assert("Trying to unlock an unknown achievement " + _achievementId);
        return;
    }
    // Chains in content must not loop; one that does is reported instead of recursing forever.
    if (std::find(chain.begin(), chain.end(), _achievementId) != chain.end()) {
        Engine::PlatformLog::Assert("Achievement chain loops through " + _achievementId);
        return;
    }
    // Only the storing is skipped for a held id. Its chains are followed again, so a link that was
    // absent when it was first earned still takes effect.
    if (!Holds(_achievementId)) achievementIds.push_back(_achievementId);
    AchievementManager::UnlockAchievement(_achievementId);
    // Pushed before the chains and popped after them, so the list holds just the current path. Two
    // branches may then reach the same achievement without being taken for a loop.
    chain.push_back(_achievementId);
    FollowChains(*database, _achievementId);
    chain.pop_back();
}

void AchievementsModel::FollowChains(const Achievements::AchievementDatabase& _database,
                                     const std::string& _achievementId) {
    const AchievementDatabase* database = &_database;

    // Achievements that list this one among their preconditions become due once all are held.
    std::vector<const AchievementDefinition*> dependants;
    for (const auto& entry : database->ReadOnlyEntries()) {
        if (entry == nullptr) continue;
        const auto& preconditions = entry->AchievementsPredconditionToUnlock();
        if (std::find(preconditions.begin(), preconditions.end(), _achievementId) != preconditions.end()) {
            dependants.push_back(entry.get());
        }
    }
    for (const AchievementDefinition* dependant : dependants) {
        const auto& preconditions = dependant->AchievementsPredconditionToUnlock();
        // The id just earned is already stored and counts here. With preconditions A and B,
        // earning A finds B missing and does nothing; earning B later finds both and earns the
        // dependant.
        const bool allHeld =
            std::all_of(preconditions.begin(), preconditions.end(),
                        [this](const std::string& _id) { return IsAchievementUnlocked(_id); });
        if (allHeld) Achieve(dependant->Id());
    }

    const AchievementDefinition* definition = database->Item(_achievementId);
    if (definition == nullptr) return;
    // Offered achievements are earned without a look at their own preconditions.
    const std::vector<std::string> offered = definition->AchievementsOfferedIfUnlocked();
    for (const std::string& offeredId : offered) Achieve(offeredId);
}

// Follows no chains, so nothing new is earned. Without a database each held id is logged as
// unknown and nothing is sent.
void AchievementsModel::RefreshAchievements() const {
    const AchievementDatabase* database = AchievementManager::Database();
    std::vector<std::string> known;
    for (const std::string& id : achievementIds) {
        if (database != nullptr && database->IdExists(id)) {
            known.push_back(id);
        } else {
            Engine::PlatformLog::Write(Engine::LogType::Error, "Unknown achievement stored in save: " + id);
        }
    }
    if (!known.empty()) AchievementManager::UnlockAchievementsWhenReady(known);
}

std::string AchievementsModel::GetChapterBadgeId(int _chapterNumber, std::string_view _battleshipID,
                                                 Difficulty _difficulty) {
    // An id of 7 characters or fewer gives an empty short id; the check is needed because substr
    // throws when its start lies past the end. Chapter 2, "abcdefgXY" and Hard give
    // "achievement_win_chapter_2_XY_hard".
    const std::string_view shortId = _battleshipID.size() > 7 ? _battleshipID.substr(7) : std::string_view();
    return "achievement_win_chapter_" + std::to_string(_chapterNumber) + "_" + std::string(shortId) + "_" +
           std::string(DifficultyLowerName(_difficulty));
}

void AchievementsModel::AchieveChapterBadge(int _chapterNumber, std::string_view _battleshipID,
                                            Difficulty _difficulty) {
    Achieve(GetChapterBadgeId(_chapterNumber, _battleshipID, _difficulty));
}

int AchievementsModel::GetChapterBadgeCompletionLevel(int _chapterNumber,
                                                      std::string_view _battleshipID) const {
    // Asked from hard downwards, so the hardest held badge decides even when the easier ones are
    // missing.
    if (IsAchievementUnlocked(GetChapterBadgeId(_chapterNumber, _battleshipID, Difficulty::Hard))) return 3;
    if (IsAchievementUnlocked(GetChapterBadgeId(_chapterNumber, _battleshipID, Difficulty::Normal))) return 2;
    if (IsAchievementUnlocked(GetChapterBadgeId(_chapterNumber, _battleshipID, Difficulty::Easy))) return 1;
    return 0;
}

AchievementsModel AchievementsModel::CreateFromData(const std::vector<std::string>* _data) {
    AchievementsModel model;
    // The list is taken as it is, with no search for duplicates or unknown ids;
    // RefreshAchievements reports the unknown ones.
    if (_data != nullptr) model.achievementIds = *_data;
    return model;
}

}  // namespace Velmora::PlayerStatus
