#pragma once

#include "1_foundation/engine/Vector2.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Widgets {

// The one look of the keyboard and pad focus on every screen: a 2 px frame of the accent colour
// held `MARGIN` px outside the focused control, over whatever the control draws for its own hover
// and selection, so the focus reads the same on buttons, cards, rows and toggles.
class FocusFrame {
public:
    static constexpr float THICKNESS = 2.0f;
    static constexpr float MARGIN = 3.0f;

    // The frame, centred on the parent's centre and `_size` inside (the frame draws outside it);
    // it takes no pointer.
    static Engine::GameObject& Create(Engine::GameObject& _parent, std::string _name,
                                      Engine::Vector2 _size = {});
    // Fits a frame made by Create around a rectangle of `_size` centred at `_centre` of its parent.
    static void Fit(Engine::GameObject& _frame, Engine::Vector2 _centre, Engine::Vector2 _size);
};

}  // namespace Velmora::Widgets
