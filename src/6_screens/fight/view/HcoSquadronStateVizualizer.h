#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class SpriteRenderer;
}

namespace Velmora::Fight {

class HcoSquadronViz;

// A debug marker of the squadron template, one colour per unit state; it stays off. The template
// keeps its object inactive: waking it is reported, and starting switches its sprite off.
class HcoSquadronStateVizualizer : public Engine::ComponentOf<HcoSquadronStateVizualizer> {
public:
    Engine::SpriteRenderer* stateVisualizeSprite = nullptr;
    Engine::Color idleColor;
    Engine::Color movingColor;
    Engine::Color fleeingColor;
    Engine::Color skirmishColor;
    Engine::Color beingRemovedColor;
    HcoSquadronViz* squadronViz = nullptr;
    bool showHcoState = false;

    void DeactivateHcoStateVisualizer();

protected:
    void Awake() override;
    void Start() override { DeactivateHcoStateVisualizer(); }
};

}  // namespace Velmora::Fight
