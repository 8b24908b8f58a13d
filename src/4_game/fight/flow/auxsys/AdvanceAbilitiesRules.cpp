/*
 * Shortens the ability cooldowns of allied units near the impact of the battleship's weapons that
 * deal no damage. At the start of the fight each such weapon is followed through the shared shot
 * groups, whose callback looks for units around the cell hit. The same groups remember which units
 * a shot has already helped, and they are cleared after the fight.
 */
#include "4_game/fight/flow/auxsys/AdvanceAbilitiesRules.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/tools/FloatExtensions.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::Fight {

AdvanceAbilitiesRules::AdvanceAbilitiesRules(PlayerStatus::AuxiliarySystem& _system,
                                             BattleshipStateForFight& _battleship)
    : AuxiliarySystemFightRules(_system, _battleship), shots(ShotGroups::HitMoment::AfterSpawn) {}

void AdvanceAbilitiesRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    const auto* weapons = battleship->BattleshipState().DeployableWeapons();
    if (weapons == nullptr) return;
    for (const auto& deployable : *weapons) {
        auto* weapon = dynamic_cast<DeployableWeapon*>(deployable.get());
        // Only a damage of exactly zero qualifies; a weapon with any other value is not followed.
        if (weapon == nullptr || weapon->GetWeapon().Data().damages != 0.0f) continue;
        shots.Follow(weapon->GetWeapon(), [this](Projectile& _projectile, HexCell& _cell, bool) {
            OnCellHitCb(_projectile, _cell);
        });
    }
}

void AdvanceAbilitiesRules::OnCellHitCb(Projectile& _projectile, HexCell& _cell) {
    HexGrid* grid = _cell.Grid();
    if (grid == nullptr) return;
    std::vector<HexCell::Occupant> occupants;
    grid->FillWithHcoNeighbors(&_cell, occupants, 0, 1);
    const float seconds = Tuning().ZavozadCooldownAdvanceInSeconds();
    for (const HexCell::Occupant& occupant : occupants) {
        auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant);
        if (unit == nullptr || !PlayerStatus::TeamExtensions::IsAllyOf(Team(), unit->Team())) continue;
        // The mark comes last on purpose: a unit whose cooldown cannot advance is not marked, so a
        // later cell hit by the same shot may still help it. Once marked, a unit beside two cells
        // hit by one shot gains the seconds once, not twice.
        if (!unit->Abilities().CanAdvanceCooldown() || !shots.TryMark(_projectile, *unit)) continue;
        unit->Abilities().Update(seconds, true);
        // The battlefield is needed only for the floating text; the cooldown has already advanced
        // by then.
        if (Battlefield* battlefield = CurrentBattlefield()) {
            battlefield->RequireDisapearingText(
                unit->Position(),
                Tools::Internationalization::i18n::t(
                    FEEDBACK_KEY, {"CHANGE", Tools::FloatExtensions::ERoundStr(seconds, 1)}),
                FeedbackColorType::Positive);
        }
    }
}

}  // namespace Velmora::Fight
