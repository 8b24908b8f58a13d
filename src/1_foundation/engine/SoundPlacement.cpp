#include "1_foundation/engine/SoundPlacement.h"

#include "1_foundation/engine/Camera.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

SoundPlacement::Place& Now() {
    static SoundPlacement::Place place;
    return place;
}

}  // namespace

SoundPlacement::Scope::Scope(Vector3 world) : previous(Now()) {
    const Camera* camera = Camera::Main();
    Now() = camera != nullptr ? FromViewport(camera->Projection().WorldToViewportPoint(world)) : Place{};
}

SoundPlacement::Scope::Scope(Place place) : previous(Now()) {
    Now() = place;
}

SoundPlacement::Scope::~Scope() {
    Now() = previous;
}

SoundPlacement::Place SoundPlacement::Current() {
    return Now();
}

SoundPlacement::Place SoundPlacement::FromViewport(Vector3 viewport) {
    Place place;
    if (!(viewport.x == viewport.x) || !(viewport.y == viewport.y)) return place;  // not a number
    const bool onScreen = viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f &&
                          viewport.y >= 0.0f && viewport.y <= 1.0f;
    place.pan = std::clamp(viewport.x * 2.0f - 1.0f, -1.0f, 1.0f) * edgePan;
    // Behind the camera the side is not to be trusted: the centre, softened.
    if (viewport.z <= 0.0f) place.pan = 0.0f;
    place.level = onScreen ? 1.0f : offScreenLevel;
    return place;
}

}  // namespace Velmora::Engine
