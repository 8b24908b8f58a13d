/*
 * Adds no condition of its own, so only the behaviour's filters and the applicability of its
 * actions decide whether it occurs.
 */
#pragma once

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// Always.
class AnyCombatSituation : public AbstractCombatSituation {
public:
    using AbstractCombatSituation::AbstractCombatSituation;
    std::string_view ClassName() const override { return "AnyCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
