#pragma once

#include "1_foundation/definitions/Difficulty.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Achievements {
class AchievementDatabase;
}

namespace Velmora::PlayerStatus {

// The profile's earned achievements, each id once in the order earned. Earning one tells the
// platforms (again, when already held) and follows the definitions' chains: achievements whose
// preconditions are now all held, and achievements offered with the one earned. The same ids
// carry the chapter badges of the chapter-selection screen.
class AchievementsModel {
public:
    void Achieve(const std::string& _achievementId);
    // The id is known to the achievement database and held.
    bool IsAchievementUnlocked(std::string_view _achievementId) const;
    // After a load: tells the platforms again about every held id the database knows; unknown
    // ids are reported and kept.
    void RefreshAchievements() const;
    void AchieveChapterBadge(int _chapterNumber, std::string_view _battleshipID, Difficulty _difficulty);
    // 3, 2 or 1 when the badge is held for hard, normal or easy (in that order), else 0.
    int GetChapterBadgeCompletionLevel(int _chapterNumber, std::string_view _battleshipID) const;
    // "achievement_win_chapter_<chapter>_<battleship id without its first 7 characters>_<difficulty>".
    static std::string GetChapterBadgeId(int _chapterNumber, std::string_view _battleshipID,
                                         Difficulty _difficulty);

    const std::vector<std::string>& AchievementIds() const { return achievementIds; }

    std::vector<std::string> ToSerialisableData() const { return achievementIds; }
    // An absent list gives an empty model.
    static AchievementsModel CreateFromData(const std::vector<std::string>* _data);

private:
    bool Holds(std::string_view _achievementId) const;
    // Earns what the achievement's precondition and offered chains make due.
    void FollowChains(const Achievements::AchievementDatabase& _database, const std::string& _achievementId);

    std::vector<std::string> achievementIds;
    // The ids being earned, outermost first, while a chain is followed.
    std::vector<std::string> chain;
};

}  // namespace Velmora::PlayerStatus
