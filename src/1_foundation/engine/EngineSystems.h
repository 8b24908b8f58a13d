#pragma once

#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Engine {

// Puts the engine's systems into a frame loop in the order the frame runs them: the frame's input
// (device state, then the mapped actions) and asset completions early; routines, state machines, tweens and
// sound after the components' Update; end-of-frame routines last. Also the start-up settings of those
// systems, and one reset of every engine static for tests.
class EngineSystems {
public:
    // The tickers live as long as the returned subscriptions.
    [[nodiscard]] static std::vector<Subscription> Install(EngineLoop& loop);
    // Start-up settings: tween capacity 2048 tweens and 2048 sequences, state machines load and
    // unload scenes through the SceneManager.
    static void Configure();
    // Resets every process-wide engine facility (time, log, scenes, routines, tweens, state
    // machines, assets, settings, sound, device, input).
    static void ResetAll();
};

}  // namespace Velmora::Engine
