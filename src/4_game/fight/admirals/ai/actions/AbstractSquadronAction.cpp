/*
 * Turns a situation's member into a move order for one of the admiral's squadrons.
 * ComputeApplicability and Apply both run ComputeSquadronsActionsFromContext, which collects
 * suitable squadrons, asks the concrete action for proposals, filters them by distance and sorts
 * them. Apply then draws one and passes it to ApplySquadronAction, which builds the path and gives
 * the order. The proposal list is shared between these steps and rebuilt by each computation, so a
 * pointer into it must not be kept past the next one.
 */
#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"

#include "2_rules/fight/model/CellRiskType.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/FleetMembers.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <sstream>

namespace Velmora::Fight::AI::Actions {

using PlayerStatus::Team;

namespace {
// GetPossibleTargetCell treats a path that costs this much or more as no path at all.
constexpr float BLOCKED_PATH_COST = 99999.0f;

std::string CellText(const HexCell* _cell) {
    return _cell != nullptr ? "(" + std::to_string(_cell->X()) + "," + std::to_string(_cell->Y()) + ")"
                            : "null";
}

// An ability of that name is present but switched off.
bool AbilityNotReady(const HexCellObject& _unit, HcoAbilityName _name) {
    // A unit that lacks the ability is not held back by it. The cast is there only to call
    // Abilities() on a const unit.
    return _unit.HasAbility(_name) && !const_cast<HexCellObject&>(_unit).Abilities().IsActive(_name);
}
}  // namespace

std::string SquadronAction::ToString() const {
    static constexpr const char* odds[] = {"weak", "neutral", "positive"};
    // The odds shift by one to index the words: -1 gives "weak", 0 "neutral", 1 "positive". The
    // clamp keeps larger values inside the array, so 3 also reads "positive".
    return (squadron ? squadron->DebugName() : std::string("null")) + "->" +
           (target ? target->DebugName() : std::string("null")) + "@" + CellText(targetCell) + ":" +
           std::to_string(distance) + "(" + odds[std::clamp(oddsAgainst + 1, 0, 2)] + ")";
}

std::string AbstractSquadronAction::ToString() const {
    std::string text = AbstractCombatAction::ToString();
    if (squadronSettings.maxPathLength > 0)
        text += "maxDist(" + std::to_string(squadronSettings.maxPathLength) + ")";
    if (squadronSettings.onlyUndefended)
        text += " onlyUndefended(" + std::to_string(squadronSettings.undefendedArea) + ")";
    if (squadronSettings.delayNoSqAttackToAbandonDefTactics > 0.0f) {
        // A stream prints 12.5 as "12.5", where std::to_string would give "12.500000".
        std::ostringstream delay;
        delay << squadronSettings.delayNoSqAttackToAbandonDefTactics;
        text += " abandonDefAfter(" + delay.str() + " s)";
    }
    return text;
}

ApplicabilityResult AbstractSquadronAction::ComputeApplicability(IFleetMember* _context) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_context);
    if (base != ApplicabilityResult::Applicable) return base;
    if (const HcoSquadron* own = FleetMembers::AsSquadron(_context);
        own != nullptr && own->Team() == Controller().Team()) {
        // Answered separately, because an unsuitable squadron would otherwise yield an empty list
        // and be reported as a missing target.
        if (!SquadronIsSuitable(*own, false)) return ApplicabilityResult::NoSuitableSquadron;
    }
    ComputeSquadronsActionsFromContext(_context, false);
    return squadronActions.empty() ? ApplicabilityResult::NoSuitableTarget : ApplicabilityResult::Applicable;
}

bool AbstractSquadronAction::Apply(IFleetMember* _context) {
    // Computed afresh and not taken from an earlier ComputeApplicability, so squadrons that became
    // busy in between drop out.
    ComputeSquadronsActionsFromContext(_context, false);
    const SquadronAction* choice = PickSquadronAction();
    if (choice == nullptr) return false;
    // A copy, because the choice points into squadronActions. The order keeps its own hold on the
    // squadron even if that list is rebuilt while it is carried out.
    const SquadronAction chosen = *choice;
    return ApplySquadronAction(chosen);
}

