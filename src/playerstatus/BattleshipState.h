#pragma once

#include "playerstatus/AuxiliarySystemType.h"
#include "playerstatus/AuxiliarySystemsList.h"
#include "playerstatus/BattleshipAttributeType.h"
#include "playerstatus/ITeamed.h"

#include "tools/ModifiableAttributes.h"

#include <memory>

namespace Velmora::PlayerStatus {

class AuxiliarySystem;

// The persistent model of one battleship, the player's or an enemy's. So far it carries what the
// units aboard read of their battleship (its side and its attributes), its ordinary auxiliary
// systems and its faction mutator, which is kept apart from the list. Systems refer to their
// battleship, so a battleship state never moves.
class BattleshipState : public ITeamed, public std::enable_shared_from_this<BattleshipState> {
public:
    BattleshipState();
    BattleshipState(const BattleshipState&) = delete;
    BattleshipState& operator=(const BattleshipState&) = delete;

    PlayerStatus::Team Team() const override { return team; }
    void SetTeam(PlayerStatus::Team _team) { team = _team; }

    Tools::ModifiableAttributes<BattleshipAttributeType>& Attributes() { return attributes; }
    const Tools::ModifiableAttributes<BattleshipAttributeType>& Attributes() const { return attributes; }
    // The current values of the two attributes (1 unless modified).
    float DockLockTimeFactor() const {
        return attributes.GetValue(BattleshipAttributeType::dockLockTimeFactor);
    }
    float WreckedLifeFactor() const {
        return attributes.GetValue(BattleshipAttributeType::wreckedLifeFactor);
    }

    AuxiliarySystemsList& AuxiliarySystems() { return auxiliarySystems; }
    const AuxiliarySystemsList& AuxiliarySystems() const { return auxiliarySystems; }
    const std::shared_ptr<AuxiliarySystem>& Mutator() const { return mutator; }
    void SetMutator(std::shared_ptr<AuxiliarySystem> _mutator) { mutator = std::move(_mutator); }
    // Whether an ordinary system, or the mutator, has the type.
    bool HasAuxiliarySystemType(AuxiliarySystemType _type) const;

private:
    PlayerStatus::Team team = PlayerStatus::Team::none;
    Tools::ModifiableAttributes<BattleshipAttributeType> attributes;
    AuxiliarySystemsList auxiliarySystems;
    std::shared_ptr<AuxiliarySystem> mutator;
};

}  // namespace Velmora::PlayerStatus
