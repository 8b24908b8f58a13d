#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"

#include "1_foundation/definitions/Coords.h"

#include <array>
#include <span>
#include <vector>

namespace Velmora::Fight::AI::Actions {

// Lines the admiral's melee squadrons up on fixed cells in front of its battleship (a wider line
// the more melee squadrons are free) and sends the others to fixed hiding spots behind it. A fixed
// cell the grid does not have (a smaller battlefield) is skipped.
class SetDefenseWallCombatAction
    : public CombatActionAsset<SetDefenseWallCombatAction, AbstractSquadronAction> {
public:
    static constexpr std::array<Coords, 4> HIDING_SPOTS = {Coords(9, 1), Coords(10, 1), Coords(11, 1),
                                                           Coords(8, 1)};
    static constexpr int LINE_COUNT = 5;

    using CombatActionAsset::CombatActionAsset;

    std::string_view ClassName() const override { return "SetDefenseWallCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SetDefenseWall; }
    void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                        std::vector<SquadronAction>& _out) override;

    // The positions of the line of that size, in order.
    static std::span<const Coords> DefenseLine(int _index);
    bool SquadronCanBePartOfWall(const HcoSquadron& _squadron);
    bool SquadronShouldHideBehindWall(const HcoSquadron& _squadron) {
        return !SquadronCanBePartOfWall(_squadron);
    }
    int GetDefenseWallPossibleSize();
    // The line used now: the possible size clamped to 1 .. LINE_COUNT - 1.
    int WallIndex();
    // Where a unit should stand for that line position or hiding spot; none off the grid.
    std::optional<Coords> GetWallBestPosition(int _lineIndex, int _indexInLine,
                                              const HexCellObject& _unit) const;
    std::optional<Coords> GetHidingSpotBestPosition(int _index, const HexCellObject& _unit) const;
    static bool IsSquadronAlreadyGoingThere(const HcoSquadron& _squadron, const HexCell* _cell);
    bool SquadronIsAlreadyPartOfWall(const HcoSquadron& _squadron);
    bool SquadronIsAlreadyHidden(const HcoSquadron& _squadron) const;
    void FillWithAvailableDestination(const std::shared_ptr<HcoSquadron>& _squadron,
                                      std::span<const Coords> _coords, std::vector<SquadronAction>& _out,
                                      bool _onlyFirst) const;

protected:
    void ResetRuntime() override {
        AbstractSquadronAction::ResetRuntime();
        coords.clear();
    }

private:
    static HexCell* CellAt(Coords _coords);
    std::vector<Coords> coords;
};

}  // namespace Velmora::Fight::AI::Actions