void AbstractSquadronAction::ComputeSquadronsActionsFromContext(IFleetMember* _context, bool _simulation) {
    squadronActions.clear();
    candidates.clear();
    FillWithSuitableSquadrons(_context, candidates, _simulation);
    for (const auto& candidate : candidates) AddSquadronActionsFromSquadron(candidate, squadronActions);
    // Once the defensive tactics are abandoned the distance limit is lifted too, so far targets
    // come into play.
    if (!ShouldAbandonDefensiveTactics() && squadronSettings.maxPathLength != -1) {
        std::erase_if(squadronActions, [this](const SquadronAction& _action) {
            return _action.distance >= squadronSettings.maxPathLength;
        });
    }
    // Lets go of the shared pointers, so the working list keeps no squadron alive between
    // computations.
    candidates.clear();
    // Proposals that compare equal stay in the order they were made, which keeps the later draw
    // repeatable for the same random numbers.
    std::stable_sort(squadronActions.begin(), squadronActions.end(),
                     [](const SquadronAction& _a, const SquadronAction& _b) { return _a.CompareTo(_b) < 0; });
}

// Works in two modes. If the member is one of the admiral's own squadrons, only that squadron can
// become a candidate; for any other member, null included, the whole fleet in the battlefield is
// considered.
void AbstractSquadronAction::FillWithSuitableSquadrons(IFleetMember* _context,
                                                       std::vector<std::shared_ptr<HcoSquadron>>& _out,
                                                       bool _simulation) {
    AIController& controller = Controller();
    HcoSquadron* own = FleetMembers::AsSquadron(_context);
    if (own != nullptr && own->Team() == controller.Team()) {
        for (const auto& squadron : controller.GetFleet().SquadronsInBattlefield()) {
            // The member arrives as a raw pointer, so the fleet list is searched for the shared
            // pointer that proposals need. If the squadron is not in the list there is no
            // candidate, and the rest of the fleet is not tried instead.
            if (squadron.get() == own) {
                if (SquadronIsSuitable(*squadron, _simulation)) _out.push_back(squadron);
                return;
            }
        }
        return;
    }
    for (const auto& squadron : controller.GetFleet().SquadronsInBattlefield()) {
        if (SquadronIsSuitable(*squadron, _simulation)) _out.push_back(squadron);
    }
}

bool AbstractSquadronAction::SquadronCanDoSomethingToBs(const HcoSquadron& _squadron) const {
    return _squadron.HasSkirmishWeapon() || _squadron.HasRangedWeapon();
}

bool AbstractSquadronAction::SquadronIsSuitable(const HcoSquadron& _squadron, bool _simulation) {
    // A parasite riding the unit it took over has left the grid: it has nowhere to go from.
    if (_squadron.MainCell() == nullptr) return false;
    // A simulation skips only this check, so it may consider squadrons that are still busy with an
    // earlier order; the other conditions hold for it as well.
    if (!_simulation && Controller().UnitHasAction(&_squadron)) return false;
    if (!AllowMovingSquadronToThink() && _squadron.HasAPathToFollow()) return false;
    if (AbilityNotReady(_squadron, HcoAbilityName::Mago)) return false;
    if (WillCapture(_squadron) || _squadron.IsChasing()) return false;
    if (!_squadron.CanMove(true) || _squadron.HasTarget()) return false;
    if (!SquadronCanDoSomethingToBs(_squadron) && !squadronSettings.allowNonFighters) return false;
    if (!IsRangedFleeConstraintOk(_squadron)) return false;
    return !_squadron.HasGuerillaEngaged() || _squadron.IsFreeMove();
}

// Holds back a squadron without a skirmish weapon that is under melee attack, until its attackers
// are all in melee themselves or one has attacked for more than 8 seconds. With a free attacker at
// 3 s and another at 9 s, longest is 9 and it may leave; at 3 s and 8 s it must stay, since 8 is
// not above the limit.
bool AbstractSquadronAction::IsRangedFleeConstraintOk(const HcoSquadron& _squadron) const {
    if (_squadron.HasSkirmishWeapon() || !_squadron.IsTargetedByEnemiesFromMelee()) return true;
    bool allEngaged = true;
    double longest = 0.0;
    const double now = AIController::Now();
    for (const HexCellObject* enemy : _squadron.EnemiesTargetingMeFromMelee()) {
        if (enemy == nullptr) continue;
        allEngaged = allEngaged && enemy->IsTargetedByEnemiesFromMelee();
        longest = std::max(longest, now - enemy->MeleeAttackStartAt());
    }
    return allEngaged || longest > MIN_ATTACKED_TIME_BEFORE_RANGED_FLEE;
}

