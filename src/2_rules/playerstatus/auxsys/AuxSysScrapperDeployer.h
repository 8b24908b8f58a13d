#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

#include <string_view>

namespace Velmora::PlayerStatus {

// Shortens the squadron dock locks and raises the life of wrecked squadrons.
class AuxSysScrapperDeployer : public AuxiliarySystem {
public:
    explicit AuxSysScrapperDeployer(PlayerStatus::BattleshipState& _battleshipState);

    static constexpr std::string_view SCRAPPER_DEPLOYER_KEY = "ScrapperDeployer";

    static float DockLockFactor();
    static float WreckedLifeFactor();
    // Shorter squadron dock locks and sturdier wrecks while the system is carried.
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Velmora::PlayerStatus
