#pragma once

namespace Velmora::Fight {

// Whatever deals damage on the battlefield (a projectile, a blast, a hazard), as the damage rules
// ask about it.
class IDamageSource {
public:
    virtual ~IDamageSource() = default;

    virtual bool IsAbleToPierceArmor() const = 0;
    virtual bool NoFieldDamage() const = 0;
    virtual bool NoBuffer() const = 0;
    virtual float HeatFactor() const = 0;
    virtual float HeatAdditional() const = 0;
    virtual bool ForceShieldBlast() const = 0;
    // A projectile whose data carries modifiers: its hit counts even without damage.
    virtual bool IsProjectileWithModifiers() const { return false; }
};

}  // namespace Velmora::Fight
