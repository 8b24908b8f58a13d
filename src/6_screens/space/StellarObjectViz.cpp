/*
 * Draws a sun or a planet as flat vector shapes and keeps them turned to the space camera.
 * ApplyAmbianceDefinition takes a look and asks for its material, whose colours RefreshShapes uses
 * once it has arrived. LateUpdate redraws when the rim or halo settings differ from those last
 * drawn, so other code can simply write these fields. The counter lookGeneration ties each
 * material reply to the look that asked for it.
 */
#include "6_screens/space/StellarObjectViz.h"

#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "6_screens/space/StellarSystemController.h"

#include <cmath>
#include <numbers>

namespace Velmora::Space {

namespace {

// Multiplying by it turns degrees into radians, dividing by it turns radians into degrees.
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

// The fallback serves both a body whose material has not arrived and a material that lacks the
// property.
Engine::Color Property(const Engine::Material* _material, std::string_view _name, Engine::Color _fallback) {
    if (_material == nullptr) return _fallback;
    return _material->properties.GetColor(_name).value_or(_fallback);
}

Engine::VectorShapeStyle Fill(Engine::Color _color) {
    Engine::VectorShapeStyle style;
    style.filled = true;
    style.fillColor = _color;
    style.stroked = false;
    return style;
}

}  // namespace

// The applied look and its material are not taken over, so a copy has to be given a look of its
// own.
StellarObjectViz::StellarObjectViz(const StellarObjectViz& _other)
    : ComponentOf(_other),
      isSun(_other.isSun),
      rimColor(_other.rimColor),
      haloColor(_other.haloColor),
      haloLimitInRadius(_other.haloLimitInRadius) {}

void StellarObjectViz::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("isSun", isSun);
    _fields.Read("haloLimitInRadius", haloLimitInRadius);
}

// Looks the renderer up once and keeps a handle to it; when the object has none, a "Body" child on
// the same layer is made to carry one.
Engine::VectorShapeRenderer* StellarObjectViz::StellarObjectRenderer() {
    if (Engine::VectorShapeRenderer* renderer = stellarObjectRenderer.Get()) return renderer;
    Engine::VectorShapeRenderer* renderer =
        gameObject().GetComponentInChildren<Engine::VectorShapeRenderer>(true);
    if (renderer == nullptr) {
        Engine::GameObject& body = gameObject().CreateChild("Body");
        body.SetLayer(gameObject().Layer());
        renderer = &body.AddComponent<Engine::VectorShapeRenderer>();
    }
    stellarObjectRenderer = Engine::ObjectHandle<Engine::VectorShapeRenderer>(*renderer);
    return renderer;
}

// A null look asserts and leaves the present one in place; the look already applied is not loaded
// again.
void StellarObjectViz::ApplyAmbianceDefinition(const StellarObjectAmbianceDefinition* _look) {
    if (_look == nullptr) {
        Engine::PlatformLog::Assert("No ambiance definition found.");
        return;
    }
    if (_look == appliedAmbianceDefinition) return;
    if (appliedAmbianceDefinition != nullptr) appliedAmbianceDefinition->ReleaseMaterial();
    appliedAmbianceDefinition = _look;
    // Raised before the load, so a reply made during the call already matches. If look A asks as 1
    // and look B then asks as 2, A's late reply finds 2 and its material is not used.
    const int generation = ++lookGeneration;
    Engine::ObjectHandle<StellarObjectViz> self(*this);
    _look->LoadMaterial([self, generation, _look](std::shared_ptr<Engine::Material> _material) {
        StellarObjectViz* viz = self.Get();
        // A material arriving after the body changed look (or went) is given back.
        if (viz == nullptr || generation != viz->lookGeneration) {
            if (_material != nullptr) _look->ReleaseMaterial();
            return;
        }
        viz->material = std::move(_material);
        if (Engine::VectorShapeRenderer* renderer = viz->StellarObjectRenderer())
            renderer->sharedMaterial = viz->material;
        viz->RefreshShapes();
    });
    if (Engine::VectorShapeRenderer* renderer = StellarObjectRenderer()) {
        Engine::Transform& transform = renderer->gameObject().transform();
        // Only the z turn is used, and LateUpdate applies it. A planet uses it just when the sun
        // gives no direction on screen.
        roll = _look->StellarObjectRotation().z;
        transform.SetLocalScale(Engine::Vector3::One() * _look->StellarObjectLocalScale());
    }
    // Until the reply comes this draws with the former material's colours, or with the fallback
    // greys if there was none.
    RefreshShapes();
}

