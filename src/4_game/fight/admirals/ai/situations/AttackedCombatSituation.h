#pragma once

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// The member is targeted by enemies from range or in melee (a battleship through any of its parts).
class AttackedCombatSituation : public AbstractCombatSituation {
public:
    static constexpr int THREAT_EVAL_DIST = 1;

    using AbstractCombatSituation::AbstractCombatSituation;
    std::string_view ClassName() const override { return "AttackedCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
