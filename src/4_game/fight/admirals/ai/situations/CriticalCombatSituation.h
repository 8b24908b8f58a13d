#pragma once

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// The admiral's own battleship has a critical effect, whichever member is evaluated.
class CriticalCombatSituation : public AbstractCombatSituation {
public:
    using AbstractCombatSituation::AbstractCombatSituation;
    std::string_view ClassName() const override { return "CriticalCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
