#pragma once

#include "definitions/HcoAbilityName.h"

#include "engine/Event.h"

#include <vector>

namespace Velmora::Fight {

class HexCellObject;

// A unit's abilities. For now it only remembers the ability kinds the unit's definition names;
// the abilities themselves, their timers and their actions join it later, and the events below
// are the ones the unit relays.
class HcoAbilityList {
public:
    // The ability that acted or whose timer changed; none exists yet, so these stay silent.
    Engine::Event<HcoAbilityName> OnAbilityActed;
    Engine::Event<HcoAbilityName> OnAbilityTimerStarted;
    Engine::Event<HcoAbilityName, float, float> OnAbilityTimerUpdated;
    Engine::Event<HcoAbilityName> OnAbilityTimerReset;

    explicit HcoAbilityList(HexCellObject& _owner) : owner(&_owner) {}

    void AddAbilityType(HcoAbilityName _name) { names.push_back(_name); }
    bool HasAbility(HcoAbilityName _name) const;
    const std::vector<HcoAbilityName>& Names() const { return names; }

    void SetSpeedFactor(float _factor) { speedFactor = _factor; }
    float SpeedFactor() const { return speedFactor; }
    void Update(float, bool) {}
    void DeactivateAllAbilities() { deactivated = true; }
    bool Deactivated() const { return deactivated; }
    HexCellObject& Owner() const { return *owner; }

private:
    HexCellObject* owner;
    std::vector<HcoAbilityName> names;
    float speedFactor = 1.0f;
    bool deactivated = false;
};

}  // namespace Velmora::Fight
