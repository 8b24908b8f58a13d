/*
 * Puts a poison modifier on the projectiles of each damaging weapon in the battleship's weapon
 * docks when the fight starts, then follows the docks' changes to move it from the weapon taken
 * out to the one put in. The modifier lives in the weapon's own data and is recognised there by
 * its data id, so taking it back leaves the weapon's other projectile modifiers alone. Weak
 * handles to the poisoned weapons let the cleaning reach those still alive, docked or not.
 */
#include "4_game/fight/flow/auxsys/PoisonedWeaponsRules.h"

#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/HcoModifierData.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>

namespace Velmora::Fight {

namespace {
// An empty dock's null deployable and a deployable that is no weapon both give null, which
// TryPoison ignores.
std::shared_ptr<Weapon> WeaponOf(AbstractDeployable* _deployable) {
    const auto* weapon = dynamic_cast<DeployableWeapon*>(_deployable);
    return weapon != nullptr ? weapon->WeaponHandle() : nullptr;
}
bool IsOurs(const HcoModifierData& _modifier) {
    return _modifier.DataId() && *_modifier.DataId() == PoisonedWeaponsRules::MODIFIER_DATA_ID;
}
}  // namespace

bool PoisonedWeaponsRules::IsPoisoned(const Weapon& _weapon) {
    const auto& modifiers = _weapon.Data().projectileModifiers;
    return std::any_of(modifiers.begin(), modifiers.end(), IsOurs);
}

void PoisonedWeaponsRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    for (const auto& idock : battleship->BattleshipState().WeaponDocks()) {
        auto* dock = dynamic_cast<Dock*>(idock.get());
        if (dock == nullptr) continue;
        dockSubscriptions.push_back(dock->OnDeployableChanged.Subscribe(
            [this](Dock&, AbstractDeployable* _previous, AbstractDeployable* _current) {
                // The previous weapon is cleared before the current one is poisoned; the reverse
                // order would strip the poison if both were the same weapon.
                if (const auto previous = WeaponOf(_previous)) UnPoison(*previous);
                TryPoison(WeaponOf(_current));
            }));
        // The subscription reports later changes only, so the weapon already docked is handled
        // here.
        TryPoison(WeaponOf(dock->CurrentDeployable()));
    }
}

void PoisonedWeaponsRules::TryPoison(const std::shared_ptr<Weapon>& _weapon) {
    if (_weapon == nullptr || _weapon->Data().damages <= 0.0f || _weapon->Data().noFieldDamage) return;
    // The rate is negated because the modifier adds to health per second: a tuning value of 2 adds
    // -2.
    _weapon->Data().projectileModifiers.emplace_back(
        HcoAttributeModifierName::Poison, HcoAttribute::PercentHealthPerSecond,
        Tools::AttributeModifierType::Add, -FightTuning().PoisonPercentHealthPerSeconds(),
        Tuning().PoisonDuration(), HcoAttributeModifierSubName::None, std::string(MODIFIER_DATA_ID));
    // A weapon docked twice is listed twice, which is harmless: its second UnPoison finds nothing
    // left to erase.
    poisoned.push_back(_weapon);
}

void PoisonedWeaponsRules::UnPoison(Weapon& _weapon) {
    auto& modifiers = _weapon.Data().projectileModifiers;
    modifiers.erase(std::remove_if(modifiers.begin(), modifiers.end(), IsOurs), modifiers.end());
}

void PoisonedWeaponsRules::OnCleanAfterFight() {
    dockSubscriptions.clear();
    for (const auto& handle : poisoned) {
        if (const auto weapon = handle.lock()) UnPoison(*weapon);
    }
    poisoned.clear();
}

}  // namespace Velmora::Fight
