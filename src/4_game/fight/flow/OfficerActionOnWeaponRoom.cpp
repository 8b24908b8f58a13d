/*
 * Gives the battleship's weapons a bonus while the officer is ready, or clears critical effects on
 * a timer, depending on the officer's ability. The bonus runs from OnOfficerReady to
 * OnOfficerNotReady, which add and remove a modifier under the same key and officer; that modifier
 * is itself the record that the boost is on. The repair runs through CanDoRoomAction,
 * GetRoomActionDelay and DoRoomAutoAction, which give a result only for the critical repair
 * ability.
 */
#include "4_game/fight/flow/OfficerActionOnWeaponRoom.h"

#include "2_rules/fight/model/FightTuning.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableOfficer.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <limits>

namespace Velmora::Fight {

using InfoPanels::OfficerAbilityType;

bool OfficerActionOnWeaponRoom::HasAutoAction() const {
    return AbilityType() == OfficerAbilityType::speedUpCriticalRepair || MustRepair();
}

bool OfficerActionOnWeaponRoom::CanUpdateRoomAction() const {
    // During a battle the repair ability proceeds only while some critical effect exists. Without
    // a battlefield it falls through to HasAutoAction, which is true for that ability.
    if (Battlefield::Instance() != nullptr && AbilityType() == OfficerAbilityType::speedUpCriticalRepair) {
        return CanDoRoomAction();
    }
    return HasAutoAction();
}

bool OfficerActionOnWeaponRoom::CanDoRoomAction() const {
    const BattleshipStateForFight* battleship = FightBattleship();
    return Battlefield::Instance() != nullptr && battleship != nullptr &&
           AbilityType() == OfficerAbilityType::speedUpCriticalRepair && battleship->HasAnyCriticalEffect();
}

float OfficerActionOnWeaponRoom::GetRoomActionDelay() const {
    // An infinite delay can never elapse, so other abilities have no timed action here. For the
    // repair ability, a base time of 20 and a factor of 0.5 would give 10.
    if (AbilityType() != OfficerAbilityType::speedUpCriticalRepair)
        return std::numeric_limits<float>::infinity();
    return FightTuning::Fight().CriticalRepairTime() *
           FightTuning::Officers().SpecialistOfficerCriticalRepairTimeFactor();
}

void OfficerActionOnWeaponRoom::DoRoomAutoAction() {
    BattleshipStateForFight* battleship = FightBattleship();
    if (battleship != nullptr && AbilityType() == OfficerAbilityType::speedUpCriticalRepair) {
        // Both optionals stay empty, so the action names no particular effect to remove.
        battleship->RemoveCriticalEffect(std::nullopt, std::nullopt);
    }
}

bool OfficerActionOnWeaponRoom::IsBoostingWeapons() const {
    const IFightBattleship* battleship = Battleship();
    return battleship != nullptr &&
           battleship->BattleshipState().HasWeaponsModifiersFrom(WEAPON_BOOST_KEY, &Officer());
}

void OfficerActionOnWeaponRoom::OnOfficerReady() {
    IFightBattleship* battleship = Battleship();
    // A repeated call while the boost is on must not add a second modifier, which would multiply
    // the bonus twice.
    if (battleship == nullptr || IsBoostingWeapons()) return;
    const OfficerConfiguration& officers = FightTuning::Officers();
    WeaponAttributes attribute{};
    float value = 1.0f;
    switch (AbilityType()) {
        case OfficerAbilityType::weaponLongLaster:
            attribute = WeaponAttributes::EffectLastingFactor;
            value = officers.SpecialistOfficerEffectLastingFactor();
            break;
        case OfficerAbilityType::speedUpWeaponCharge:
            attribute = WeaponAttributes::ReloadSpeedFactor;
            value = officers.SupportWeaponFiringSpeedFactor();
            break;
        case OfficerAbilityType::weaponCritical:
            attribute = WeaponAttributes::HeatFactor;
            value = officers.SpecialistOfficerWeaponHeatFactor();
            break;
        default:
            // Abilities without a weapon bonus leave before anything is registered, so the initial
            // attribute and value are never applied.
            return;
    }
    battleship->BattleshipState().AddWeaponsModifier(WEAPON_BOOST_KEY, &Officer(), attribute,
                                                     Tools::AttributeModifierType::Multiply, value, -1.0f);
}

void OfficerActionOnWeaponRoom::OnOfficerNotReady() {
    // A true result also proves that Battleship() is not null, which the next line relies on.
    if (!IsBoostingWeapons()) return;
    Battleship()->BattleshipState().RemoveWeaponsModifiersFrom(WEAPON_BOOST_KEY, &Officer());
}

}  // namespace Velmora::Fight
