#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Fight {

class Weapon;

// Every damaging weapon in the battleship's weapon docks poisons the units its shots strike; a
// weapon that leaves its dock loses the poison and the one put in gains it.
class PoisonedWeaponsRules : public AuxiliarySystemFightRules {
public:
    static constexpr std::string_view MODIFIER_DATA_ID = "AuxSysPoisonedWeapons";

    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

    static bool IsPoisoned(const Weapon& _weapon);

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override;

private:
    void TryPoison(const std::shared_ptr<Weapon>& _weapon);
    void UnPoison(Weapon& _weapon);

    std::vector<Engine::Subscription> dockSubscriptions;
    std::vector<std::weak_ptr<Weapon>> poisoned;
};

}  // namespace Velmora::Fight
