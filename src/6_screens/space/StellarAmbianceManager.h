#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "5_kit/rendering/AbstractStellarAmbianceConsumer.h"
#include "5_kit/widgets/Palette.h"

#include <memory>

namespace Velmora::Space {

class StellarObjectViz;

// A light of the space scene: its colour and intensity, turned by its object's local rotation.
// The bodies read it (the sun light rims the planets, the back light shades them from behind).
class SpaceLight : public Engine::ComponentOf<SpaceLight> {
public:
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
};

// The lights, the sky and the sun and planet bodies of the space scene, following the system and
// sun ambiance (blended over 2 s during a jump, else at once) and the point of interest's look.
// The sky is the space field #0B1020 tinted by the system's "skyboxTint": the manager keeps its own
// copy of the sky material, writes "_Tint" into it and paints the space camera's background with it.
class StellarAmbianceManager
    : public Engine::ComponentOf<StellarAmbianceManager, Rendering::AbstractStellarAmbianceConsumer> {
public:
    static constexpr float BLEND_DURATION = 2.0f;
    // The sky's own colour, before its tint.
    static constexpr Engine::Color SPACE = Widgets::Palette::SPACE;

    bool applyAmbianceAtAwake = false;
    const SystemAmbianceDefinition* defaultSystemAmbiance = nullptr;
    const SunAmbianceDefinition* defaultSunAmbiance = nullptr;

    StellarAmbianceManager() = default;
    StellarAmbianceManager(const StellarAmbianceManager& _other);

    bool HasDefaultAmbiance() const {
        return defaultSystemAmbiance != nullptr && defaultSunAmbiance != nullptr;
    }
    void TryApplyDefaultAmbiance();
    void ApplyStellarLightAmbiance(const SystemAmbianceDefinition* _system, const SunAmbianceDefinition* _sun,
                                   bool _immediate) override;
    void ApplyPoiStyle(const StellarObjectAmbianceDefinition* _look, bool _immediate) override;

    StellarObjectViz* Planet() const { return planet.Get(); }
    StellarObjectViz* Sun() const { return sun.Get(); }
    SpaceLight* SunLight() const { return sunLight.Get(); }
    SpaceLight* BackLight() const { return backLight.Get(); }
    const SystemAmbianceDefinition* AppliedSystemDefinition() const { return appliedSystemDefinition; }
    const StellarObjectAmbianceDefinition* AppliedStellarObjectAmbianceDefinition() const {
        return appliedStellarObjectAmbianceDefinition;
    }
    Engine::Color FlareColor() const { return flareColor; }
    // The sky material in use (the manager's copy), or none before the first ambiance.
    const Engine::Material* SkyboxMaterial() const { return skyboxMaterial.get(); }
    // The colour the sky shows for a tint.
    static Engine::Color SkyColor(Engine::Color _tint);

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void FindParts();
    void PushLighting();

    Engine::ObjectHandle<SpaceLight> backLight;
    Engine::ObjectHandle<SpaceLight> sunLight;
    Engine::ObjectHandle<StellarObjectViz> planet;
    Engine::ObjectHandle<StellarObjectViz> sun;
    Engine::Color flareColor{1.0f, 1.0f, 1.0f, 1.0f};
    const SystemAmbianceDefinition* appliedSystemDefinition = nullptr;
    const StellarObjectAmbianceDefinition* appliedStellarObjectAmbianceDefinition = nullptr;
    std::shared_ptr<Engine::Material> skyboxMaterial;
};

}  // namespace Velmora::Space
