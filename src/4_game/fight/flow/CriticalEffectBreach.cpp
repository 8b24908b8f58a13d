/*
 * Closes the weapon or squadron docks of the battleship when the effect is activated and reopens
 * them when it is deactivated. Both directions go through one helper that picks the docks by room,
 * and a room of another kind is reported by an assert.
 */
#include "4_game/fight/flow/CriticalEffectBreach.h"

#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;

void Breach(BattleshipStateForFight& _battleship, BattleshipRoom _room, bool _breached) {
    if (_room == BattleshipRoom::Weapons) {
        _breached ? _battleship.BreachWeaponDocks() : _battleship.UnBreachWeaponDocks();
    } else if (_room == BattleshipRoom::Squadrons) {
        _breached ? _battleship.BreachSquadronDocks() : _battleship.UnBreachSquadronDocks();
    } else {
        Engine::PlatformLog::Assert("Unimplemented Damage critical for room " +
                                    std::string(PlayerStatus::BattleshipRoomExtensions::Name(_room)));
    }
}

}  // namespace

void CriticalEffectBreach::Activate() {
    Breach(Battleship(), Room(), true);
}

void CriticalEffectBreach::Deactivate() {
    // Clears the active flag first, so the effect already reads as inactive while the docks
    // reopen.
    CriticalEffect::Deactivate();
    Breach(Battleship(), Room(), false);
}

}  // namespace Velmora::Fight