// Tells whether the squadron's destination, or its own cell, lies exactly one step from a
// capturable that is not yet captured. SquadronIsSuitable then leaves it alone, so that a new
// order does not pull it away.
bool AbstractSquadronAction::WillCapture(const HcoSquadron& _squadron) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return false;
    const Battlefield::List* capturables = battlefield->GetList<HcoAbstractBattlefieldCapturable>(Team::all);
    if (capturables == nullptr) return false;
    const HexCell* cell = _squadron.DestinationOrMainCell();
    if (cell == nullptr) return false;
    for (const auto& entry : *capturables) {
        const auto* capturable = dynamic_cast<const HcoAbstractBattlefieldCapturable*>(entry.get());
        if (capturable == nullptr || capturable->IsFlagCaptured() || capturable->MainCell() == nullptr)
            continue;
        if (HexGrid::Distance(cell, capturable->MainCell()) == 1) return true;
    }
    return false;
}

bool AbstractSquadronAction::ShouldAbandonDefensiveTactics() const {
    const float delay = squadronSettings.delayNoSqAttackToAbandonDefTactics;
    // With a delay of 30 and the last player attack at 100, this turns true just after 130 and
    // false again once a newer attack is recorded. A delay of 0 or less keeps the tactics for
    // good.
    return delay > 0.0f && AIController::Now() - Controller().LastPlayerSquadronAttackTime() > delay;
}

bool AbstractSquadronAction::TargetIsSuitable(const HexCellObject* _target) const {
    return TargetIsSuitable(_target, squadronSettings.onlyUndefended && !ShouldAbandonDefensiveTactics(),
                            squadronSettings.undefendedArea);
}

bool AbstractSquadronAction::TargetIsSuitable(const HexCellObject* _target, bool _onlyUndefended,
                                              int _undefendedArea) {
    if (_target == nullptr || _target->MainCell() == nullptr) return false;
    if (_onlyUndefended && !IsIsolated(*_target, _undefendedArea)) return false;
    HexCell* cell = _target->MainCell();
    // One neighbouring cell with space is enough: a target that is closed in on each side leaves
    // an attacker nowhere to stand.
    bool space = false;
    for (const Coords offset : HexGrid::NEIGHBOUR_OFFSETS) {
        const HexCell* neighbour = cell->Grid()->GetNeighbour(cell->Coords(), offset);
        if (neighbour != nullptr && neighbour->HasSpace()) {
            space = true;
            break;
        }
    }
    return space && _target->CanBeAttacked();
}

bool AbstractSquadronAction::IsIsolated(const HexCellObject& _unit, int _undefendedArea) {
    HexCell* cell = _unit.MainCell();
    // An area below 1 switches the check off, and a unit that is off the grid counts as isolated
    // too.
    if (cell == nullptr || _undefendedArea < 1) return true;
    std::vector<HexCell::Occupant> around;
    cell->Grid()->FillWithHcoNeighbors(cell, around, 0, _undefendedArea);
    for (const auto& occupant : around) {
        const auto* other = dynamic_cast<const HexCellObject*>(occupant.get());
        // The unit itself may be among the occupants found, and battleship parts do not count as
        // defenders; without this line either could make a lone unit look defended.
        if (other == nullptr || other == &_unit || dynamic_cast<const HcoBattleshipPart*>(other) != nullptr)
            continue;
        if (other->IsAllyOf(_unit)) return false;
    }
    return true;
}

const SquadronAction* AbstractSquadronAction::PickSquadronAction() {
    if (squadronActions.empty()) return nullptr;
    // The list is sorted, so the bound keeps the draw near its front: 10 proposals with a
    // fuzziness of 4 give a bound of 4, and 3 proposals give 2. The clamp below keeps the index
    // valid even if a negative fuzziness makes the bound negative.
    const int k = std::min(static_cast<int>(squadronActions.size()) - 1, squadronSettings.choiceFuzziness);
    const int index = Randomizer().Range(0, k);
    return &squadronActions[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<int>(squadronActions.size()) - 1))];
}

// Draws a cell from the rectangle spanned by the two cells: (2,7) and (9,3) allow x from 2 to 9
// and y from 3 to 7. It may hit one of the two ends, and gives null for a spot outside the grid.
// Both cells must be non-null.
HexCell* AbstractSquadronAction::GetRandomIntermediateCellBetween(HexCell* _origin, HexCell* _dest) {
    Tools::SeededRandomizer& randomizer = Randomizer();
    const int x = randomizer.Range(std::min(_origin->X(), _dest->X()), std::max(_origin->X(), _dest->X()));
    const int y = randomizer.Range(std::min(_origin->Y(), _dest->Y()), std::max(_origin->Y(), _dest->Y()));
    HexGrid* grid = _origin->Grid();
    return grid != nullptr && grid->Contains(x, y) ? grid->GetCellAt(x, y) : nullptr;
}

