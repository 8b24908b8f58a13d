#pragma once

#include "1_foundation/engine/ICursorDriver.h"
#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>

namespace Velmora::Engine {

// The pointer the system draws: its texture and hot spot, process-wide. Without a driver (headless)
// the choice is only remembered; a driver set later shows the current one at once.
class HardwareCursor {
public:
    // An empty texture is the system's arrow.
    static void Set(std::shared_ptr<const Image> texture, Vector2 hotSpot);
    static const std::shared_ptr<const Image>& Texture();
    static Vector2 HotSpot();
    // How many times the cursor was changed (for tests of change-only updates).
    static int ChangeCount();

    static void SetDriver(ICursorDriver* driver);
    static ICursorDriver* Driver();
    static void Reset();
};

}  // namespace Velmora::Engine
