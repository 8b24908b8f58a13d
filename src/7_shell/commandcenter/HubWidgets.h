#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/TextSettings.h"

namespace Velmora::Engine {
class GameObject;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::UI {
class UIGroupManager;
}

namespace Velmora::CommandCenter::HubWidgets {

// A group of the hub's screens, hidden at first, that fades in and out in `_fade` seconds.
UI::UIGroupManager& HiddenGroup(Engine::GameObject& _object, float _fade);

// A text of the hub's screens in `_color` that takes no pointer; without `_wrap` a long line is
// cut with an ellipsis.
Engine::UIText& Text(Engine::GameObject& _object, float _size, Engine::Color _color,
                     Engine::TextAlignment _alignment = Engine::TextAlignment::Left, bool _wrap = true);

}  // namespace Velmora::CommandCenter::HubWidgets
