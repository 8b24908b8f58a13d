#pragma once

#include "1_foundation/definitions/IBattleshipWeapon.h"
#include "2_rules/playerstatus/FleetUnitState.h"

namespace Velmora::PlayerStatus {

// A battleship weapon aboard a battleship. It keeps only its key: the definition is looked up in
// the weapons database on every use.
class BattleshipWeaponState : public FleetUnitState, public IBattleshipWeapon {
public:
    BattleshipWeaponState(std::string _weaponKey, const std::shared_ptr<BattleshipState>& _battleship);

    // "BattleshipWeaponState(<id>-<side>)".
    std::string ToString() const override;
    const GenericDefinition* GetGenericDefinition() const override;

    // --- IBattleshipWeapon
    float FireBySecond() const override;
    float BaseFireBySecond() const override { return FireBySecond(); }
    // The weapon's definition; a missing one is reported and gives null.
    const Fight::BattleshipWeaponDefinition* GetDefinition() const override;
};

}  // namespace Velmora::PlayerStatus