HexCell* AbstractSquadronAction::GetPossibleTargetCell(const HexCellObject& _unit, HexCell* _targetCell,
                                                       int _minDist, int _maxDist) {
    HexCell* origin = _unit.MainCell();
    if (_targetCell == nullptr || origin == nullptr || _minDist > _maxDist) return nullptr;
    HexGrid& grid = *origin->Grid();
    std::vector<HexCell*> ring;
    grid.FillWithNeighbors(_targetCell, ring, _minDist, _maxDist);
    std::vector<HexCell*> path;
    for (HexCell* cell : ring) {
        if (cell == nullptr || !cell->HasSpaceFor(&_unit)) continue;
        path.clear();
        // Only the cost matters here. The first cell that is reachable wins, in the order the grid
        // lists the ring, so it need not be the nearest.
        if (grid.FillWithSafestPathBetween(&path, origin, cell, &_unit, 1.0f) < BLOCKED_PATH_COST)
            return cell;
    }
    return nullptr;
}

bool AbstractSquadronAction::ApplySquadronAction(const SquadronAction& _action) {
    const std::shared_ptr<HcoSquadron>& squadron = _action.squadron;
    if (!squadron || squadron->MainCell() == nullptr) return false;
    HexCell* dest = _action.targetCell;
    if (dest == nullptr && _action.target) dest = _action.target->MainCell();
    // A squadron already heading for that cell is not ordered there again, and the action then
    // counts as not applied.
    if (dest == nullptr || dest == squadron->DestinationCell()) return false;
    HexCell* main = squadron->MainCell();
    HexGrid& grid = *main->Grid();

    HexCell::AdditionalWeights weights;
    bool hasWeights = false;
    if (squadron->IsTargetedByEnemiesFromMelee()) {
        squadron->AddAdditionalSkirmishRisksIfFleeing(weights);
        hasWeights = true;
    }
    if (squadron->IgnoreAsteroidSlowdown()) {
        squadron->RemoveAsteroidsRisksIfIgnoreAsteroids(weights);
        hasWeights = true;
    }
    // Null when neither case above applied, so the path search runs on the plain cell risks.
    const HexCell::AdditionalWeights* extra = hasWeights ? &weights : nullptr;

    std::vector<HexCell*> path;
    // Trips of up to 5 cells go straight; from 6 on a detour through a random cell is tried, and
    // direct turns true again as soon as a condition for it fails.
    bool direct = HexGrid::Distance(dest, main) < 6;
    if (!direct) {
        HexCell* mid = GetRandomIntermediateCellBetween(main, dest);
        direct = mid == nullptr || mid->GetRiskFor(squadron->Team(), CellRiskType::Skirmish) != 0.0f;
        if (!direct) {
            const float firstCost =
                grid.FillWithSafestPathBetween(&path, main, mid, squadron.get(), 1.0f, extra);
            const float firstCells = static_cast<float>(path.size());
            // The first leg is accepted only if each of its cells costs the default on average: 4
            // cells must cost exactly 4 times MOVE_DEFAULT_RISK_BY_CELL, so added risk on the way
            // rules the detour out.
            direct = firstCost != HexCell::MOVE_DEFAULT_RISK_BY_CELL * firstCells;
            if (!direct) {
                std::vector<HexCell*> second;
                const float secondCost =
                    grid.FillWithSafestPathBetween(&second, mid, dest, squadron.get(), 1.0f, extra);
                direct = secondCost > HexCell::MOVE_DEFAULT_RISK_BY_CELL * firstCells;
                if (!direct) path.insert(path.end(), second.begin(), second.end());
            }
        }
    }
    if (direct) {
        // The path may still hold the first leg of a detour that was turned down.
        path.clear();
        grid.FillWithSafestPathBetween(&path, main, dest, squadron.get(), 1.0f, extra);
    }
    if (!path.empty()) path.erase(path.begin());
    const bool ok = Controller().TryMoveSquadron(UnitMovable::Of(squadron), path);
    if (_action.endActionCheckCb) Controller().SetActionOnUnit(squadron, _action.endActionCheckCb);
    return ok;
}

}  // namespace Velmora::Fight::AI::Actions
