/*
 * Answers each query from the wrapped battleship state at the moment of the call. Without a state
 * the numbers are 0, the flags false and the officer list empty, so callers need no null check of
 * their own before asking.
 */
#include "2_rules/playerstatus/PlayerBattleship.h"

#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include <algorithm>

namespace Velmora::PlayerStatus {

// The span only views the state's list and owns nothing; don't keep it across changes to the crew.
std::span<const std::shared_ptr<OfficerState>> PlayerBattleship::Officers() const {
    if (state == nullptr) return {};
    return state->Officers();
}

int PlayerBattleship::UnwreckedSquadronCount() const {
    if (state == nullptr) return 0;
    return static_cast<int>(
        std::count_if(state->Squadrons().begin(), state->Squadrons().end(),
                      [](const auto& _squadron) { return _squadron != nullptr && !_squadron->Wrecked(); }));
}

int PlayerBattleship::UninjuredOfficerCount() const {
    if (state == nullptr) return 0;
    return static_cast<int>(
        std::count_if(state->Officers().begin(), state->Officers().end(),
                      [](const auto& _officer) { return _officer != nullptr && !_officer->Damaged(); }));
}

int PlayerBattleship::UnbrokenHullPartCount() const {
    // The life model can be absent even when the state exists, so both are checked before the
    // call.
    if (state == nullptr || state->BattleshipLife() == nullptr) return 0;
    return state->BattleshipLife()->GetNonBrokenHullPartCount();
}

int PlayerBattleship::RefuelLevel() const {
    // Level 0 can therefore also mean that there is no state or no upgrade model.
    if (state == nullptr || state->UpgradeModel() == nullptr) return 0;
    return state->UpgradeModel()->GetUpgradeCurrentLevel(UpgradeType::Refuel);
}

int PlayerBattleship::MinPossibleRefuel() const {
    return state == nullptr ? 0 : state->MinPossibleRefuel();
}
int PlayerBattleship::MaxPossibleBaseRefuel() const {
    return state == nullptr ? 0 : state->MaxPossibleBaseRefuel();
}
int PlayerBattleship::MaxPossibleAdditionalRefuel() const {
    return state == nullptr ? 0 : state->MaxPossibleAdditionalRefuel();
}
bool PlayerBattleship::HasUpgradedFuel() const {
    return state != nullptr && state->hasUpgradedFuel;
}
bool PlayerBattleship::HasAuxiliarySystemType(AuxiliarySystemType _type) const {
    return state != nullptr && state->HasAuxiliarySystemType(_type);
}

}  // namespace Velmora::PlayerStatus
