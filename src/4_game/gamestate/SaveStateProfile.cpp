/*
 * Forwards each ICurrentProfile call to the SaveState it refers to and keeps no copy, so that
 * object must outlive it.
 */
#include "4_game/gamestate/SaveStateProfile.h"

#include "2_rules/profile/SaveState.h"

#include <string>

namespace Velmora {

int SaveStateProfile::FightWonCount() const {
    return profile.fightWonCount;
}

int SaveStateProfile::ChapterNumber() const {
    return profile.ChapterNumber();
}

bool SaveStateProfile::IsInStoryPremises() const {
    return profile.StoryProgression().IsInStoryPremises();
}

int SaveStateProfile::StartingBattleshipPrototypeSeed() const {
    return profile.StartingBattleshipPrototypeSeed();
}

void SaveStateProfile::ResetSpecialOfficerGrowth(std::string_view _officerId) {
    // Copied because a view does not convert to std::string by itself.
    profile.ResetSpecialOfficerGrowth(std::string(_officerId));
}

}  // namespace Velmora
