/*
 * Spreads a list of abilities over a fixed row of widgets by index and finds the widget whose
 * ability runs a visible timer.
 */
#include "6_screens/fight/view/AbilitiesViz.h"

#include "6_screens/fight/view/AbilityViz.h"

#include "1_foundation/engine/GameObject.h"
#include "2_rules/fight/model/HcoAbilityNameExtensions.h"

namespace Velmora::Fight {

void AbilitiesViz::Init(std::span<const HcoAbilityName> _abilityKindList, bool _showAbilityViz,
                        PlayerStatus::Team _team, const SquadronDefinition* _definition) {
    if (noAbility != nullptr) noAbility->SetActive(_abilityKindList.empty() && _showAbilityViz);
    // Runs over the widgets, not the abilities: with three widgets and five abilities the last two
    // are not displayed. An empty slot uses up its index, so its ability does not move on to the
    // next widget.
    for (std::size_t i = 0; i < abilityVizList.size(); ++i) {
        AbilityViz* viz = abilityVizList[i];
        if (viz == nullptr) continue;
        if (i < _abilityKindList.size()) {
            // Filled even when the row is to stay hidden, so AbilityName() is up to date either
            // way.
            viz->Init(_abilityKindList[i], _team, _definition);
            viz->gameObject().SetActive(_showAbilityViz);
        } else {
            viz->gameObject().SetActive(false);
        }
    }
}

AbilityViz* AbilitiesViz::TimedAbilityViz() const {
    for (AbilityViz* viz : abilityVizList) {
        if (viz != nullptr && HcoAbilityNameExtensions::HasVisibleTimer(viz->AbilityName())) return viz;
    }
    return nullptr;
}

}  // namespace Velmora::Fight
