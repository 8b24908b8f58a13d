#pragma once

#include "2_rules/fight/model/IDamageSource.h"

#include <cstddef>
#include <functional>

namespace Velmora::Fight {

// Any object wrapped as the source of a hit, with explicit answers to the damage rules. Two values
// around the same object are one source for a unit's damage buffer: equality and hash follow the
// wrapped object only.
class DamageSource final : public IDamageSource {
public:
    explicit DamageSource(const void* _realSource, bool _isAbleToPierceArmor = true,
                          bool _noFieldDamage = false, bool _noBuffer = false, float _heatFactor = 1.0f,
                          float _heatAdditional = 0.0f, bool _forceShieldBlast = false)
        : isAbleToPierceArmor(_isAbleToPierceArmor),
          noFieldDamage(_noFieldDamage),
          noBuffer(_noBuffer),
          heatFactor(_heatFactor),
          realSource(_realSource),
          forceShieldBlast(_forceShieldBlast),
          heatAdditional(_heatAdditional) {}

    bool IsAbleToPierceArmor() const override { return isAbleToPierceArmor; }
    bool NoFieldDamage() const override { return noFieldDamage; }
    bool NoBuffer() const override { return noBuffer; }
    float HeatFactor() const override { return heatFactor; }
    float HeatAdditional() const override { return heatAdditional; }
    bool ForceShieldBlast() const override { return forceShieldBlast; }
    const void* RealSource() const { return realSource; }
    const void* Identity() const override { return realSource; }

    bool operator==(const DamageSource& _other) const { return realSource == _other.realSource; }
    std::size_t Hash() const { return std::hash<const void*>{}(realSource); }

private:
    bool isAbleToPierceArmor;
    bool noFieldDamage;
    bool noBuffer;
    float heatFactor;
    const void* realSource;
    bool forceShieldBlast;
    float heatAdditional;
};

}  // namespace Velmora::Fight
