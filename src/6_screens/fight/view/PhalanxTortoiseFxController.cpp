/*
 * Keeps six link lines in step with a unit's place in a formation, driven by two events of its
 * battleship's PhalanxRules. _Init finds those rules, subscribes and redraws; a formation change
 * recomputes the lines from the grid, and a shared hit fires a trigger on the one line that points
 * at the other unit. The numeric value of HexNeighbour indexes the name table, the line array and
 * the refresh's local arrays alike, so their orders must agree. _Reset drops the subscriptions and
 * the rules pointer but leaves the lines as they stand.
 */
#include "6_screens/fight/view/PhalanxTortoiseFxController.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/auxsys/PhalanxRules.h"
#include "6_screens/fight/view/PhalanxTortoiseFxLine.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>
#include <string>

namespace Velmora::Fight {

namespace {
// Indexed by HexNeighbour's value, so the order must follow the enum: entry 2 names the line for
// Right.
constexpr std::array<const char*, 6> LINE_NAMES = {"TopLeft",     "TopRight",   "Right",
                                                   "BottomRight", "BottomLeft", "Left"};

// The formation rules of the unit's battleship, when its mutator is the phalanx's and a fight runs.
PhalanxRules* FindMutator(const HexCellObject& _unit) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    PlayerStatus::IBattleshipStateForFight* battleship = battlefield->GetBattleship(_unit.Team());
    if (battleship == nullptr) return nullptr;
    const std::shared_ptr<PlayerStatus::AuxiliarySystem>& system = battleship->BattleshipState().Mutator();
    // The cast gives null when the mutator's rules are of another kind, so callers see the same
    // answer as for a missing mutator.
    return system == nullptr ? nullptr : dynamic_cast<PhalanxRules*>(system->FightRules());
}
}  // namespace

PhalanxTortoiseFxController& PhalanxTortoiseFxController::Create(Engine::GameObject& _parent) {
    Engine::GameObject& object = _parent.CreateChild("PhalanxTortoiseFx");
    auto& controller = object.AddComponent<PhalanxTortoiseFxController>();
    for (std::size_t i = 0; i < LINE_NAMES.size(); ++i) {
        controller.neighbourLines[i] = PhalanxTortoiseFxLine::Create(object, LINE_NAMES[i]);
    }
    return controller;
}

// Meant for adjacent cells only, which is not checked: equal coordinates come out as Left. From an
// even row the same x in the next row lies to the right, from an odd row to the left. So (3,2) to
// (3,1) is TopRight, while (3,3) to (3,2) is TopLeft.
HexNeighbour PhalanxTortoiseFxController::DirectionTo(Coords _from, Coords _to) {
    if (_to.y == _from.y) return _to.x > _from.x ? HexNeighbour::Right : HexNeighbour::Left;
    const bool evenRow = _from.y % 2 == 0;
    const bool rightSide = evenRow ? _to.x == _from.x : _to.x != _from.x;
    if (_to.y < _from.y) return rightSide ? HexNeighbour::TopRight : HexNeighbour::TopLeft;
    return rightSide ? HexNeighbour::BottomRight : HexNeighbour::BottomLeft;
}

PhalanxTortoiseFxLine* PhalanxTortoiseFxController::Line(HexNeighbour _direction) const {
    return neighbourLines[static_cast<std::size_t>(_direction)].Get();
}

void PhalanxTortoiseFxController::SetLine(HexNeighbour _direction, PhalanxTortoiseFxLine* _line) {
    neighbourLines[static_cast<std::size_t>(_direction)] = _line;
}

bool PhalanxTortoiseFxController::IsLineActive(HexNeighbour _direction) const {
    const PhalanxTortoiseFxLine* line = Line(_direction);
    return line != nullptr && line->gameObject().ActiveSelf();
}

int PhalanxTortoiseFxController::ActiveLineCount() const {
    int count = 0;
    for (int i = 0; i < 6; ++i) count += IsLineActive(static_cast<HexNeighbour>(i)) ? 1 : 0;
    return count;
}

void PhalanxTortoiseFxController::_Init() {
    const std::shared_ptr<HexCellObject>& unit = AttachedObject();
    mutator = unit == nullptr ? nullptr : FindMutator(*unit);
    if (mutator != nullptr) {
        // Both callbacks capture this, so their subscriptions are held in members that _Reset can
        // release.
        damageSharedSubscription = mutator->OnDamageShared.Subscribe(
            [this](HexCellObject& _hit, HexCellObject& _sharer, float) { OnDamageSharedCb(_hit, _sharer); });
        // The unit that changed is ignored, because a neighbour's change can add or remove a link
        // here just as this unit's own can.
        tortoiseChangedSubscription =
            mutator->OnTortoiseChanged.Subscribe([this](HexCellObject&) { RefreshLines(); });
    } else if (unit != nullptr) {
        Engine::PlatformLog::Assert(MISSING_MUTATOR_ASSERT);
    }
    // Runs without a unit or rules as well; with no unit it switches all the lines off.
    RefreshLines();
}

