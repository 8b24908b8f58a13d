#pragma once

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Component.h"

#include <span>
#include <vector>

namespace Velmora::Fight {

class AbilityViz;
class SquadronDefinition;

// A row of ability widgets, filled in order from a list of abilities, with a mark of its own shown
// when there is no ability at all.
class AbilitiesViz : public Engine::ComponentOf<AbilitiesViz> {
public:
    AbilitiesViz() = default;
    AbilitiesViz(const AbilitiesViz& _other) : Engine::ComponentOf<AbilitiesViz>(_other) {}

    // Widget i shows ability i (when `_showAbilityViz`); widgets past the list are hidden.
    void Init(std::span<const HcoAbilityName> _abilityKindList, bool _showAbilityViz,
              PlayerStatus::Team _team, const SquadronDefinition* _definition);
    // The first widget whose ability has a visible timer, or none.
    AbilityViz* TimedAbilityViz() const;

    // Scene values: the widgets in display order and the mark of an empty row (optional).
    std::vector<AbilityViz*> abilityVizList;
    Engine::GameObject* noAbility = nullptr;
};

}  // namespace Velmora::Fight
