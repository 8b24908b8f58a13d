#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

#include <string_view>

namespace Velmora::PlayerStatus {

// Faction mutator of the Phalanx: squadron formations that change fire rate and speed.
class MutatorPhalanx : public AuxiliarySystem {
public:
    static constexpr std::string_view PHALANX_DOCKLOCK_KEY = "phalanxDockLock";

    explicit MutatorPhalanx(PlayerStatus::BattleshipState& _battleshipState);

    static float DockLockFactor();
    // The battleship's squadron docks stay locked longer after use while it carries the mutator.
    void Activate() override;
    void Deactivate() override;

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    // Steps its rules on the battlefield while a fight runs.
    void Update(float _deltaTime) override;
};

}  // namespace Velmora::PlayerStatus
