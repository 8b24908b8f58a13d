#pragma once

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/definitions/SquadronConfiguration.h"
#include "1_foundation/definitions/SquadronReinforcement.h"
#include "1_foundation/engine/Event.h"

#include <vector>

namespace Velmora {
class DifficultyConfiguration;
}

namespace Velmora::Fight {

class HexGrid;

// A wave of enemy squadrons on its way during a fight: the fight's own copy of a reinforcement of
// the fight definition, counting down in fight time. Its content is frozen when the fight adds it
// (which squadrons, on which cells), so the wave can be previewed; when the countdown ends it
// leaves the list that steps it and announces its arrival, if a battlefield still exists.
class PendingReinforcement : public IRemovableUpdatable {
public:
    Engine::Event<PendingReinforcement&> OnReinforcementArrived;

    // The template's delay scaled by the difficulty's time factor, and its squadrons up to the
    // difficulty's maximum (all of them, at their delay, without a difficulty).
    PendingReinforcement(const SquadronReinforcement& _itemToClone,
                         const DifficultyConfiguration* _difficulty);
    PendingReinforcement(float _arriveIn, std::vector<SquadronConfiguration> _reinforcements);

    void Update(float _deltaTime) override { arriveIn -= _deltaTime; }
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return arriveIn <= 0.0f; }
    void CleanUponRemoval() override;
    std::string ToString() const override;

    // Fixes each squadron's choice and cell, never two on one cell.
    void FreezeContent(const HexGrid& _grid, Tools::SeededRandomizer& _randomizer);

    float ArriveIn() const { return arriveIn; }
    const std::vector<SquadronConfiguration>& Reinforcements() const { return reinforcements; }

private:
    Engine::Event<IRemovableUpdatable&> onRemove;
    float arriveIn = 0.0f;
    std::vector<SquadronConfiguration> reinforcements;
};

}  // namespace Velmora::Fight
