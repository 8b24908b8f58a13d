#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "5_kit/rendering/AbstractStellarAmbianceConsumer.h"
#include "5_kit/rendering/FakeLight.h"

namespace Velmora::Space {

// The fight's diffuse lights, coloured at once by the star system: the two sun lights (on the
// ships and on the battlefield) take the sun's halo times `lightColorFactor`, the back light the
// system's back-light colour.
//
// Layout fields: "lightColorFactor"; the lights are the children "SunDiffuseLight",
// "SunDiffuseLightForBattlefield" and "BackDiffuseLight".
class FightLightsSetup
    : public Engine::ComponentOf<FightLightsSetup, Rendering::AbstractStellarAmbianceConsumer> {
public:
    float lightColorFactor = 1.0f;
    Engine::ObjectHandle<Rendering::FakeLight> sunDiffuseLight;
    Engine::ObjectHandle<Rendering::FakeLight> sunDiffuseLightForBattlefield;
    Engine::ObjectHandle<Rendering::FakeLight> backDiffuseLight;

    FightLightsSetup() = default;
    FightLightsSetup(const FightLightsSetup& _other)
        : ComponentOf(_other), lightColorFactor(_other.lightColorFactor) {}

    void Read(Engine::FieldReader& _fields) override;
    void ApplyStellarLightAmbiance(const SystemAmbianceDefinition* _system, const SunAmbianceDefinition* _sun,
                                   bool _immediate) override;
    void ApplyPoiStyle(const StellarObjectAmbianceDefinition*, bool) override {}

protected:
    void Awake() override;
};

}  // namespace Velmora::Space
