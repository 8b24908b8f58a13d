#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the Zavozad: a regenerating shield bar.
class MutatorZavozad : public AuxiliarySystem {
public:
    explicit MutatorZavozad(PlayerStatus::BattleshipState& _battleshipState);

    // The hull's last bar becomes a regenerating shield bar; taking the mutator away gives it back.
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Velmora::PlayerStatus
