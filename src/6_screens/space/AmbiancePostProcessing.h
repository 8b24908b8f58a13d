#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "5_kit/rendering/AbstractStellarAmbianceConsumer.h"

#include <memory>

namespace Velmora::Engine {
class Camera;
}

namespace Velmora::Space {

// One set of the space camera's image values: the distance from the sun at which it applies, the
// sun flare's brightness, the fog, and the halo's shape and outer limit (in sun radii).
struct AmbianceSettings {
    float referenceSunDistance = 0.0f;
    float flareBrightness = 1.0f;
    float fogNearDensity = 0.0f;
    float fogFarDensity = 0.0f;
    float fogNearRange = 0.0f;
    float fogFarRange = 0.0f;
    float depthExponent = 1.0f;
    float haloExponent = 1.0f;
    float haloLimitInRadius = 3.0f;

    // Every field but the first eased from `_a` to `_b` by `_ease(_ratio)`; the result's
    // reference distance is 0.
    static AmbianceSettings Lerp(const AmbianceSettings& _a, const AmbianceSettings& _b, float _ratio,
                                 float (*_ease)(float));
    // Linear between the near and far sets by the camera's distance to the sun, clamped.
    static AmbianceSettings LerpFromSunDistance(const AmbianceSettings& _near, const AmbianceSettings& _far,
                                                float _distance);
};

// The space camera's image pass: fog coloured by the sun's halo, the halo's size around the sun
// and the flare's brightness, blended by the camera's distance to the sun and towards the fight
// view. Without shaders the values land in the pass's material (kept for tests) and the sun's
// body draws its halo from them. Depth cannot be read back here, so GetScreenPointDepth answers
// 1 (far, nothing in front).
class AmbiancePostProcessing
    : public Engine::ComponentOf<AmbiancePostProcessing, Rendering::AbstractStellarAmbianceConsumer> {
public:
    static constexpr float BLEND_DURATION = 2.0f;

    AmbianceSettings nearSettings{600.0f, 1.0f, 0.0f, 0.05f, 0.0f, 4000.0f, 1.0f, 2.0f, 3.2f};
    AmbianceSettings farSettings{3000.0f, 0.7f, 0.0f, 0.12f, 0.0f, 8000.0f, 1.0f, 1.5f, 2.4f};
    AmbianceSettings bossSettings{1000.0f, 1.2f, 0.05f, 0.2f, 0.0f, 6000.0f, 1.0f, 1.2f, 4.0f};
    AmbianceSettings fightSettings{0.0f, 0.4f, 0.0f, 0.3f, 0.0f, 6000.0f, 1.0f, 1.0f, 2.0f};
    float fightSunViewportRadiusRatio = 0.08f;
    float bossFightSunViewportRadiusRatio = 0.14f;

    static AmbiancePostProcessing* Instance();

    AmbiancePostProcessing() = default;
    AmbiancePostProcessing(const AmbiancePostProcessing& _other);
    ~AmbiancePostProcessing() override;

    void ApplyStellarLightAmbiance(const SystemAmbianceDefinition* _system, const SunAmbianceDefinition* _sun,
                                   bool _immediate) override;
    void ApplyPoiStyle(const StellarObjectAmbianceDefinition*, bool) override {}
    // Depth at a screen pixel, 0 near to 1 far; 1 whenever it cannot sample.
    float GetScreenPointDepth(float _x, float _y);
    bool AreSampledCoordinatesInScreen() const { return areSampledCoordinatesInScreen; }

    Engine::Color FogColor() const { return fogColor; }
    bool UseBossSettings() const { return useBossSettings; }
    // The settings of this frame, and the pass's material.
    const AmbianceSettings& CurrentSettings() const { return current; }
    const Engine::Material& PassMaterial() const { return clonedMaterial; }
    // The fight blend's ratio and ease for a fight status and the camera's progress towards the
    // fight view (0 and linear without a fight).
    static float FightRatio(int _visibilityStatus, float _towardsFight, bool& _eased);
    // Works the frame's settings out and writes them (called before the camera draws).
    void UpdatePass();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void LateUpdate() override { UpdatePass(); }
    void OnDestroy() override;

private:
    Engine::Color fogColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool useBossSettings = false;
    bool areSampledCoordinatesInScreen = false;
    AmbianceSettings current;
    Engine::Material clonedMaterial{"Velmora/AmbiancePostProcessing"};
};

}  // namespace Velmora::Space
