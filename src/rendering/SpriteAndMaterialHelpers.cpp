/*
 * Gathers the registration of the sprite and material helper components into one call, so that
 * start-up code need not know each of them.
 */
#include "rendering/SpriteAndMaterialHelpers.h"

#include "rendering/FadingImageEffects.h"
#include "rendering/GradientTextureAnimation.h"
#include "rendering/LayerOrder.h"
#include "rendering/MaterialSwitcher.h"
#include "rendering/MultilayeredSpriteRenderer.h"
#include "rendering/RendererMaterialOverride.h"
#include "rendering/RimGenerator.h"
#include "rendering/SkinMaterialSelector.h"
#include "rendering/SpriteColorReplacement.h"
#include "rendering/SpriteColorReplacer.h"
#include "rendering/VadarSkinSelector.h"

namespace Velmora::Rendering {

// Each class registers itself, so the registered name stays beside its own code, as LayerOrder
// does with "LayerOrder". A new helper has to be added here to be covered by this call.
void RegisterSpriteAndMaterialHelpers() {
    SpriteColorReplacement::Register();
    SpriteColorReplacer::Register();
    SkinMaterialSelector::Register();
    VadarSkinSelector::Register();
    MultilayeredSpriteRenderer::Register();
    GradientTextureAnimation::Register();
    MaterialSwitcher::Register();
    RendererMaterialOverride::Register();
    LayerOrder::Register();
    FadingImageEffects::Register();
    RimGenerator::Register();
}

}  // namespace Velmora::Rendering
