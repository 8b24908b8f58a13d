/*
 * Keeps the current cursor image and hot spot in one process-wide state and forwards changes to a
 * driver when one is attached. Cursor and driver may be set in either order.
 */
#include "1_foundation/engine/HardwareCursor.h"

namespace Velmora::Engine {

namespace {

struct CursorState {
    std::shared_ptr<const Image> texture;
    Vector2 hotSpot;
    int changes = 0;
    // Not owned: it has to stay alive until replaced or Reset.
    ICursorDriver* driver = nullptr;
};

CursorState& State() {
    static CursorState state;
    return state;
}

}  // namespace

void HardwareCursor::Set(std::shared_ptr<const Image> texture, Vector2 hotSpot) {
    CursorState& s = State();
    s.texture = std::move(texture);
    s.hotSpot = hotSpot;
    ++s.changes;
    // An empty texture is forwarded too.
    if (s.driver != nullptr) s.driver->ShowCursor(s.texture, s.hotSpot);
}

const std::shared_ptr<const Image>& HardwareCursor::Texture() {
    return State().texture;
}

Vector2 HardwareCursor::HotSpot() {
    return State().hotSpot;
}

int HardwareCursor::ChangeCount() {
    return State().changes;
}

void HardwareCursor::SetDriver(ICursorDriver* driver) {
    CursorState& s = State();
    s.driver = driver;
    // A driver attached late gets the cursor already set, without counting as a change.
    if (driver != nullptr && s.texture) driver->ShowCursor(s.texture, s.hotSpot);
}

ICursorDriver* HardwareCursor::Driver() {
    return State().driver;
}

void HardwareCursor::Reset() {
    CursorState& s = State();
    s.texture.reset();
    s.hotSpot = {};
    s.changes = 0;
    s.driver = nullptr;
}

}  // namespace Velmora::Engine
