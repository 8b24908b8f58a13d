#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class Projectile;
class Weapon;

// The mutator's squadrons are slower, and the battleship's own damaging field weapons enrage the
// allied melee squadrons they catch: those fire faster in melee for a while, the while lengthened
// by each new hit but never stronger.
class HousekbRules : public AuxiliarySystemFightRules {
public:
    static constexpr std::string_view MODIFIER_KEY = "MutatorHousekb";
    static constexpr std::string_view BONUS_SUBKEY = "MutatorKbBonus";

    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override;

private:
    void AddWeaponListener(Weapon& _weapon);
    void OnUnitHitCb(Weapon& _weapon, HexCellObject& _unit);

    std::vector<Engine::Subscription> dockSubscriptions;
    std::unordered_map<const Weapon*, Engine::Subscription> weaponSubscriptions;
};

}  // namespace Velmora::Fight
