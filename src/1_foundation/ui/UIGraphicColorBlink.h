#pragma once

#include "1_foundation/ui/AutoBlink.h"

#include "1_foundation/engine/Graphic.h"

namespace Velmora::UI {

// The blinking of UI graphics that widgets start and stop (glowing buttons, alerts, counters).
class UIGraphicColorBlink : public Engine::ComponentOf<UIGraphicColorBlink, AutoBlink<Engine::Graphic>> {};

}  // namespace Velmora::UI
