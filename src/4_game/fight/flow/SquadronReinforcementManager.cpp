/*
 * Keeps the waves still on their way and passes each one's arrival on to its own listeners.
 */
#include "4_game/fight/flow/SquadronReinforcementManager.h"

namespace Velmora::Fight {

void SquadronReinforcementManager::Add(const std::shared_ptr<PendingReinforcement>& _reinforcement,
                                       const HexGrid& _grid, Tools::SeededRandomizer& _randomizer) {
    if (!_reinforcement) return;
    updatableList.Add(_reinforcement);
    _reinforcement->FreezeContent(_grid, _randomizer);
    // This handler also makes the wave announce itself, since a wave without handlers skips its
    // arrival event. It captures this, which suits a manager that cannot be copied.
    arrivals.push_back(_reinforcement->OnReinforcementArrived.Subscribe(
        [this](PendingReinforcement& _arrived) { OnReinforcementArrived.Raise(_arrived); }));
}

PendingReinforcement* SquadronReinforcementManager::GetNextReinforcement() const {
    PendingReinforcement* next = nullptr;
    for (int i = 0; i < updatableList.Count(); ++i) {
        auto* reinforcement = dynamic_cast<PendingReinforcement*>(updatableList.GetAt(i).get());
        // The strict comparison keeps the earlier entry on a tie: with 12, 8 and 8, the second
        // wave is returned.
        if (reinforcement != nullptr && (next == nullptr || reinforcement->ArriveIn() < next->ArriveIn())) {
            next = reinforcement;
        }
    }
    return next;
}

void SquadronReinforcementManager::SetHovered(bool _hovered) {
    if (hovered == _hovered) return;
    // Stored before the event, so handlers read the new value.
    hovered = _hovered;
    OnHoveredChanged.Raise(*this);
}

}  // namespace Velmora::Fight
