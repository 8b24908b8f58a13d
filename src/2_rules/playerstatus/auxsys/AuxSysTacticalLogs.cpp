/*
 * Prices the system by the victories counted in ParamInt1 and runs the TacticalLogs rules between
 * InitForFight and CleanAfterFight.
 */
#include "2_rules/playerstatus/auxsys/AuxSysTacticalLogs.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmora::PlayerStatus {

AuxSysTacticalLogs::AuxSysTacticalLogs(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::TacticalLogs, _battleshipState, false) {}

int AuxSysTacticalLogs::GetResalePrice() const {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration the price is 0; no default settings are used here.
    if (configuration == nullptr) return 0;
    const AuxiliarySystemConfiguration& tuning = configuration->AuxiliarySystemsConfig();
    const float price =
        std::nearbyint(tuning.TacticalLogPricePerTotalVictory() * static_cast<float>(ParamInt1()));
    // The clamp works on the float, before the cast, because casting a float outside the range of
    // int is undefined. At 10 per victory with a maximum of 50, 3 victories give 30 and 7 give 50.
    return static_cast<int>(
        std::clamp(price, static_cast<float>(INT_MIN), static_cast<float>(tuning.TacticalLogMaxPrice())));
}

void AuxSysTacticalLogs::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysTacticalLogs::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
