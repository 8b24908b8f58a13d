#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronAction.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HcoSquadron;
class HexCell;
class HexCellObject;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Actions {

// The authored settings of a squadron action.
struct SquadronActionSettings {
    // Proposals at least this far are dropped; -1: no limit.
    int maxPathLength = -1;
    // Targets must be isolated from their allies within undefendedArea.
    bool onlyUndefended = false;
    int undefendedArea = 3;
    // Above 0: after this long without a player squadron in melee, the defensive limits are dropped.
    float delayNoSqAttackToAbandonDefTactics = 0.0f;
    // Squadrons that can do nothing to a battleship may be candidates.
    bool allowNonFighters = false;
    // Bounds the random choice among the best proposals.
    int choiceFuzziness = 4;
};

// The base of the reactions that move the admiral's squadrons: it gathers the candidate squadrons
// for the situation's member, lets the concrete action propose destinations, drops those too far,
// sorts the rest by odds, picks one with a bounded draw and orders the squadron along a safe path
// (a detour through a random cell on long trips), recording the proposal's end check.
class AbstractSquadronAction : public AbstractCombatAction {
public:
    static constexpr float MIN_ATTACKED_TIME_BEFORE_RANGED_FLEE = 8.0f;

    AbstractSquadronAction(CombatActionSettings _settings = {}, SquadronActionSettings _squadron = {})
        : AbstractCombatAction(_settings), squadronSettings(_squadron) {}

    std::string ToString() const override;
    ApplicabilityResult ComputeApplicability(IFleetMember* _context) override;
    bool Apply(IFleetMember* _context) override;

    virtual bool AllowMovingSquadronToThink() const { return false; }
    virtual void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                                std::vector<SquadronAction>& _out) = 0;
    virtual bool SquadronCanDoSomethingToBs(const HcoSquadron& _squadron) const;
    virtual bool SquadronIsSuitable(const HcoSquadron& _squadron, bool _simulation);

    void ComputeSquadronsActionsFromContext(IFleetMember* _context, bool _simulation);
    void FillWithSuitableSquadrons(IFleetMember* _context, std::vector<std::shared_ptr<HcoSquadron>>& _out,
                                   bool _simulation);
    const SquadronAction* PickSquadronAction();
    bool ApplySquadronAction(const SquadronAction& _action);
    HexCell* GetRandomIntermediateCellBetween(HexCell* _origin, HexCell* _dest);
    static HexCell* GetPossibleTargetCell(const HexCellObject& _unit, HexCell* _targetCell, int _minDist,
                                          int _maxDist);
    bool IsRangedFleeConstraintOk(const HcoSquadron& _squadron) const;
    static bool WillCapture(const HcoSquadron& _squadron);
    bool ShouldAbandonDefensiveTactics() const;
    bool TargetIsSuitable(const HexCellObject* _target) const;
    static bool TargetIsSuitable(const HexCellObject* _target, bool _onlyUndefended, int _undefendedArea);
    // No allied unit other than battleship parts within the distance of the unit's cell.
    static bool IsIsolated(const HexCellObject& _unit, int _undefendedArea);

    const SquadronActionSettings& SquadronSettings() const { return squadronSettings; }
    const std::vector<SquadronAction>& SquadronActions() const { return squadronActions; }

protected:
    void ResetRuntime() override { squadronActions.clear(); }

private:
    SquadronActionSettings squadronSettings;
    std::vector<SquadronAction> squadronActions;
    std::vector<std::shared_ptr<HcoSquadron>> candidates;
};

}  // namespace Velmora::Fight::AI::Actions
