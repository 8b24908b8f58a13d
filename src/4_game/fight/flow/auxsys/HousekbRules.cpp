/*
 * Follows the weapons in the battleship's docks and turns their hits on allies into timed melee
 * boosts. It uses two layers of subscriptions: one per dock tells when its weapon changes, and one
 * per qualifying weapon, keyed by the weapon's address, tells when it hits a unit. The dock layer
 * keeps the weapon layer up to date. The speed modifier stands apart from both, added at the start
 * and removed at the end.
 */
#include "4_game/fight/flow/auxsys/HousekbRules.h"

#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::Fight {

namespace {
Weapon* WeaponOf(AbstractDeployable* _deployable) {
    auto* weapon = dynamic_cast<DeployableWeapon*>(_deployable);
    return weapon != nullptr ? &weapon->GetWeapon() : nullptr;
}
}  // namespace

void HousekbRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    battleship->AddSquadronsModifier(MODIFIER_KEY, Source(), HcoAttribute::Speed,
                                     Tools::AttributeModifierType::Multiply,
                                     Tuning().MutatorHousekbSquadronSpeedFactor());
    for (const auto& idock : battleship->BattleshipState().WeaponDocks()) {
        auto* dock = dynamic_cast<Dock*>(idock.get());
        if (dock == nullptr) continue;
        dockSubscriptions.push_back(dock->OnDeployableChanged.Subscribe(
            [this](Dock&, AbstractDeployable* _previous, AbstractDeployable* _current) {
                // The old weapon's entry goes before the new one is added, so an event naming the
                // same weapon on both sides still ends with a live listener.
                if (Weapon* previous = WeaponOf(_previous)) weaponSubscriptions.erase(previous);
                if (Weapon* current = WeaponOf(_current)) AddWeaponListener(*current);
            }));
        if (Weapon* weapon = WeaponOf(dock->CurrentDeployable())) AddWeaponListener(*weapon);
    }
}

void HousekbRules::AddWeaponListener(Weapon& _weapon) {
    if (_weapon.Data().damages <= 0.0f || _weapon.Data().noFieldDamage) return;
    // Assigning by key replaces an earlier subscription of the same weapon, so one hit does not
    // call back twice.
    weaponSubscriptions[&_weapon] = _weapon.OnUnitHit.Subscribe(
        [this](Weapon& _shooter, Projectile&, HexCellObject& _unit) { OnUnitHitCb(_shooter, _unit); });
}

void HousekbRules::OnUnitHitCb(Weapon& _weapon, HexCellObject& _unit) {
    const IFleetMember* owner = _weapon.Owner();
    // Allegiance is measured against the weapon's owner, and a weapon without an owner boosts
    // nobody.
    if (owner == nullptr || !PlayerStatus::TeamExtensions::IsAllyOf(_unit.Team(), owner->FleetTeam())) return;
    const Weapon* melee = _unit.SkirmishWeapon();
    // A unit with no melee weapon, or one whose base rate is zero, has nothing to speed up.
    if (melee == nullptr || melee->BaseFireBySecond() <= 0.0f) return;
    const AuxiliarySystemConfiguration& tuning = Tuning();
    _unit.ProlongateOrAddModifier(MODIFIER_KEY, Source(), HcoAttribute::MeleeFireReloadTimeAcceleration,
                                  Tools::AttributeModifierType::Multiply,
                                  tuning.MutatorHousekbSquadronAttackFactor(),
                                  tuning.MutatorHousekbSquadronAttackDuration(), BONUS_SUBKEY);
}

void HousekbRules::OnCleanAfterFight() {
    dockSubscriptions.clear();
    weaponSubscriptions.clear();
    if (const auto battleship = Battleship()) {
        // Only the speed modifier was given to the squadrons as a group; the melee boosts sit on
        // single units and carry a duration.
        battleship->RemoveSquadronsModifiersFrom(MODIFIER_KEY, Source(), HcoAttribute::Speed);
    }
}

}  // namespace Velmora::Fight
