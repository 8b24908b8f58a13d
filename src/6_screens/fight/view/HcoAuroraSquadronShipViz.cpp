/*
 * Adds a glowing disc to the squadron ship it is based on: Create attaches it as a child, Init
 * switches it on and DestroyShip switches it off, so a ship that is initialised again gets its
 * glow back.
 */
#include "6_screens/fight/view/HcoAuroraSquadronShipViz.h"

#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/HcoSquadronViz.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

namespace Velmora::Fight {

HcoAuroraSquadronShipViz& HcoAuroraSquadronShipViz::Create(Engine::GameObject& _parent, float _hullSize) {
    auto& ship = CreateAs<HcoAuroraSquadronShipViz>(_parent, _hullSize);
    Engine::GameObject& aurora = ship.gameObject().CreateChild("Aurora");
    // The glow scales with the hull: a size of 0.1 gives a radius of 0.13. Its order of 8 places
    // it beneath shapes drawn at ORDER_SHIP.
    auto& glow =
        FightShapes::Disc(aurora, "Glow", _hullSize * 1.3f,
                          FightShapes::FillAndStroke(0.18f, _hullSize * 0.12f), FightShapes::ORDER_SHIP - 2);
    glow.color = {0.45f, 1.0f, 0.75f, 0.8f};
    ship.auroraEffect = &aurora;
    return ship;
}

void HcoAuroraSquadronShipViz::Init(HcoSquadronViz& _squadronViz, Engine::Vector3 _offset,
                                    SquadronFormationType _formationType, std::shared_ptr<VisualPool> _pool) {
    HcoSquadronShipViz::Init(_squadronViz, _offset, _formationType, std::move(_pool));
    if (auroraEffect != nullptr) auroraEffect->SetActive(true);
}

void HcoAuroraSquadronShipViz::DestroyShip() {
    // The base class does its own work first, and the glow is hidden afterwards.
    HcoSquadronShipViz::DestroyShip();
    if (auroraEffect != nullptr) auroraEffect->SetActive(false);
}

}  // namespace Velmora::Fight
