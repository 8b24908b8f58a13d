#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "5_kit/rendering/AbstractStellarAmbianceConsumer.h"
#include "5_kit/rendering/FakeLight.h"

#include <string>

namespace Velmora::Rendering {

// The fight's directional light, coloured by the star system's sun (blended towards an
// alternative colour) and faded in by the fight's camera: its intensity multiplier follows the
// camera's move from the system view (0) to the fight view (1). The fight scene carries it; the
// command centre hands it to the star system's consumers.
//
// Layout fields: "directionalLight" (path below this object, "" for this object),
// "blendWithAlternativeColor", "alternativeColor".
class FightDirectionalLightSetup
    : public Engine::ComponentOf<FightDirectionalLightSetup, AbstractStellarAmbianceConsumer> {
public:
    static constexpr float TRANSITION_DURATION = 2.0f;

    // Raised as the setup goes, so whoever listed it lets it go.
    Engine::Event<> OnDestroyed;

    Engine::ObjectHandle<FakeLight> directionalLight;
    float blendWithAlternativeColor = 0.5f;
    Engine::Color alternativeColor{1.0f, 1.0f, 1.0f, 1.0f};

    FightDirectionalLightSetup() = default;
    FightDirectionalLightSetup(const FightDirectionalLightSetup& _other);

    void Read(Engine::FieldReader& _fields) override;

    float Intensity() const;
    // Stores the larger of the value and 0 as the light's multiplier.
    void SetIntensity(float _intensity);

    void ApplyStellarLightAmbiance(const Space::SystemAmbianceDefinition* _system,
                                   const Space::SunAmbianceDefinition* _sun, bool _immediate) override;
    void ApplyPoiStyle(const Space::StellarObjectAmbianceDefinition*, bool) override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string directionalLightPath;
    bool hasDirectionalLightPath = false;
};

}  // namespace Velmora::Rendering