void PhalanxTortoiseFxController::_Reset() {
    damageSharedSubscription.Reset();
    tortoiseChangedSubscription.Reset();
    mutator = nullptr;
}

void PhalanxTortoiseFxController::SetLineActive(int _index, bool _active) {
    PhalanxTortoiseFxLine* line = neighbourLines[static_cast<std::size_t>(_index)].Get();
    // The state is compared first, so SetActive is called only for a real change.
    if (line != nullptr && line->gameObject().ActiveSelf() != _active) line->gameObject().SetActive(_active);
}

// Rebuilds all six directions from the grid as it is now. The flags start false, so a direction
// that finds no partner, or every direction when there is no cell or grid, is switched off by the
// last loop.
void PhalanxTortoiseFxController::RefreshLines() {
    const std::shared_ptr<HexCellObject>& unit = AttachedObject();
    HexCell* cell = unit == nullptr ? nullptr : unit->MainCell();
    HexGrid* grid = unit == nullptr ? nullptr : unit->Grid();
    std::array<bool, 6> active{};
    // Each partner draws its half of the link, so the two halves meet between the cells.
    std::array<Engine::Vector3, 6> ends{};
    if (cell != nullptr && grid != nullptr) {
        HexGrid::Path around;
        grid->FillWithNeighbors(cell, around, 1, 1);
        for (HexCell* neighbour : around) {
            // The unit's own cell has to be skipped, since DirectionTo would report it as Left.
            if (neighbour == nullptr || neighbour == cell) continue;
            const bool partner = std::any_of(
                neighbour->Occupants().begin(), neighbour->Occupants().end(),
                [&](const HexCell::Occupant& _occupant) {
                    // Comparing with the unit itself keeps a unit that also occupies a
                    // neighbouring cell from being linked to itself.
                    const auto* other = dynamic_cast<const HexCellObject*>(_occupant.get());
                    return other != nullptr && other != unit.get() && other->Team() == unit->Team() &&
                           PhalanxRules::HasTortoiseModifier(*other, nullptr);
                });
            if (!partner) continue;
            const auto direction = static_cast<std::size_t>(DirectionTo(cell->Coords(), neighbour->Coords()));
            active[direction] = true;
            // Relative to this cell: a neighbour at offset (1, 0, 0) gives the end (0.5, 0, 0).
            ends[direction] = (neighbour->Position() - cell->Position()) * 0.5f;
        }
    }
    for (int i = 0; i < 6; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The end is set before the line is activated, so a line that appears already points at
        // its partner. A line being switched off keeps its old end.
        if (PhalanxTortoiseFxLine* line = neighbourLines[index].Get(); line != nullptr && active[index])
            line->SetEnd(ends[index]);
        SetLineActive(i, active[index]);
    }
}

void PhalanxTortoiseFxController::OnDamageSharedCb(HexCellObject& _hit, HexCellObject& _sharer) {
    const HexCellObject* unit = AttachedObject().get();
    // The event names a pair of units, and a controller whose unit is neither of them ignores it.
    if (unit == nullptr || (unit != &_hit && unit != &_sharer)) return;
    // The controller of the hit unit plays the forward pulse and that of the sharer the inverse
    // one, so both halves of a link can react to one event.
    const bool isSupport = unit == &_sharer;
    const HexCellObject& other = isSupport ? _hit : _sharer;
    if (unit->MainCell() == nullptr || other.MainCell() == nullptr) return;
    // DirectionTo means something only for adjacent cells, so sharing over a longer distance shows
    // no pulse.
    if (HexGrid::Distance(unit->MainCell(), other.MainCell()) != 1) return;
    PhalanxTortoiseFxLine* line = Line(DirectionTo(unit->MainCell()->Coords(), other.MainCell()->Coords()));
    if (line == nullptr) return;
    line->SetTrigger(isSupport ? PhalanxTortoiseFxLine::INVERSE_FEEDBACK_TRIGGER
                               : PhalanxTortoiseFxLine::FEEDBACK_TRIGGER);
}

// Takes over the grandparent's rotation, so that a turn of the parent does not swing lines whose
// ends were computed from cell positions. Without a grandparent the rotation is left alone.
void PhalanxTortoiseFxController::LateUpdate() {
    Engine::GameObject* parent = gameObject().Parent();
    Engine::GameObject* grandParent = parent == nullptr ? nullptr : parent->Parent();
    if (grandParent != nullptr) transform().SetRotation(grandParent->transform().Rotation());
}

}  // namespace Velmora::Fight
