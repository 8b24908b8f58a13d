/*
 * Writes a rim-lit object's lights and its direction map into the renderer's property block.
 * UpdateLights and SetRimLightTexture each read the current block, change their own properties and
 * write it back, so neither wipes out what the other stored.
 */
#include "5_kit/rendering/RimLights.h"

#include "1_foundation/engine/FieldReader.h"
#include "2_rules/options/GameOptions.h"

namespace Velmora::Rendering {

void RimLights::Read(Engine::FieldReader& _fields) {
    AbstractFakeLightConsumerBehaviour::Read(_fields);
    _fields.Read("rimIntensity", rimIntensity);
    _fields.Read("rimIntensityMultiplier", rimIntensityMultiplier);
    _fields.Read("rimGlobalAlpha", rimGlobalAlpha);
}

void RimLights::UpdateLights() {
    if (!PlayerStatus::GameOptions::RimEnabled()) return;
    if (!HasRenderer()) return;
    Engine::MaterialPropertySet& own = OwnBlock();
    Renderer().GetPropertyBlock(own);
    const int count =
        FillBuffers(rimLightPositions, rimLightAttenuations, rimLightColorsAndIntensities, false);
    // With no lights the arrays are skipped and may keep older entries in the block; the count is
    // written regardless, so it does drop to 0.
    if (count > 0) {
        own.SetVectorArray(POSITIONS, rimLightPositions);
        own.SetVectorArray(ATTENUATIONS, rimLightAttenuations);
        own.SetVectorArray(COLORS, rimLightColorsAndIntensities);
    }
    own.SetFloat(COUNT, static_cast<float>(count));
    own.SetFloat(GLOBAL_INTENSITY, rimIntensity * rimIntensityMultiplier);
    own.SetFloat(GLOBAL_ALPHA, rimGlobalAlpha);
    Renderer().SetPropertyBlock(own);
}

void RimLights::SetRimLightTexture(const std::shared_ptr<const Engine::Image>& _texture) {
    // The map may be handed over while there is no renderer; it is then dropped, not kept for
    // later.
    if (!HasRenderer()) return;
    Engine::MaterialPropertySet& own = OwnBlock();
    Renderer().GetPropertyBlock(own);
    own.SetTexture(TEXTURE, _texture);
    Renderer().SetPropertyBlock(own);
}

}  // namespace Velmora::Rendering
