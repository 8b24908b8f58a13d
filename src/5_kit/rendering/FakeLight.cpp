/*
 * Keeps the process-wide list of enabled lights and turns a light's settings and transform into
 * the vectors that shaders take. OnEnable, OnDisable and the destructor maintain the list. The
 * cached getters share one pattern: a mutable value beside the frame number it was worked out in,
 * refreshed when that number differs from the current frame. SqrDistanceTo builds on the cached
 * position, so distances and shader positions agree within a frame.
 */
#include "5_kit/rendering/FakeLight.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "5_kit/rendering/AbstractFakeLightConsumerBehaviour.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmora::Rendering {

namespace {

std::vector<FakeLight*>& Lights() {
    static std::vector<FakeLight*> lights;
    return lights;
}

std::int64_t Frame() {
    return Engine::Time::FrameCount();
}

}  // namespace

// The frame stamps stay at -1 and distanceConsumer at null, so the copy works out its own values
// on first use. It enters the list through its own OnEnable.
FakeLight::FakeLight(const FakeLight& _other)
    : ComponentOf(_other),
      lightType(_other.lightType),
      priority(_other.priority),
      color(_other.color),
      intensity(_other.intensity),
      excludedFromAutoSelection(_other.excludedFromAutoSelection),
      maxLightDistance(_other.maxLightDistance),
      nearAttenuationStart(_other.nearAttenuationStart),
      nearAttenuationEnd(_other.nearAttenuationEnd),
      farAttenuationStart(_other.farAttenuationStart),
      farAttenuationEnd(_other.farAttenuationEnd),
      intensityMultiplier(_other.intensityMultiplier) {}

FakeLight::~FakeLight() {
    // Takes the pointer out even if OnDisable has not run; erasing one that is not listed does
    // nothing.
    std::erase(Lights(), this);
}

void FakeLight::Read(Engine::FieldReader& _fields) {
    // Read as a plain int so that an unknown number can be reported and the current type kept,
    // instead of being cast to an enum value that has no name.
    int type = static_cast<int>(lightType);
    if (_fields.Read("lightType", type)) {
        if (type == 0 || type == 1) {
            lightType = static_cast<FakeLightType>(type);
        } else {
            _fields.Report("lightType must be 0 (point) or 1 (directional)");
        }
    }
    _fields.Read("priority", priority);
    Engine::RenderFields::ReadColor(_fields, "color", color);
    _fields.Read("intensity", intensity);
    float multiplier = intensityMultiplier;
    if (_fields.Read("intensityMultiplier", multiplier)) SetIntensityMultiplier(multiplier);
    _fields.Read("excludedFromAutoSelection", excludedFromAutoSelection);
    _fields.Read("maxLightDistance", maxLightDistance);
    _fields.Read("nearAttenuationStart", nearAttenuationStart);
    _fields.Read("nearAttenuationEnd", nearAttenuationEnd);
    _fields.Read("farAttenuationStart", farAttenuationStart);
    _fields.Read("farAttenuationEnd", farAttenuationEnd);
    // Ordered after all four are read, since a layout may set one edge alone: a
    // farAttenuationStart of 1.2 against the default end of 1 becomes 1 to 1.2.
    OrderBands();
}

void FakeLight::OrderBands() {
    if (nearAttenuationStart > nearAttenuationEnd) std::swap(nearAttenuationStart, nearAttenuationEnd);
    if (farAttenuationStart > farAttenuationEnd) std::swap(farAttenuationStart, farAttenuationEnd);
}

Engine::Vector4 FakeLight::PositionAndType() const {
    if (positionAndTypeFrame != Frame()) {
        positionAndTypeFrame = Frame();
        const Engine::Vector3 p = transform().Position();
        positionAndType = {p.x, p.y, p.z, lightType == FakeLightType::Directional ? 1.0f : 0.0f};
    }
    return positionAndType;
}

