#include "6_screens/fight/view/HcoSquadronStateVizualizer.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SpriteRenderer.h"

namespace Velmora::Fight {

void HcoSquadronStateVizualizer::Awake() {
    // A component wakes only on an active object, so every waking is the fault reported here.
    if (gameObject().ActiveSelf())
        Engine::PlatformLog::Assert("State visualizer should not be active as a default state");
}

void HcoSquadronStateVizualizer::DeactivateHcoStateVisualizer() {
    if (stateVisualizeSprite != nullptr) stateVisualizeSprite->gameObject().SetActive(false);
}

}  // namespace Velmora::Fight
