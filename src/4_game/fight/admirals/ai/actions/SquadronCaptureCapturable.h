#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"

namespace Velmora::Fight {
class HcoAbstractBattlefieldCapturable;
}

namespace Velmora::Fight::AI::Actions {

// Sends a free squadron of the admiral to the nearest capturable nobody owns and no squadron of its
// side is already taking.
class SquadronCaptureCapturable
    : public CombatActionAsset<SquadronCaptureCapturable, AbstractSquadronAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "SquadronCaptureCapturable"; }
    AICombatActionType ActionType() const override { return AICombatActionType::CaptureCapturable; }
    void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                        std::vector<SquadronAction>& _out) override;
    bool SquadronIsSuitable(const HcoSquadron& _squadron, bool _simulation) override;
    // The capturable for the squadron (nearest, first on ties) and its distance, or null.
    std::shared_ptr<HcoAbstractBattlefieldCapturable> FindCapturable(const HcoSquadron& _squadron,
                                                                     int& _distance) const;
};

}  // namespace Velmora::Fight::AI::Actions
