#pragma once

#include "1_foundation/engine/Color.h"

#include <string_view>

namespace Velmora::Engine {
class GameObject;
class UIIcon;
}  // namespace Velmora::Engine

namespace Velmora::Widgets {

// How the screens show a vector icon: on an object of the widget kit, tinted with its team's
// colour and kept in proportion in the object's rect, drawn again at whatever size the object
// shows, so it reads from 16 px up.
struct IconImage {
    // The icon at `_iconPath` ("icons/fuel") on the object; an empty path leaves it blank until a
    // picture is given.
    static Engine::UIIcon& On(Engine::GameObject& _object, std::string_view _iconPath, Engine::Color _color);
};

}  // namespace Velmora::Widgets
