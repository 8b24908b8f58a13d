#pragma once

#include "4_game/fight/flow/PendingReinforcement.h"

#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {

// The enemy reinforcements of a fight still on their way, stepped by the battlefield once its
// units have moved; it relays each arrival. Pending waves end with their battlefield.
class SquadronReinforcementManager {
public:
    Engine::Event<PendingReinforcement&> OnReinforcementArrived;
    Engine::Event<SquadronReinforcementManager&> OnHoveredChanged;

    SquadronReinforcementManager() = default;
    SquadronReinforcementManager(const SquadronReinforcementManager&) = delete;
    SquadronReinforcementManager& operator=(const SquadronReinforcementManager&) = delete;

    // Freezes the wave's content on the grid with the randomizer, then counts it down.
    void Add(const std::shared_ptr<PendingReinforcement>& _reinforcement, const HexGrid& _grid,
             Tools::SeededRandomizer& _randomizer);
    void Update(float _deltaTime) { updatableList.Update(_deltaTime); }
    // The wave due first (the earliest added among equals), or null.
    PendingReinforcement* GetNextReinforcement() const;
    int PendingCount() const { return updatableList.Count(); }

    bool Hovered() const { return hovered; }
    void SetHovered(bool _hovered);

private:
    UpdatableList updatableList;
    std::vector<Engine::Subscription> arrivals;
    bool hovered = false;
};

}  // namespace Velmora::Fight
