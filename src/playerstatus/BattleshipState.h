#pragma once

#include "playerstatus/BattleshipAttributeType.h"
#include "playerstatus/ITeamed.h"

#include "tools/ModifiableAttributes.h"

#include <memory>

namespace Velmora::PlayerStatus {

// The persistent model of one battleship, the player's or an enemy's. So far it carries what the
// units aboard read of their battleship: its side and its attributes.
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

private:
    PlayerStatus::Team team = PlayerStatus::Team::none;
    Tools::ModifiableAttributes<BattleshipAttributeType> attributes;
};

}  // namespace Velmora::PlayerStatus
