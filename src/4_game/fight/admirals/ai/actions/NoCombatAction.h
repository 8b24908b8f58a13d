#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Doing nothing: what the admiral takes when the chosen situation offers no applicable reaction.
// It costs nothing, always succeeds and is never logged.
class NoCombatAction : public CombatActionAsset<NoCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    static std::unique_ptr<NoCombatAction> Instantiate(Situations::AbstractCombatSituation* _situation);

    std::string_view ClassName() const override { return "NoCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::NoCombatAction; }
    int Cost() const override { return 0; }
    bool Apply(IFleetMember*) override { return true; }
    // Binds this instance to the situation it stands in for.
    void Bind(Situations::AbstractCombatSituation* _situation) { BindSituation(_situation); }
};

}  // namespace Velmora::Fight::AI::Actions
