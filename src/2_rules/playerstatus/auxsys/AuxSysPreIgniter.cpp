/*
 * Loads the leading weapon docks at fight start, taking the number from how many PreIgniter
 * systems the battleship has.
 */
#include "2_rules/playerstatus/auxsys/AuxSysPreIgniter.h"

#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDock.h"

namespace Velmora::PlayerStatus {

AuxSysPreIgniter::AuxSysPreIgniter(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::PreIgniter, _battleshipState, false) {}

void AuxSysPreIgniter::InitForFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    const int count = battleshipState.AuxiliarySystemTypeCount(AuxiliarySystemType::PreIgniter);
    const auto& docks = battleshipState.WeaponDocks();
    for (std::size_t i = 0; i < docks.size(); ++i) {
        // The slot index is compared, so an empty slot uses up its place: with a count of 2 and
        // slot 0 empty, dock 1 alone is loaded. Several instances write the same value to the same
        // docks.
        if (docks[i] != nullptr && static_cast<int>(i) < count) docks[i]->SetDockStartupLoadedPercent(1.0f);
    }
}

}  // namespace Velmora::PlayerStatus
