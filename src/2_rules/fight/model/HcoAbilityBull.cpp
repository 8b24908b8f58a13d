/*
 * Turns movement along a straight line into speed, and into a blow on stopping. A change of main
 * cell extends the run in straightLineCells or starts it over, then recomputes the speed factor
 * from the distance between the run's first cell and the unit. A change of state goes to
 * OnStateChangedCb, which on a stop uses the same run to scale the damage and to find the cell to
 * strike. The run must therefore stay intact until the blow has been dealt; only then does a new
 * one begin at the unit's cell.
 */
#include "2_rules/fight/model/HcoAbilityBull.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/definitions/SquadronTypeExtensions.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

float HcoAbilityBull::GetBullDamages(int _tier, SquadronType _type) {
    const HcoAbilitySettings& settings = HcoAbilityNameExtensions::Settings();
    const std::vector<float>* list = nullptr;
    switch (_type) {
        case SquadronType::fighter:
            list = &settings.BullFighterDamages();
            break;
        case SquadronType::drone:
            list = &settings.BullDroneDamages();
            break;
        case SquadronType::frigate:
            list = &settings.BullFrigateDamages();
            break;
        default:
            Engine::PlatformLog::Assert("Unimplemented GetBullDamages for " +
                                        SquadronTypeExtensions::ToString(_type));
            return 0.0f;
    }
    // Tiers count from 1, so tier 1 reads entry 0; a tier outside the list gives no damage.
    const int index = _tier - 1;
    if (index < 0 || index >= static_cast<int>(list->size())) return 0.0f;
    return (*list)[static_cast<std::size_t>(index)];
}

float HcoAbilityBull::BullDamages() const {
    const auto* squadron = dynamic_cast<const HcoSquadron*>(&hco);
    // A unit that is not a squadron, or has no definition, goes in as unknown and so ends in the
    // assertion and 0 damage.
    const SquadronType type = squadron != nullptr && squadron->SquadronDef() != nullptr
                                  ? squadron->SquadronDef()->Type()
                                  : SquadronType::unknown;
    return GetBullDamages(hco.Tier(), type);
}

void HcoAbilityBull::OnAbilityAdded() {
    mainCellSubscription = hco.OnMainCellChanged.Subscribe(
        [this](HexCellObject& _unit, HexCell* _previous) { OnMainCellChangedCb(_unit, _previous); });
    stateSubscription =
        hco.OnStateChanged().Subscribe([this](Core::ModelState<HcoState>&, HcoState _previous,
                                              HcoState _current) { OnStateChangedCb(_previous, _current); });
}

void HcoAbilityBull::OnAbilityRemoved() {
    // The factor sits on the unit and not in the ability, so it has to be taken off here or the
    // unit would keep its speed.
    hco.RemoveSpeedFactor(HcoAttributeModifierName::AbilityBull, this);
    mainCellSubscription = Engine::Subscription();
    stateSubscription = Engine::Subscription();
}

// Measures from the run's first cell to the unit's actual position, not to its cell. With an
// acceleration distance of 4, a distance of 3 gives 0.75 and a distance of 5 is capped at 1; an
// empty run gives 0.
float HcoAbilityBull::GetPercentAcceleration() const {
    if (straightLineCells.empty()) return 0.0f;
    const Engine::Vector3 start = straightLineCells.front()->Position();
    const Engine::Vector3 now = hco.Position();
    const float dx = now.x - start.x;
    const float dy = now.y - start.y;
    const float dz = now.z - start.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    return std::clamp(distance / static_cast<float>(Settings().BullAccelerationDistance()), 0.0f, 1.0f);
}

void HcoAbilityBull::UpdateSpeedFactor() {
    // The old factor goes first so that the new one replaces it instead of adding to it.
    hco.RemoveSpeedFactor(HcoAttributeModifierName::AbilityBull, this);
    const HcoAbilitySettings& settings = Settings();
    // Linear between the two settings: with 0.5 at the start and 1.5 at most, half the
    // acceleration gives 0.5 + 0.5 * 1.0 = 1.0.
    const float factor =
        settings.BullInitSpeedFactor() +
        GetPercentAcceleration() * (settings.BullMaxSpeedFactor() - settings.BullInitSpeedFactor());
    hco.AddSpeedFactor(HcoAttributeModifierName::AbilityBull, this, factor, -1.0f,
                       HcoAttributeModifierSubName::None);
}

