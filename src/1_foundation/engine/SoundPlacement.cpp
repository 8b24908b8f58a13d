/*
 * Keeps one current place in a function-local static and swaps it for the life of a Scope. Each
 * Scope saves the place it found and its destructor puts that back, so scopes can nest but must
 * end in the reverse order of their start. FromViewport turns a viewport point into pan and level;
 * the world and object Scopes add the source afterwards.
 */
#include "1_foundation/engine/SoundPlacement.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

SoundPlacement::Place& Now() {
    static SoundPlacement::Place place;
    return place;
}

}  // namespace

SoundPlacement::Scope::Scope(Vector3 world, Source source) : previous(Now()) {
    const Camera* camera = Camera::Main();
    Now() = camera != nullptr ? FromViewport(camera->Projection().WorldToViewportPoint(world)) : Place{};
    // Set last, since the line above replaces the whole Place, its source included.
    Now().source = source;
}

SoundPlacement::Scope::Scope(Place place) : previous(Now()) {
    Now() = place;
}

SoundPlacement::Scope::Scope(const GameObject& object, Source source) : previous(Now()) {
    Now() = OfObject(object);
    Now().source = source;
}

SoundPlacement::Scope::~Scope() {
    Now() = previous;
}

SoundPlacement::Place SoundPlacement::Current() {
    return Now();
}

SoundPlacement::Place SoundPlacement::OfObject(const GameObject& object) {
    const Vector3 world = object.transform().Position();
    Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    if (canvas == nullptr) {
        const Camera* camera = Camera::Main();
        return camera != nullptr ? FromViewport(camera->Projection().WorldToViewportPoint(world)) : Place{};
    }
    const int width = Screen::Width();
    const int height = Screen::Height();
    // There is no screen size to divide by: centre, full level.
    if (width <= 0 || height <= 0) return Place{};
    const Vector2 screen = canvas->WorldToScreen(world);
    // The depth of 1 makes a canvas point count as in front.
    return FromViewport({screen.x / static_cast<float>(width), screen.y / static_cast<float>(height), 1.0f});
}

SoundPlacement::Place SoundPlacement::FromViewport(Vector3 viewport) {
    Place place;
    if (!(viewport.x == viewport.x) || !(viewport.y == viewport.y)) return place;  // not a number
    const bool onScreen = viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f &&
                          viewport.y >= 0.0f && viewport.y <= 1.0f;
    // Maps 0..1 to -1..1, then scales: x = 0.75 gives 0.5 and a pan of 0.4; x = 1.5 is held at 1,
    // a pan of 0.8, and gets the off-screen level.
    place.pan = std::clamp(viewport.x * 2.0f - 1.0f, -1.0f, 1.0f) * edgePan;
    // Behind the camera the side is not to be trusted: the centre, softened.
    if (viewport.z <= 0.0f) place.pan = 0.0f;
    place.level = onScreen ? 1.0f : offScreenLevel;
    return place;
}

}  // namespace Velmora::Engine
