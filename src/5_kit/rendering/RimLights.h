#pragma once

#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/Vector4.h"
#include "5_kit/rendering/AbstractFakeLightConsumerBehaviour.h"
#include "5_kit/rendering/IRimLightsTarget.h"

#include <array>
#include <string_view>

namespace Velmora::Rendering {

// Rim lighting of a drawing by fake lights (the sun's edge on the officers' figures): each frame,
// while rims are on in the options, it selects its point lights (a directional light only comes
// through a proxy) into arrays of its own and writes them to its renderer's block with the count,
// the global intensity and alpha. It never registers to a group. It is what a rim generator
// lights: the generator hands it the silhouettes' direction map ("_RimLightTex").
//
// Layout fields (besides those of the consumers): "rimIntensity", "rimIntensityMultiplier",
// "rimGlobalAlpha".
class RimLights : public Engine::ComponentOf<RimLights, AbstractFakeLightConsumerBehaviour>,
                  public IRimLightsTarget {
public:
    static constexpr std::string_view POSITIONS = "_RimLightPositions";
    static constexpr std::string_view ATTENUATIONS = "_RimLightAttenuations";
    static constexpr std::string_view COLORS = "_RimLightColorsAndIntensities";
    static constexpr std::string_view COUNT = "_RimLightCount";
    static constexpr std::string_view GLOBAL_INTENSITY = "_RimGlobalIntensity";
    static constexpr std::string_view GLOBAL_ALPHA = "_RimGlobalAlpha";
    static constexpr std::string_view TEXTURE = "_RimLightTex";

    float rimIntensity = 1.0f;
    float rimIntensityMultiplier = 1.0f;
    float rimGlobalAlpha = 1.0f;
    std::array<Engine::Vector4, MAX_LIGHT_SOURCES> rimLightPositions{};
    std::array<Engine::Vector4, MAX_LIGHT_SOURCES> rimLightAttenuations{};
    std::array<Engine::Vector4, MAX_LIGHT_SOURCES> rimLightColorsAndIntensities{};

    RimLights() = default;
    RimLights(const RimLights& _other)
        : ComponentOf(_other),
          rimIntensity(_other.rimIntensity),
          rimIntensityMultiplier(_other.rimIntensityMultiplier),
          rimGlobalAlpha(_other.rimGlobalAlpha) {}

    void Read(Engine::FieldReader& _fields) override;

    bool ShouldRegisterToGroup() override { return false; }
    void UpdateLights() override;
    // The rim generator's side: this component's object is drawn as a silhouette, and the
    // direction map made from the silhouettes goes into the block as "_RimLightTex".
    Engine::Component& RimComponent() override { return *this; }
    void SetRimLightTexture(const std::shared_ptr<const Engine::Image>& _texture) override;

protected:
    std::string_view ConsumerTypeName() const override { return "RimLights"; }
};

}  // namespace Velmora::Rendering
