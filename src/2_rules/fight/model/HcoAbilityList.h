#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <memory>
#include <vector>

namespace Velmora::Fight {

class HexCellObject;

// A unit's abilities, made by name from a table of ability classes, in the order added, with the
// relays of their events. The ability whose timer the unit shows is the latest one added that is
// not passive and has a visible timer. Abilities are never removed: they live as long as the unit.
class HcoAbilityList {
public:
    static constexpr int ABILITY_COUNT = 31;
    using Factory = std::unique_ptr<HcoAbility> (*)(HexCellObject&);

    Engine::Event<HcoAbility&> OnAbilityTimerStarted;
    Engine::Event<HcoAbility&, float, float> OnAbilityTimerUpdated;
    Engine::Event<HcoAbility&> OnAbilityTimerReset;
    Engine::Event<HcoAbility&> OnAbilityActivationChanged;
    Engine::Event<HcoAbility&> OnAbilityActed;

    explicit HcoAbilityList(HexCellObject& _owner);
    ~HcoAbilityList();
    HcoAbilityList(const HcoAbilityList&) = delete;
    HcoAbilityList& operator=(const HcoAbilityList&) = delete;

    // The creation function of every ability name, indexed by its value.
    static const std::array<Factory, ABILITY_COUNT>& AbilityClasses();

    // Makes the ability, lets it set itself up on the unit, then relays its events. An unknown
    // name is reported and adds nothing.
    HcoAbility* AddAbilityType(HcoAbilityName _typeToAdd);
    bool Has(HcoAbilityName _type) const { return GetAbility(_type) != nullptr; }
    bool Contains(HcoAbilityName _abilityName) const { return Has(_abilityName); }
    bool HasAbility(HcoAbilityName _abilityName) const { return Has(_abilityName); }
    HcoAbility* GetAbility(HcoAbilityName _abilityName) const;
    // The first ability of that class or of a class derived from it.
    template <typename T>
    T* GetAbility() const {
        for (const auto& ability : abilities) {
            if (auto* found = dynamic_cast<T*>(ability.get())) return found;
        }
        return nullptr;
    }
    bool IsActive(HcoAbilityName _type) const;
    bool Activate(HcoAbilityName _abilityName);
    bool Deactivate(HcoAbilityName _abilityName);
    void DeactivateAllAbilities();
    void Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime);
    void SetSpeedFactor(float _speedFactor);
    bool CanAdvanceCooldown() const;
    void OnArrivedOnBattlefield();

    HcoAbility* TimedAbility() const { return timedAbility; }
    void SetTimedAbility(HcoAbility* _ability) { timedAbility = _ability; }
    const std::vector<std::unique_ptr<HcoAbility>>& Abilities() const { return abilities; }
    HexCellObject& Owner() const { return *hco; }

private:
    HexCellObject* hco;
    std::vector<std::unique_ptr<HcoAbility>> abilities;
    std::vector<std::array<Engine::Subscription, 5>> relays;
    HcoAbility* timedAbility = nullptr;
};

}  // namespace Velmora::Fight
