#pragma once

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// The member is idle: a battleship always is, a squadron when its state is idle.
class IdleCombatSituation : public AbstractCombatSituation {
public:
    using AbstractCombatSituation::AbstractCombatSituation;
    std::string_view ClassName() const override { return "IdleCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
