#pragma once

#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/InputScript.h"

#include <string>
#include <vector>

namespace Velmora::App {

// Aims a replay's entry by name ("click", "hover", "focus" with an object's name) at the object
// of that name as it is on screen now: an active object of a loaded scene, named as the step checks
// "hovered" and "selected" name them. A control of a canvas drawn this frame is aimed at the
// centre of its rectangle, any other object at the centre of its renderer's bounds (or its place)
// through the main camera. A click or a hover moves the pointer there (and clicks); a focus gives
// the keys' and the pad's selection to the object, which must be a control they can select (the
// event system's selection, as the pad's navigation sets it).
class ReplayAim {
public:
    // The events of the entry into `_events`; false with the reason (no such object, several in
    // different places, off the screen, not selectable) in `_reason`.
    static bool Aim(const Engine::InputScriptEntry& _entry, std::vector<Engine::InputEvent>& _events,
                    std::string& _reason);
};

}  // namespace Velmora::App
