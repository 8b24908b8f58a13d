#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HcoSquadron;
}

namespace Velmora::Fight::AI::Actions {

// Sends an idle squadron standing in its home quarter to a free zone around the grid's top-left or
// bottom-right corner (which one is tried first is drawn), along a risk-free path. A retreat that
// finds no path orders nothing.
class SquadronMoveToCorner : public CombatActionAsset<SquadronMoveToCorner> {
public:
    explicit SquadronMoveToCorner(CombatActionSettings _settings = {}, int _cornerZoneRadius = 2)
        : CombatActionAsset(_settings), cornerZoneRadius(_cornerZoneRadius) {}

    std::string_view ClassName() const override { return "SquadronMoveToCorner"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronMoveToCorner; }
    std::optional<FleetMemberType> EnforcedType() const override { return FleetMemberType::Squadron; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;

    // The cell to retreat to, its path left in `_path`; null when no corner zone is free or the
    // path crosses a risk.
    HexCell* FindCornerCell(const HcoSquadron& _squadron, std::vector<HexCell*>& _path);
    int CornerZoneRadius() const { return cornerZoneRadius; }

protected:
    void ResetRuntime() override {
        zone.clear();
        scratchPath.clear();
    }

private:
    HexCell* FreeCellAround(HexCell* _corner);

    int cornerZoneRadius;
    std::vector<HexCell*> zone;
    std::vector<HexCell*> scratchPath;
};

}  // namespace Velmora::Fight::AI::Actions
