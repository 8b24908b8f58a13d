#pragma once

#include "engine/Component.h"
#include "engine/ObjectHandle.h"

#include <cstdint>

namespace Velmora::Engine {

class Selectable;

// How the selection leaves a selectable control: a mode and, for the explicit mode, the control
// reached in each of the four directions (each may be empty). Read from a control as a copy,
// changed, and written back whole.
struct Navigation {
    enum class Mode : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    ObjectHandle<Selectable> selectOnUp;
    ObjectHandle<Selectable> selectOnDown;
    ObjectHandle<Selectable> selectOnLeft;
    ObjectHandle<Selectable> selectOnRight;
};

// A control that gamepad and keyboard navigation can select. This is the least the scene helpers
// need: whether it takes input and its navigation record. The retained UI grows it (states,
// transitions, events).
class Selectable : public ComponentOf<Selectable> {
public:
    bool interactable = true;

    Navigation GetNavigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }

private:
    Navigation navigation_;
};

}  // namespace Velmora::Engine
