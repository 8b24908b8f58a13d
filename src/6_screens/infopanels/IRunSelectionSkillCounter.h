#pragma once

#include "1_foundation/definitions/OfficerSkill.h"

namespace Velmora::InfoPanels {

// What a run set-up screen tells the skill views placed under it: how many of the officers chosen
// for the run have a skill. The skill views look for it among their parents; without one they
// count the officers aboard the player's battleship.
class IRunSelectionSkillCounter {
public:
    virtual ~IRunSelectionSkillCounter() = default;
    virtual int SelectedOfficersWithSkill(Expedition::OfficerSkill _skill) const = 0;
};

}  // namespace Velmora::InfoPanels
