/*
 * Registers eleven sprite and material components with one call, so the caller needs none of their
 * headers.
 */
#include "5_kit/rendering/SpriteAndMaterialHelpers.h"

#include "5_kit/rendering/FadingImageEffects.h"
#include "5_kit/rendering/GradientTextureAnimation.h"
#include "5_kit/rendering/LayerOrder.h"
#include "5_kit/rendering/MaterialSwitcher.h"
#include "5_kit/rendering/MultilayeredSpriteRenderer.h"
#include "5_kit/rendering/RendererMaterialOverride.h"
#include "5_kit/rendering/RimGenerator.h"
#include "5_kit/rendering/SkinMaterialSelector.h"
#include "5_kit/rendering/SpriteColorReplacement.h"
#include "5_kit/rendering/SpriteColorReplacer.h"
#include "5_kit/rendering/VadarSkinSelector.h"

namespace Velmora::Rendering {

// A component that joins this group needs its header above and its Register call here.
// SkinMaterialSelector, for one, enters the component registry under its name only through such a
// call, so leaving the line out would drop it from this setup.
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