Engine::Vector4 FakeLight::ColorAndIntensity() const {
    if (colorAndIntensityFrame != Frame()) {
        colorAndIntensityFrame = Frame();
        colorAndIntensity = {color.r, color.g, color.b, intensity * intensityMultiplier};
    }
    return colorAndIntensity;
}

float FakeLight::MaxLightDistance() const {
    // A light without a parent uses the range as set, whatever its own scale; with a parent, a
    // range of 10 and a world x scale of 2 give 20.
    if (gameObject().Parent() == nullptr) return maxLightDistance;
    return maxLightDistance * transform().LossyScale().x;
}

float FakeLight::SqrMaxLightDistance() const {
    if (sqrMaxLightDistanceFrame != Frame()) {
        sqrMaxLightDistanceFrame = Frame();
        const float range = MaxLightDistance();
        sqrMaxLightDistance = range * range;
    }
    return sqrMaxLightDistance;
}

Engine::Vector4 FakeLight::ShaderAttenuation() const {
    if (shaderAttenuationFrame != Frame()) {
        shaderAttenuationFrame = Frame();
        const float range = MaxLightDistance();
        // The bands are fractions of the range: with the defaults and a range of 10 they come out
        // as 0, 0, 5 and 10.
        shaderAttenuation = {nearAttenuationStart * range, nearAttenuationEnd * range,
                             farAttenuationStart * range, farAttenuationEnd * range};
    }
    return shaderAttenuation;
}

Engine::Vector4 FakeLight::Direction() const {
    if (directionFrame != Frame()) {
        directionFrame = Frame();
        const Engine::Vector3 axis = transform().Rotation() * Engine::Vector3::Right();
        const float length = std::sqrt(Engine::Vector3::Dot(axis, axis));
        // Dividing by an almost zero length would give infinities or NaN, so world +X stands in.
        const Engine::Vector3 n = length > 1e-6f ? axis / length : Engine::Vector3::Right();
        direction = {n.x, n.y, n.z, 0.0f};
    }
    return direction;
}

int FakeLight::CompareTo(const FakeLight& _other) const {
    if (priority < _other.priority) return -1;
    return priority > _other.priority ? 1 : 0;
}

float FakeLight::SqrDistanceTo(AbstractFakeLightConsumerBehaviour& _consumer) const {
    if (distanceConsumer == &_consumer && distanceFrame == Frame()) return distance;
    const Engine::Vector4 p = PositionAndType();
    const Engine::Vector3 at{p.x, p.y, p.z};
    const Engine::Bounds box = _consumer.BoundingBox();
    const Engine::Vector3 lo = box.Min();
    const Engine::Vector3 hi = box.Max();
    // From the point to the nearest point of the box: 0 inside it.
    const Engine::Vector3 nearest{std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y),
                                  std::clamp(at.z, lo.z, hi.z)};
    // A light at x 5 and a box from 1 to 3 give a nearest x of 3 and, level on the other axes, a
    // squared distance of 4.
    const Engine::Vector3 d = at - nearest;
    distance = Engine::Vector3::Dot(d, d);
    distanceConsumer = &_consumer;
    distanceFrame = Frame();
    return distance;
}

std::span<FakeLight* const> FakeLight::Registry() {
    // The span points into the live vector, so enabling, disabling or destroying a light while
    // walking it can invalidate it.
    return Lights();
}

void FakeLight::OnEnable() {
    std::vector<FakeLight*>& lights = Lights();
    if (std::find(lights.begin(), lights.end(), this) != lights.end()) return;
    // The first strictly lower priority marks the place: among 5, 3, 3, 1 a new 3 goes before the
    // 1. A priority changed while enabled does not move the light until it is disabled and enabled
    // again.
    const auto before = std::find_if(lights.begin(), lights.end(),
                                     [this](const FakeLight* l) { return l->priority < priority; });
    lights.insert(before, this);
}

void FakeLight::OnDisable() {
    std::erase(Lights(), this);
}

}  // namespace Velmora::Rendering
