#pragma once

#include <cstdint>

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
    // What the damage buffer compares: the source itself, or the object a wrapper stands for.
    virtual const void* Identity() const { return this; }
    // Tells apart objects that came to live at the same address (projectiles number themselves).
    virtual std::uint64_t Serial() const { return 0; }
};

}  // namespace Velmora::Fight
