#pragma once

#include "2_rules/playerstatus/AbstractDeployable.h"

#include "1_foundation/tools/ModifiableAttributes.h"
#include "2_rules/playerstatus/WeaponAttributes.h"

namespace Velmora::PlayerStatus {
class BattleshipWeaponState;
}

namespace Velmora::Fight {

// The deployable of a battleship weapon and its fight weapon.
class IDeployableWeapon : public AbstractDeployable {
public:
    virtual PlayerStatus::BattleshipWeaponState& WeaponState() const = 0;
    // The fight weapon's attributes; battleship-wide weapon modifiers are copied onto them.
    virtual Tools::ModifiableAttributes<WeaponAttributes>& WeaponAttributesSet() = 0;
    // Stops any shot in preparation.
    virtual void CancelFiring() = 0;
};

}  // namespace Velmora::Fight
