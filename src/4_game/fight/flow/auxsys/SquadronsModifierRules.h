#pragma once

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/tools/AttributeModifierType.h"

#include <string>
#include <vector>

namespace Velmora::Fight {

// A system that gives every unit of its side, for the whole fight, a few permanent modifiers
// through its battleship's side-wide set (units created later or joining the side get them too):
// the farewell gift, the asteroid field mapper, the flee slow-down ignorer.
class SquadronsModifierRules : public AuxiliarySystemFightRules {
public:
    struct Modifier {
        std::string key;
        HcoAttribute attribute;
        Tools::AttributeModifierType type;
        float value;
    };

    SquadronsModifierRules(PlayerStatus::AuxiliarySystem& _system, BattleshipStateForFight& _battleship,
                           std::vector<Modifier> _modifiers);

protected:
    void OnInitForFight() override;
    void OnCleanAfterFight() override;

private:
    std::vector<Modifier> modifiers;
};

}  // namespace Velmora::Fight
