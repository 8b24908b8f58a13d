#pragma once

#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/ControlType.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Widgets {

// The pictures of the pad's buttons, drawn in the game's style from shapes: the four face buttons
// as discs ringed in their colour with their mark, the D-pad as a cross whose arm lights when one
// direction is meant, the shoulders and triggers as tabs, the sticks as a cap in its ring, and the
// two small centre buttons by their marks. Readable from 16 px.
class PadIcon {
public:
    // The icon of `_type`, `_size` across (the shoulders are wider), at `_position` of its parent's
    // centre. None draws nothing and returns an empty object.
    static Engine::GameObject& Create(Engine::GameObject& _parent, std::string _name, UI::ControlType _type,
                                      float _size, Engine::Vector2 _position = {});
    // The width the icon of `_type` takes at `_size`.
    static float Width(UI::ControlType _type, float _size);
};

}  // namespace Velmora::Widgets
