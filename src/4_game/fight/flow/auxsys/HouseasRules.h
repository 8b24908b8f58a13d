#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string_view>

namespace Velmora::Fight {

// The mutator's squadrons strike harder from stealth, and those that can hide are hidden from the
// moment they arrive on the battlefield.
class HouseasRules : public AuxiliarySystemFightRules {
public:
    static constexpr std::string_view MODIFIER_KEY = "MutatorHouseas";

    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override;

private:
    void CheckCloakOnDeploy(const std::shared_ptr<HexCellObject>& _unit);

    Engine::Subscription creationSubscription;
};

}  // namespace Velmora::Fight
