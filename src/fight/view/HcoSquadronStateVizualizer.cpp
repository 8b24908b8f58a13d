#include "fight/view/HcoSquadronStateVizualizer.h"

#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/SpriteRenderer.h"

namespace Velmora::Fight {

void HcoSquadronStateVizualizer::Awake() {
    // A component wakes only on an active object, so every waking is the fault reported here.
    if (gameObject().ActiveSelf()) Engine::PlatformLog::Assert("State visualizer should not be active as a default state");
}

void HcoSquadronStateVizualizer::DeactivateHcoStateVisualizer() {
    if (stateVisualizeSprite != nullptr) stateVisualizeSprite->gameObject().SetActive(false);
}

}  // namespace Velmora::Fight
