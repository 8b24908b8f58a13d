#pragma once

#include "6_screens/fight/view/HcoSquadronShipViz.h"

namespace Velmora::Fight {

// A ship with an aurora around it that goes out when the ship is destroyed, and comes back with
// the ship when the visual is used again.
class HcoAuroraSquadronShipViz : public Engine::ComponentOf<HcoAuroraSquadronShipViz, HcoSquadronShipViz> {
public:
    HcoAuroraSquadronShipViz() = default;
    HcoAuroraSquadronShipViz(const HcoAuroraSquadronShipViz& _other)
        : Engine::ComponentOf<HcoAuroraSquadronShipViz, HcoSquadronShipViz>(_other) {}

    // Template value.
    Engine::GameObject* auroraEffect = nullptr;

    void Init(HcoSquadronViz& _squadronViz, Engine::Vector3 _offset, SquadronFormationType _formationType,
              std::shared_ptr<VisualPool> _pool) override;
    void DestroyShip() override;

    // A new aurora ship object under `_parent` with a hull of that size.
    static HcoAuroraSquadronShipViz& Create(Engine::GameObject& _parent, float _hullSize);
};

}  // namespace Velmora::Fight
