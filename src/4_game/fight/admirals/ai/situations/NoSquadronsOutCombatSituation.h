#pragma once

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// The member's own fleet has no squadron on the battlefield.
class NoSquadronsOutCombatSituation : public AbstractCombatSituation {
public:
    using AbstractCombatSituation::AbstractCombatSituation;
    std::string_view ClassName() const override { return "NoSquadronsOutCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
