#pragma once

#include "1_foundation/definitions/HcoAbilityName.h"

namespace Velmora::Fight {

// What a battleship asks of the fight unit of one of its squadrons: its life, whether it is out on
// the battlefield, its abilities, the hangar repair, and the one-off flag that spares its dock the
// lock when it dies. The battlefield squadron implements it.
class ISquadronUnit {
public:
    virtual ~ISquadronUnit() = default;

    virtual float Life() const = 0;
    virtual float LifeMax() const = 0;
    // On a cell of the battlefield or attached to another unit.
    virtual bool IsOnBattlefield() const = 0;
    virtual bool HasAbility(HcoAbilityName _ability) const = 0;
    // Adds life, up to the maximum.
    virtual void Heal(float _amount) = 0;
    virtual bool PreventNextDockLock() const = 0;
    virtual void SetPreventNextDockLock(bool _value) = 0;
};

}  // namespace Velmora::Fight
