#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/engine/Subscription.h"

#include <string_view>
#include <vector>

namespace Velmora::Fight {

class Dock;

// The church's squadrons fire faster while their target is down and slower otherwise, and its
// non-damaging battleship weapons start the fight partly loaded. (Its battleship weapons' damage
// rule is the unit damage path's own.) Every mark is taken back when the fight is cleaned.
class ChurchRules : public AuxiliarySystemFightRules {
public:
    static constexpr std::string_view MODIFIER_KEY = "MutatorChurch";
    static constexpr std::string_view BONUS_SUBKEY = "MutatorChurchBonus";
    static constexpr std::string_view MALUS_SUBKEY = "MutatorChurchMalus";

    using AuxiliarySystemFightRules::AuxiliarySystemFightRules;

protected:
    void OnInitForFight() override;
    void OnUpdate(float _deltaTime) override;
    void OnCleanAfterFight() override;

private:
    void OnDeployableChangedCb(Dock& _dock);
    void AddMark(HexCellObject& _unit, std::string_view _subKey, float _factor);
    void RemoveMark(HexCellObject& _unit, std::string_view _subKey);

    std::vector<Engine::Subscription> dockSubscriptions;
};

}  // namespace Velmora::Fight
