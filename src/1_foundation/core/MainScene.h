#pragma once

#include "1_foundation/core/SceneName.h"
#include "1_foundation/engine/Event.h"

namespace Velmora::Core {

// The main screen shown now and the one before it, process-wide. The game state switches it and
// answers it as its own; code below the game state (unit states, the story) reads it here.
class MainScene {
public:
    static SceneName Current();
    static SceneName Previous();
    // Nothing when `_newScene` is already shown; `_notify` raises OnChanged(previous, new).
    static void Set(SceneName _newScene, bool _notify = true);
    static Engine::Event<SceneName, SceneName>& OnChanged();
    // No screen, no handlers (tests).
    static void Reset();
};

}  // namespace Velmora::Core