void StellarObjectViz::RefreshShapes() {
    Engine::VectorShapeRenderer* renderer = StellarObjectRenderer();
    if (renderer == nullptr) return;
    renderer->ClearShapes();
    // Remembers what this drawing was made from, for LateUpdate to compare.
    built = true;
    builtRim = rimColor;
    builtHalo = haloColor;
    builtHaloLimit = haloLimitInRadius;
    const Engine::Material* look = material.get();
    const Engine::Color body = Property(look, "_BodyColor", {0.5f, 0.5f, 0.55f, 1.0f});
    const Engine::Color shade = Property(look, "_ShadeColor", {0.15f, 0.15f, 0.2f, 1.0f});
    if (isSun) {
        // The halo out to its limit, fading outwards, then the bright disc and its hot core.
        const float limit = std::max(1.0f, haloLimitInRadius);
        // Drawn from the largest ring inwards, so the rings overlap and the glow grows denser
        // towards the disc. With a limit of 2 the outermost has radius 1 and alpha 0.04, the
        // innermost radius about 0.58 and alpha about 0.12.
        const int rings = 6;
        for (int i = rings; i >= 1; --i) {
            const float f = static_cast<float>(i) / static_cast<float>(rings);
            Engine::Color ring = haloColor;
            ring.a = 0.10f * (1.0f - f) + 0.04f;
            renderer->Add(Engine::VectorShape::Disc({}, 0.5f * (1.0f + (limit - 1.0f) * f), Fill(ring)));
        }
        renderer->Add(Engine::VectorShape::Disc({}, 0.5f, Fill(body)));
        Engine::Color core = Engine::Color::Lerp(body, {1.0f, 1.0f, 1.0f, 1.0f}, 0.6f);
        renderer->Add(Engine::VectorShape::Disc({}, 0.36f, Fill(core)));
        return;
    }
    // Lit towards +x: the disc, the night side (a half disc and a half ellipse), the rim.
    renderer->Add(Engine::VectorShape::Disc({}, 0.5f, Fill(body)));
    // The outline runs down the -x half of the disc, then back up along an ellipse reaching x =
    // 0.2, so the night side covers a little more than half and leaves a lit crescent.
    std::vector<Engine::Vector3> night;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float a = (90.0f + 180.0f * static_cast<float>(i) / steps) * DEG;
        night.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), 0.0f});
    }
    // Leaves out both end points, which the half disc has already added.
    for (int i = 1; i < steps; ++i) {
        const float a = (270.0f + 180.0f * static_cast<float>(i) / steps) * DEG;
        night.push_back({0.2f * std::cos(a), 0.5f * std::sin(a), 0.0f});
    }
    Engine::Color nightColor = shade;
    nightColor.a = 0.92f;
    renderer->Add(Engine::VectorShape::Polyline(std::move(night), true, Fill(nightColor)));
    Engine::VectorShapeStyle rim;
    rim.stroked = true;
    rim.strokeColor = rimColor;
    rim.strokeColor.a = 0.85f;
    rim.strokeWidth = 0.012f;
    // Spans 65 degrees to either side of the lit +x direction; 0.494 plus half the stroke width is
    // the disc's radius of 0.5.
    renderer->Add(Engine::VectorShape::Arc({}, 0.494f, -65.0f, 65.0f, rim));
}

void StellarObjectViz::LateUpdate() {
    Engine::VectorShapeRenderer* renderer = StellarObjectRenderer();
    StellarSystemController* system = StellarSystemController::Instance();
    Engine::Camera* camera = system != nullptr ? system->SystemCamera() : nullptr;
    if (renderer == nullptr || camera == nullptr) return;
    if (!built || !(builtRim == rimColor) || !(builtHalo == haloColor) || builtHaloLimit != haloLimitInRadius)
        RefreshShapes();
    // Face the camera; the lit side turned towards the sun as the camera sees it.
    Engine::Transform& body = renderer->gameObject().transform();
    const Engine::Transform& view = camera->gameObject().transform();
    const Engine::Vector3 position = body.Position();
    const Engine::Vector3 forward = position - view.Position();
    if (forward.Magnitude() <= 0.0f) return;
    // Parallel to the picture, so the disc stays round wherever it stands on screen.
    Engine::Quaternion facing = Engine::Quaternion::LookRotation(view.Forward(), view.Up());
    float angle = roll;
    if (!isSun) {
        const Engine::Vector3 toSun = system->gameObject().transform().Position() - position;
        // In picture axes the angle of this vector is the turn that brings the lit +x side towards
        // the sun: a sun straight above on screen gives 90 degrees. Dead ahead or behind, x and y
        // are 0 and the roll stays.
        const Engine::Vector3 local = facing.Inverse() * toSun;
        if (std::fabs(local.x) + std::fabs(local.y) > 0.0f) angle = std::atan2(local.y, local.x) / DEG;
    }
    // The turn in the picture plane is applied first, then the facing, so the disc stays parallel
    // to the picture.
    body.SetRotation(facing * Engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void StellarObjectViz::OnDestroy() {
    // Makes a material reply still on its way count as outdated.
    ++lookGeneration;
    if (appliedAmbianceDefinition != nullptr) appliedAmbianceDefinition->ReleaseMaterial();
    appliedAmbianceDefinition = nullptr;
    material.reset();
}

}  // namespace Velmora::Space
