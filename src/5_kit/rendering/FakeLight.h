#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Vector4.h"

#include <cstdint>
#include <span>

namespace Velmora::Rendering {

class AbstractFakeLightConsumerBehaviour;

enum class FakeLightType : std::int32_t { Point = 0, Directional = 1 };

// A light the renderers never see: a colour, an intensity, a range and fade bands that the lit
// drawings around it pick up through their consumers (DiffuseLights, RimLights), which pass it to
// their shaders as vectors. Every enabled light is in one process-wide list sorted by priority,
// highest first (a newcomer goes after the lights of its own priority). The values the shaders
// read are worked out at most once per frame, so a change made after the first read of a frame
// shows from the next one.
//
// Layout fields: "lightType" (0 point, 1 directional), "priority", "color", "intensity",
// "intensityMultiplier", "excludedFromAutoSelection", "maxLightDistance", "nearAttenuationStart",
// "nearAttenuationEnd", "farAttenuationStart", "farAttenuationEnd".
class FakeLight : public Engine::ComponentOf<FakeLight> {
public:
    FakeLightType lightType = FakeLightType::Point;
    int priority = 0;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    bool excludedFromAutoSelection = false;
    float maxLightDistance = 10.0f;
    float nearAttenuationStart = 0.0f;
    float nearAttenuationEnd = 0.0f;
    float farAttenuationStart = 0.5f;
    float farAttenuationEnd = 1.0f;

    FakeLight() = default;
    // A copy takes the settings, none of the cached values.
    FakeLight(const FakeLight& _other);
    ~FakeLight() override;

    void Read(Engine::FieldReader& _fields) override;
    // Puts the bands in order after an edit: each start the smaller, each end the larger value.
    void OrderBands();

    int Priority() const { return priority; }
    FakeLightType LightType() const { return lightType; }
    bool ExcludedFromAutoSelection() const { return excludedFromAutoSelection; }
    float IntensityMultiplier() const { return intensityMultiplier; }
    // Stores the larger of the value and 0.
    void SetIntensityMultiplier(float _value) { intensityMultiplier = _value > 0.0f ? _value : 0.0f; }

    // (world position, 0 point or 1 directional).
    Engine::Vector4 PositionAndType() const;
    // (colour r, g, b, intensity × multiplier).
    Engine::Vector4 ColorAndIntensity() const;
    // The range, times the x of the world scale under a parent.
    float MaxLightDistance() const;
    float SqrMaxLightDistance() const;
    // The four bands in world units.
    Engine::Vector4 ShaderAttenuation() const;
    // The local +X axis in world space, normalised, w 0.
    Engine::Vector4 Direction() const;

    // -1, 0 or 1 by priority.
    int CompareTo(const FakeLight& _other) const;
    bool HasPriorityOver(const FakeLight& _other) const { return CompareTo(_other) > 0; }

    // The squared distance from the light to the consumer's volume (0 inside it), kept for the
    // last consumer asking in a frame.
    float SqrDistanceTo(AbstractFakeLightConsumerBehaviour& _consumer) const;

    // The enabled lights, highest priority first.
    static std::span<FakeLight* const> Registry();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float intensityMultiplier = 1.0f;

    mutable Engine::Vector4 positionAndType;
    mutable std::int64_t positionAndTypeFrame = -1;
    mutable Engine::Vector4 colorAndIntensity;
    mutable std::int64_t colorAndIntensityFrame = -1;
    mutable float sqrMaxLightDistance = 0.0f;
    mutable std::int64_t sqrMaxLightDistanceFrame = -1;
    mutable Engine::Vector4 shaderAttenuation;
    mutable std::int64_t shaderAttenuationFrame = -1;
    mutable Engine::Vector4 direction;
    mutable std::int64_t directionFrame = -1;
    mutable const AbstractFakeLightConsumerBehaviour* distanceConsumer = nullptr;
    mutable float distance = 0.0f;
    mutable std::int64_t distanceFrame = -1;
};

}  // namespace Velmora::Rendering
