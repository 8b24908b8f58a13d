/*
 * Builds a fight's own copy of a reinforcement wave, fixes its squadrons and cells, and announces
 * it when its countdown ends. Freezing changes the copied configurations in place, so the template
 * they came from stays as it was.
 */
#include "4_game/fight/flow/PendingReinforcement.h"

#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/IHexCell.h"

namespace Velmora::Fight {

PendingReinforcement::PendingReinforcement(const SquadronReinforcement& _itemToClone,
                                           const DifficultyConfiguration* _difficulty)
    : arriveIn(_itemToClone.arrivalDelay *
               (_difficulty != nullptr ? _difficulty->ReinforcementTimeFactor() : 1.0f)) {
    for (const SquadronConfiguration& configuration : _itemToClone.reinforcements) {
        // The cap is compared as a fraction, so it rounds up: at 2.5, sizes 0, 1 and 2 pass and
        // three squadrons are copied. A cap of zero copies none.
        if (_difficulty != nullptr &&
            !(static_cast<float>(reinforcements.size()) < _difficulty->MaxReinforcements())) {
            break;
        }
        reinforcements.push_back(configuration);
    }
}

PendingReinforcement::PendingReinforcement(float _arriveIn,
                                           std::vector<SquadronConfiguration> _reinforcements)
    : arriveIn(_arriveIn), reinforcements(std::move(_reinforcements)) {}

void PendingReinforcement::CleanUponRemoval() {
    // Arrival is raised before removal, and removal is raised even when no battlefield remains.
    if (OnReinforcementArrived.HandlerCount() > 0 && Battlefield::HasInstance())
        OnReinforcementArrived.Raise(*this);
    onRemove.Raise(*this);
}

std::string PendingReinforcement::ToString() const {
    return "+" + std::to_string(reinforcements.size()) + " in " + std::to_string(arriveIn) + "s";
}

void PendingReinforcement::FreezeContent(const HexGrid& _grid, Tools::SeededRandomizer& _randomizer) {
    std::vector<Coords> excluded;
    excluded.reserve(reinforcements.size());
    for (SquadronConfiguration& configuration : reinforcements) {
        configuration.FreezeContent(_grid, _randomizer, &excluded);
        // Each chosen cell is excluded for the squadrons after it, so their order in the list
        // decides who picks first.
        excluded.push_back(configuration.squadronCoords);
    }
}

}  // namespace Velmora::Fight
