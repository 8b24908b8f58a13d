#pragma once

#include "1_foundation/engine/BaseInputModule.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Touch.h"

#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Engine {

// The pointer half of an input module: one PointerEventData per pointer id (mouse buttons −1, −2,
// −3 and fingers by id), made on first use and kept, and the standard steps on it: hover
// (enter/exit as the pointer moves), press and release (down, up, click with click counting,
// initialise-potential-drag, drop, end drag), drag (begin past the drag threshold, drag) and
// scroll. Game modules derive from it and decide when to run which step.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    // What a mouse button did this frame.
    enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    struct ButtonState {
        PointerEventData* data = nullptr;
        FramePressState state = FramePressState::NotChanged;
        bool PressedThisFrame() const {
            return state == FramePressState::Pressed || state == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return state == FramePressState::Released || state == FramePressState::PressedAndReleased;
        }
    };
    struct MouseState {
        ButtonState left;
        ButtonState right;
        ButtonState middle;
    };

    PointerInputModule() = default;
    // A copy takes the settings only: pointer records belong to the module that made them.
    PointerInputModule(const PointerInputModule& other) : BaseInputModule(other) {}

    bool IsPointerOverGameObject(int pointerId) const override;
    // The pointer's record, or nothing when it was never used.
    PointerEventData* FindPointerData(int pointerId) const;

protected:
    // The pointer's record; `created` tells whether it was made now.
    PointerEventData& GetPointerData(int pointerId, bool& created);
    void RemovePointerData(int pointerId);
    // The three mouse records, refreshed from the device: position, delta, scroll, the cast under
    // the pointer and each button's press state.
    virtual MouseState& GetMousePointerEventData();
    // The touch's record, refreshed; `pressed` and `released` tell what it did this frame.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);

    void ProcessMove(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    // Shared press and release steps of mouse buttons and touches.
    void ProcessPress(PointerEventData& pointer, bool pressed, bool released, bool isTouch);
    // A press outside the current selection deselects it.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
    // Casts the pointer and keeps the first hit as its current raycast.
    void CastPointer(PointerEventData& pointer);
    static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

    MouseState mouseState_;

private:
    std::vector<std::pair<int, std::unique_ptr<PointerEventData>>> pointers_;
};

}  // namespace Velmora::Engine
