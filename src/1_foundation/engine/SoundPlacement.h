#pragma once

#include "1_foundation/engine/Vector3.h"

#include <cstdint>

namespace Velmora::Engine {

class GameObject;

// Where on screen the sounds fired now come from, for the mixer to pan them: a battlefield event
// fires its sound within a Scope at its world position, seen through the main camera. A sound
// fired outside any scope plays in the centre at its own level.
//
// A scope may also name who fires its sounds (a side of the fight): an effect's cooldown is kept
// per source, so a burst of one side's shots never holds back the same shot of the other side.
// Sounds fired outside any scope, or in a scope that names no one, share source 0.
class SoundPlacement {
public:
    using Source = std::uint64_t;
    // The source of a side's sounds (a value of the fight's sides), so each side's cooldowns are
    // its own; the side "none" (0) is no source.
    template <class Side>
    static constexpr Source SourceOf(Side side) {
        return static_cast<Source>(side);
    }

    struct Place {
        float pan = 0.0f;    // -1 left to 1 right
        float level = 1.0f;  // the softening of an event off screen
        Source source = 0;
    };
    // An event off screen plays this much quieter (-6 dB), from its side.
    static constexpr float offScreenLevel = 0.5f;
    // The screen's edges pan this far, not fully to one speaker.
    static constexpr float edgePan = 0.8f;

    // The sounds fired while it lives come from `world`.
    class Scope {
    public:
        explicit Scope(Vector3 world, Source source = 0);
        // From a place already known (a point of the screen), its source with it.
        explicit Scope(Place place);
        // From where an object is seen: OfObject.
        explicit Scope(const GameObject& object, Source source = 0);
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
