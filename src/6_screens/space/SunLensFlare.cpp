#include "6_screens/space/SunLensFlare.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/space/AmbiancePostProcessing.h"
#include "6_screens/space/StellarAmbianceManager.h"
#include "6_screens/space/StellarObjectViz.h"
#include "6_screens/space/StellarSystemController.h"

#include <algorithm>

namespace Velmora::Space {

namespace {

// A thin lozenge along x (or y) through the centre: a streak of the flare.
Engine::VectorShape Streak(float _length, float _thickness, bool _upright, float _alpha) {
    const auto at = [_upright](float _along, float _across) {
        return _upright ? Engine::Vector3{_across, _along, 0.0f} : Engine::Vector3{_along, _across, 0.0f};
    };
    return Engine::VectorShape::Polyline(
        {at(-_length, 0.0f), at(0.0f, _thickness), at(_length, 0.0f), at(0.0f, -_thickness)}, true,
        Fight::FightShapes::Fill(_alpha));
}

}  // namespace

void SunLensFlare::Build() {
    if (built) return;
    built = true;
    auto* renderer = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    if (renderer == nullptr) renderer = &gameObject().AddComponent<Engine::VectorShapeRenderer>();
    renderer->ClearShapes();
    // In the sun's units (its body is 1 across): white shapes the tint colours.
    renderer->Add(Engine::VectorShape::Disc({}, 0.62f, Fight::FightShapes::Fill(0.16f)));
    renderer->Add(Streak(2.6f, 0.028f, false, 0.55f));
    renderer->Add(Streak(1.5f, 0.05f, false, 0.18f));
    renderer->Add(Streak(1.1f, 0.022f, true, 0.35f));
    // No disc over the middle: blended over the body's white core, any tint would dim it.
    renderer->Add(Engine::VectorShape::Disc({}, 1.05f, Fight::FightShapes::Stroke(0.012f, 0.22f)));
}

void SunLensFlare::Refresh() {
    auto* renderer = gameObject().GetComponent<Engine::VectorShapeRenderer>();
    if (renderer == nullptr) return;
    StellarSystemController* system = StellarSystemController::Instance();
    const StellarAmbianceManager* manager =
        system != nullptr ? system->gameObject().GetComponent<StellarAmbianceManager>() : nullptr;
    const AmbiancePostProcessing* pass = AmbiancePostProcessing::Instance();
    tint = manager != nullptr ? manager->FlareColor() : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    tint.a = std::clamp(pass != nullptr ? pass->CurrentSettings().flareBrightness : 1.0f, 0.0f, 1.0f);
    renderer->color = tint;
    // Parallel to the picture, as the sun's body is.
    const Engine::Camera* camera = system != nullptr ? system->SystemCamera() : nullptr;
    if (camera == nullptr) return;
    const Engine::Transform& view = camera->gameObject().transform();
    transform().SetRotation(Engine::Quaternion::LookRotation(view.Forward(), view.Up()));
}

}  // namespace Velmora::Space
