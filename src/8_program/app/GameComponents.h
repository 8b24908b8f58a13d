#pragma once

#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::App {

// Registers every component, loader and link the game's layouts and graphs name, from the engine's
// up to the screens'. Called once, before the root scene loads.
void RegisterGameComponents();

// What the game starts once its root scene has loaded its configuration: the log spy's error
// history, the language and the tween capacities, the achievements, what the input toolkit reads
// of the game, the fight's surrender permission, its music state and its views, the version id
// and the debug shortcuts. What it subscribes lasts as long as the caller keeps the result.
[[nodiscard]] std::vector<Engine::Subscription> StartGameServices();

}  // namespace Velmora::App
