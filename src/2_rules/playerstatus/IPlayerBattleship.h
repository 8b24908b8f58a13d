#pragma once

#include "1_foundation/definitions/AuxiliarySystemType.h"

#include <memory>
#include <span>

namespace Velmora::PlayerStatus {

class BattleshipState;
class OfficerState;

// What the player state reads of the player's battleship: its crew, how many squadrons and
// officers are fit, its hull and its refuel upgrade. The player's battleship state answers it; tests
// give a double.
class IPlayerBattleship {
public:
    virtual ~IPlayerBattleship() = default;

    // The battleship state behind it (null for a double that has none).
    virtual std::shared_ptr<PlayerStatus::BattleshipState> State() const = 0;
    // The officers aboard, in the battleship's officer order.
    virtual std::span<const std::shared_ptr<OfficerState>> Officers() const = 0;
    virtual int UnwreckedSquadronCount() const = 0;
    virtual int UninjuredOfficerCount() const = 0;
    // Hull parts of the battleship's life that are not broken.
    virtual int UnbrokenHullPartCount() const = 0;
    // The current level of the Refuel upgrade.
    virtual int RefuelLevel() const = 0;
    virtual int MinPossibleRefuel() const = 0;
    virtual int MaxPossibleBaseRefuel() const = 0;
    virtual int MaxPossibleAdditionalRefuel() const = 0;
    // The Refuel upgrade gained a level since the player last recharged at a sun.
    virtual bool HasUpgradedFuel() const = 0;
    virtual bool HasAuxiliarySystemType(AuxiliarySystemType _type) const = 0;
};

}  // namespace Velmora::PlayerStatus
