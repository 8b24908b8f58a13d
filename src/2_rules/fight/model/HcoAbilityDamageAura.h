#pragma once

#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/IDamageSource.h"

#include <string>

namespace Velmora::Fight {

// Hurts every enemy around the unit by one point per tick, several ticks a second of ability time
// (as many as its damage per second); allies, battleship parts and big asteroids are spared.
class HcoAbilityDamageAura : public HcoAbility, public IDamageSource {
public:
    explicit HcoAbilityDamageAura(HexCellObject& _owner);

    float DamagePerSeconds() const;
    float TimerDuration() const override { return 1.0f / DamagePerSeconds(); }
    void Act() override;
    int ZoneRadius() const { return zoneRadius; }

    bool IsAbleToPierceArmor() const override { return false; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return false; }
    float HeatFactor() const override { return 0.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return false; }

private:
    int zoneRadius;
    std::string auroraDamagesStr;
};

}  // namespace Velmora::Fight
