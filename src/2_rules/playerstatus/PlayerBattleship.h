/*
 * Adapts a shared battleship state to the read-only interface, caching nothing, so answers follow
 * later changes to the state.
 */
#pragma once

#include "2_rules/playerstatus/IPlayerBattleship.h"

#include <memory>

namespace Velmora::PlayerStatus {

// The player's battleship state as the player state reads it.
class PlayerBattleship : public IPlayerBattleship {
public:
    // A null state is accepted; the queries then fall back to empty answers.
    explicit PlayerBattleship(std::shared_ptr<BattleshipState> _state) : state(std::move(_state)) {}

    std::shared_ptr<BattleshipState> State() const override { return state; }
    std::span<const std::shared_ptr<OfficerState>> Officers() const override;
    int UnwreckedSquadronCount() const override;
    int UninjuredOfficerCount() const override;
    int UnbrokenHullPartCount() const override;
    int RefuelLevel() const override;
    int MinPossibleRefuel() const override;
    int MaxPossibleBaseRefuel() const override;
    int MaxPossibleAdditionalRefuel() const override;
    bool HasUpgradedFuel() const override;
    bool HasAuxiliarySystemType(AuxiliarySystemType _type) const override;

private:
    // Shared ownership keeps the battleship state alive as long as this object; it is set once, at
    // construction.
    std::shared_ptr<BattleshipState> state;
};

}  // namespace Velmora::PlayerStatus
