/*
 * Turns the cell hits of the battleship's single-cell weapons into life regeneration for allies
 * around the cell. The weapons to follow are picked once, at the start of the fight. From then on
 * each hit comes in through the callback given to shots, which also remembers which units a
 * projectile has already served.
 */
#include "4_game/fight/flow/auxsys/EmpireVidizaRules.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::Fight {

EmpireVidizaRules::EmpireVidizaRules(PlayerStatus::AuxiliarySystem& _system,
                                     BattleshipStateForFight& _battleship)
    : AuxiliarySystemFightRules(_system, _battleship), shots(ShotGroups::HitMoment::BeforeSpawn) {}

void EmpireVidizaRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    const auto* weapons = battleship->BattleshipState().DeployableWeapons();
    if (weapons == nullptr) return;
    for (const auto& deployable : *weapons) {
        auto* weapon = dynamic_cast<DeployableWeapon*>(deployable.get());
        if (weapon == nullptr || weapon->GetWeapon().Data().gabarit.CellCount() != 1) continue;
        shots.Follow(weapon->GetWeapon(), [this](Projectile& _projectile, HexCell& _cell, bool _damaged) {
            OnCellHitCb(_projectile, _cell, _damaged);
        });
    }
}

void EmpireVidizaRules::OnCellHitCb(Projectile& _projectile, HexCell& _cell, bool _damagedSomething) {
    // A shot that damaged nothing still counts when its data has a unit to spawn; a shot that did
    // neither heals nobody.
    if (!_damagedSomething && !_projectile.Data().HasSpawnedHco()) return;
    HexGrid* grid = _cell.Grid();
    if (grid == nullptr) return;
    std::vector<HexCell::Occupant> occupants;
    // Steps 0 to 1 take in the hit cell itself as well as its direct neighbours.
    grid->FillWithHcoNeighbors(&_cell, occupants, 0, 1);
    for (const HexCell::Occupant& occupant : occupants) {
        auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant);
        if (unit == nullptr || !PlayerStatus::TeamExtensions::IsAllyOf(Team(), unit->Team())) continue;
        if (const auto* squadron = dynamic_cast<const HcoSquadron*>(unit.get());
            squadron != nullptr && squadron->Wrecked())
            continue;
        // Asked after the side and wreck tests, so a unit passed over by them is not marked as
        // served by this shot. It also stops a second regeneration when the same unit turns up
        // again around another cell.
        if (!shots.TryMark(_projectile, *unit)) continue;
        unit->AddLifeRegen(Source(), Tuning().MutatorEmpireVidizaRegenDuration());
    }
}

}  // namespace Velmora::Fight
