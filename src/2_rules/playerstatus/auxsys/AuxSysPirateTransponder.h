#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes the battleground's neutral turrets side with the carrier and lowers shop prices.
class AuxSysPirateTransponder : public AuxiliarySystem {
public:
    explicit AuxSysPirateTransponder(PlayerStatus::BattleshipState& _battleshipState);

    // Its side is allied with the neutral side for the fight.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;

private:
    // The neutral-alliance switch of the owner's side.
    bool& NeutralSwitch() const;
};

}  // namespace Velmora::PlayerStatus
