#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

class GameObject;

// Where on screen the sounds fired now come from, for the mixer to pan them: a battlefield event
// fires its sound within a Scope at its world position, seen through the main camera. A sound
// fired outside any scope plays in the centre at its own level.
class SoundPlacement {
public:
    struct Place {
        float pan = 0.0f;    // -1 left to 1 right
        float level = 1.0f;  // the softening of an event off screen
    };
    // An event off screen plays this much quieter (-6 dB), from its side.
    static constexpr float offScreenLevel = 0.5f;
    // The screen's edges pan this far, not fully to one speaker.
    static constexpr float edgePan = 0.8f;

    // The sounds fired while it lives come from `world`.
    class Scope {
    public:
        explicit Scope(Vector3 world);
        // From a place already known (a point of the screen).
        explicit Scope(Place place);
        // From where an object is seen: OfObject.
        explicit Scope(const GameObject& object);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Place previous;
    };

    static Place Current();
    // Where an object is seen: an object under a canvas (a view of the HUD) where the canvas draws
    // it, any other through the main camera.
    static Place OfObject(const GameObject& object);
    // The place of a point of the viewport (0 to 1 across the screen, in front when `z` > 0).
    static Place FromViewport(Vector3 viewport);
};

}  // namespace Velmora::Engine
