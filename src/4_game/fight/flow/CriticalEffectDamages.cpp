/*
 * Slows the systems of the damaged room by putting multiplying modifiers on the battleship, and
 * takes them off again on deactivation. The modifiers carry this effect as their source, so
 * removal has to name the same source, key and attributes that activation used. The hull room gets
 * no modifier, and an unsupported room is reported by an assert.
 */
#include "4_game/fight/flow/CriticalEffectDamages.h"

#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;
// Activate and Deactivate both loop over this list, so an attribute added here is applied and
// removed alike.
constexpr HcoAttribute squadronAttributes[] = {HcoAttribute::Speed,
                                               HcoAttribute::MeleeFireReloadTimeAcceleration,
                                               HcoAttribute::RangedFireReloadTimeAcceleration};

void ReportRoom(BattleshipRoom _room) {
    Engine::PlatformLog::Assert("Unimplemented Damage critical for room " +
                                std::string(PlayerStatus::BattleshipRoomExtensions::Name(_room)));
}

}  // namespace

bool CriticalEffectDamages::CanBeAddedTo(const BattleshipStateForFight& _battleship, BattleshipRoom _room) {
    // With a limit of 1, a room without damages gives 0 < 1 and accepts the effect, while a room
    // that has it gives 1 < 1 and refuses.
    return _battleship.GetCriticalEffectCount(CriticalEffectType::damages, _room) < MAX_EFFECTS;
}

void CriticalEffectDamages::Activate() {
    switch (Room()) {
        case BattleshipRoom::Hull:
            return;  // deployables and officers read it
        case BattleshipRoom::Weapons:
            Battleship().BattleshipState().AddWeaponsModifier(
                WEAPON_CRITICAL_KEY, this, WeaponAttributes::ReloadSpeedFactor,
                Tools::AttributeModifierType::Multiply, WEAPON_DOWN_FACTOR, -1.0f);
            return;
        case BattleshipRoom::Squadrons:
            // One modifier per attribute: flight speed and both reload rates each drop to 0.7 of
            // their value.
            for (HcoAttribute attribute : squadronAttributes) {
                Battleship().AddSquadronsModifier(HcoAttributeModifierName::SquadronCritical, this, attribute,
                                                  Tools::AttributeModifierType::Multiply,
                                                  SQUADRON_DOWN_FACTOR);
            }
            return;
        default:
            ReportRoom(Room());
    }
}

void CriticalEffectDamages::Deactivate() {
    // Comes before the switch because the hull case returns without doing anything else, and the
    // effect must turn inactive in that room too.
    CriticalEffect::Deactivate();
    switch (Room()) {
        case BattleshipRoom::Hull:
            return;
        case BattleshipRoom::Weapons:
            Battleship().BattleshipState().RemoveWeaponsModifiersFrom(
                WEAPON_CRITICAL_KEY, WeaponAttributes::ReloadSpeedFactor, this);
            return;
        case BattleshipRoom::Squadrons:
            for (HcoAttribute attribute : squadronAttributes) {
                Battleship().RemoveSquadronsModifiersFrom("SquadronCritical", this, attribute);
            }
            return;
        default:
            ReportRoom(Room());
    }
}

}  // namespace Velmora::Fight
