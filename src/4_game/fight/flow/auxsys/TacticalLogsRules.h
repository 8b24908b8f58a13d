#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

namespace Velmora::Fight {

// Counts the player's perfect victories (won without a squadron of the player wrecked) in the
// system's saved parameter. The battlefield cleans its battleships before it announces the
// victory, so the count is taken when the fight is cleaned, from the fight's final state.
class TacticalLogsRules : public AuxiliarySystemFightRules {
public:
    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    void OnInitForFight() override {}
    void OnCleanAfterFight() override;
};

}  // namespace Velmora::Fight
