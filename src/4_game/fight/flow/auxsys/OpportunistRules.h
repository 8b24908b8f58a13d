#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

#include <array>
#include <string_view>

namespace Velmora::Fight {

// While the opposing battleship suffers any critical effect, the abilities of the system's side
// run faster.
class OpportunistRules : public AuxiliarySystemFightRules {
public:
    static constexpr std::string_view MODIFIER_KEY = "AuxSysOpportunist";

    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override;

private:
    void Refresh(const BattleshipStateForFight& _opponent);

    std::array<Engine::Subscription, 2> criticalSubscriptions;
};

}  // namespace Velmora::Fight
