#pragma once

#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/Vector4.h"
#include "5_kit/rendering/AbstractFakeLightConsumerBehaviour.h"
#include "5_kit/rendering/IMaterialPropertyBlockProvider.h"

#include <array>
#include <string_view>

namespace Velmora::Rendering {

class IFadable;

// Diffuse lighting of a drawing by fake lights: each frame it selects the lights (directional ones
// included) and writes them into its renderer's block, with the count and the alpha of the
// nearest fading parent ("_AlphaMultiplier"). On a group's object it is the group's provider. All
// diffuse consumers fill one set of arrays, just before each writes them.
class DiffuseLights : public Engine::ComponentOf<DiffuseLights, AbstractFakeLightConsumerBehaviour>,
                      public IMaterialPropertyBlockProvider {
public:
    static constexpr std::string_view KEYWORD = "DIFFUSE_LIGHTING";
    static constexpr std::string_view POSITIONS = "_DiffuseLightPositionsAndType";
    static constexpr std::string_view ATTENUATIONS = "_DiffuseLightAttenuationsOrDirections";
    static constexpr std::string_view COLORS = "_DiffuseLightColorsAndIntensities";
    static constexpr std::string_view COUNT = "_DiffuseLightCount";
    static constexpr std::string_view ALPHA = "_AlphaMultiplier";

    DiffuseLights() = default;
    DiffuseLights(const DiffuseLights& _other) : ComponentOf(_other) {}

    void UpdateLights() override;
    void ModifyBlock(Engine::MaterialPropertySet& _block) override;
    void ApplyBlock(const Engine::MaterialPropertySet& _blockToUse) override;

protected:
    std::string_view ConsumerTypeName() const override { return "DiffuseLights"; }

private:
    IFadable* FadableParent();

    IFadable* fadableParent = nullptr;
    bool fadableParentSearched = false;
};

}  // namespace Velmora::Rendering
