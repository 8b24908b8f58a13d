/*
 * Turns damage received by the battleship into loading time for one of its own weapons. The weapon
 * is looked up again at each hit, so a dock that deploys or empties during the fight can shift
 * which weapon is loaded.
 */
#include "4_game/fight/flow/auxsys/CineticChargerRules.h"

#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDock.h"

namespace Velmora::Fight {

void CineticChargerRules::OnInitForFight() {
    const auto battleship = Battleship();
    if (battleship == nullptr) return;
    damageSubscription =
        battleship->OnDamageReceived.Subscribe([this](BattleshipStateForFight& _battleship, float _damage) {
            OnDamageReceivedCb(_battleship, _damage);
        });
}

void CineticChargerRules::OnDamageReceivedCb(BattleshipStateForFight& _battleship, float _damage) {
    const int index = System().GetTypeIndex();
    int deployed = 0;
    DeployableWeapon* loaded = nullptr;
    for (const auto& dock : _battleship.BattleshipState().WeaponDocks()) {
        if (dock == nullptr || dock->GetState() != DockState::deployed ||
            dock->CurrentDeployable() == nullptr)
            continue;
        // Only occupied, deployed docks are counted: with index 1 and docks deployed, empty,
        // deployed, the third one is picked.
        if (deployed++ != index) continue;
        loaded = dynamic_cast<DeployableWeapon*>(dock->CurrentDeployable());
        break;
    }
    if (loaded == nullptr) return;
    Weapon& weapon = loaded->GetWeapon();
    // Scaling by the full load time makes equal damage worth an equal fraction of any weapon: at
    // 0.01 per damage, 20 damage on a duration of 10 passes 2.
    weapon.Update(Tuning().CineticChargerPercentLoadPerDamage() * _damage * weapon.FullReadynessDuration());
    weapon.TickTimerIncrement();
}

}  // namespace Velmora::Fight
