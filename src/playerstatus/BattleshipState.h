#pragma once

#include "playerstatus/AuxiliarySystemType.h"
#include "playerstatus/AuxiliarySystemsList.h"
#include "playerstatus/Team.h"

#include <memory>

namespace Velmora::PlayerStatus {

class AuxiliarySystem;

// The persistent model of one battleship, the player's or an enemy's. So far it holds its side,
// its ordinary auxiliary systems and its faction mutator, which is kept apart from the list.
// Systems refer to their battleship, so a battleship state never moves.
class BattleshipState {
public:
    BattleshipState() = default;
    BattleshipState(const BattleshipState&) = delete;
    BattleshipState& operator=(const BattleshipState&) = delete;

    PlayerStatus::Team Team() const { return team; }
    void SetTeam(PlayerStatus::Team _team) { team = _team; }

    AuxiliarySystemsList& AuxiliarySystems() { return auxiliarySystems; }
    const AuxiliarySystemsList& AuxiliarySystems() const { return auxiliarySystems; }
    const std::shared_ptr<AuxiliarySystem>& Mutator() const { return mutator; }
    void SetMutator(std::shared_ptr<AuxiliarySystem> _mutator) { mutator = std::move(_mutator); }

    // Whether an ordinary system, or the mutator, has the type.
    bool HasAuxiliarySystemType(AuxiliarySystemType _type) const;

private:
    PlayerStatus::Team team = PlayerStatus::Team::none;
    AuxiliarySystemsList auxiliarySystems;
    std::shared_ptr<AuxiliarySystem> mutator;
};

}  // namespace Velmora::PlayerStatus
