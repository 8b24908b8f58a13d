#pragma once

#include "4_game/fight/admirals/ai/situations/NoSquadronsOutCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// The member's own fleet has no squadron on the battlefield and none aboard.
class NoMoreSquadronsCombatSituation : public NoSquadronsOutCombatSituation {
public:
    using NoSquadronsOutCombatSituation::NoSquadronsOutCombatSituation;
    std::string_view ClassName() const override { return "NoMoreSquadronsCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
