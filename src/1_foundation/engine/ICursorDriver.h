#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>

namespace Velmora::Engine {

// What shows the hardware cursor: the window's input source while a window is open.
class ICursorDriver {
public:
    virtual ~ICursorDriver() = default;

    // Shows `texture` as the pointer with its hot spot (pixels from the texture's top-left
    // corner); an empty texture restores the system's arrow.
    virtual void ShowCursor(const std::shared_ptr<const Image>& texture, Vector2 hotSpot) = 0;
};

}  // namespace Velmora::Engine