void HcoAbilityBull::OnMainCellChangedCb(HexCellObject&, HexCell*) {
    HexCell* cell = hco.MainCell();
    if (cell == nullptr) {
        straightLineCells.clear();
        return;
    }
    // Coming back to a cell of the run means the unit has turned round. The test below would miss
    // this, because cells on the way back still lie on the same line.
    if (std::find(straightLineCells.begin(), straightLineCells.end(), cell) != straightLineCells.end()) {
        straightLineCells.clear();
    }
    if (straightLineCells.size() > 1) {
        const Engine::Vector3 f = straightLineCells.front()->Position();
        const Engine::Vector3 l = straightLineCells.back()->Position();
        const Engine::Vector3 p = cell->Position();
        // Twice the signed area of the triangle made by the first, last and new cells, which is 0
        // when they are in line. From (0,0) and (1,0), a step to (2,0) gives 0 and keeps the run,
        // while a step to (1.5,1) gives 1 and ends it. With a single cell in the run any direction
        // fits, hence the size check.
        const double area = (static_cast<double>(f.y) - l.y) * p.x +
                            static_cast<double>(f.x) * (static_cast<double>(l.y) - p.y) +
                            static_cast<double>(l.x) * (static_cast<double>(p.y) - f.y);
        if (std::fabs(area) >= 0.0001) straightLineCells.clear();
    }
    // After a clear this cell is the only one left, so the acceleration is measured from here.
    straightLineCells.push_back(cell);
    UpdateSpeedFactor();
}

HexCell* HcoAbilityBull::GetNextCellInStraightLine() const {
    if (straightLineCells.size() < 2) return nullptr;
    const HexCell* last = straightLineCells.back();
    const HexCell* before = straightLineCells[straightLineCells.size() - 2];
    HexGrid* grid = last->Grid();
    if (grid == nullptr) return nullptr;
    const Engine::Vector3 l = last->Position();
    const Engine::Vector3 k = before->Position();
    // Repeats the last step once more: from (1,0) to (2,0) the next point is (3,0). With fewer
    // than two cells there is no direction, and a point outside the grid gives null.
    const Engine::Vector2 next(l.x + (l.x - k.x), l.y + (l.y - k.y));
    const Coords coords = grid->PositionToCoords(next);
    return grid->Contains(coords) ? grid->GetCellAt(coords) : nullptr;
}

void HcoAbilityBull::OnStateChangedCb(HcoState _previous, HcoState _current) {
    if (hco.State() == HcoState::beingRemoved) {
        straightLineCells.clear();
        hco.RemoveSpeedFactor(HcoAttributeModifierName::AbilityBull, this);
        return;
    }
    // Worked out before the run is cleared, since an empty run would give 0. In the default
    // rounding mode halves go to the even number, so 0.5 of 5 damage is 2.5 and becomes 2.
    const float damages = std::nearbyint(GetPercentAcceleration() * BullDamages());
    const bool stopped =
        _previous == HcoState::moving && (_current == HcoState::idle || _current == HcoState::skirmish);
    // Any change other than moving to idle or skirmish, setting off again for example, rearms the
    // blow and leaves the run as it is.
    if (!stopped) {
        hitDamageDone = false;
        return;
    }
    if (!hitDamageDone) {
        if (HexCell* next = GetNextCellInStraightLine()) {
            // An absorber takes the whole blow alone, and the other occupants of the cell are
            // spared.
            if (const HexCell::Occupant absorber = next->GetFirstDamageAbsorber()) {
                if (auto* unit = dynamic_cast<HexCellObject*>(absorber.get()))
                    unit->TryReceiveDirectDamages(damages, this);
                hitDamageDone = true;
            } else {
                // The blow hits the bull's enemies, whichever side the bull is on.
                const std::vector<HexCell::Occupant> occupants = next->Occupants();
                for (const HexCell::Occupant& occupant : occupants) {
                    auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
                    if (unit == nullptr || !hco.IsEnemyOf(*unit)) continue;
                    unit->TryReceiveDirectDamages(damages, this);
                    hitDamageDone = true;
                }
            }
        }
    }
    // The stop ends the run whether or not anything was struck, and the speed factor falls back to
    // match the new one.
    straightLineCells.clear();
    if (hco.MainCell() != nullptr) straightLineCells.push_back(hco.MainCell());
    UpdateSpeedFactor();
}

}  // namespace Velmora::Fight
