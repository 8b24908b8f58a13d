#pragma once

#include "2_rules/profile/ICurrentProfile.h"

#include <string_view>

namespace Velmora {

class SaveState;

// The profile as the run's models see it (fights won, chapter, story premises, prototype seed,
// special officers' growth). The game state keeps one over the profile it holds and registers it as the
// current profile.
class SaveStateProfile : public ICurrentProfile {
public:
    explicit SaveStateProfile(SaveState& _profile) : profile(_profile) {}

    int FightWonCount() const override;
    int ChapterNumber() const override;
    bool IsInStoryPremises() const override;
    int StartingBattleshipPrototypeSeed() const override;
    void ResetSpecialOfficerGrowth(std::string_view _officerId) override;

private:
    SaveState& profile;
};

}  // namespace Velmora
