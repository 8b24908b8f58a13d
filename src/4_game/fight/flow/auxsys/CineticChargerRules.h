#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

// Each point of damage the battleship's hull takes loads one of its deployed weapons a little:
// the first charger loads the weapon of the first deployed weapon dock, the second the second's.
class CineticChargerRules : public AuxiliarySystemFightRules {
public:
    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override { damageSubscription.Reset(); }

private:
    void OnDamageReceivedCb(BattleshipStateForFight& _battleship, float _damage);

    Engine::Subscription damageSubscription;
};

}  // namespace Velmora::Fight
