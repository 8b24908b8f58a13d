/*
 * Once per late update, puts the alpha and the material chosen by it onto the renderer of the same
 * object. The two overrides are separate switches, and with both off Apply leaves the renderer as
 * it is.
 */
#include "5_kit/rendering/RendererMaterialOverride.h"

#include "5_kit/rendering/MaterialFields.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"

#include <cmath>

namespace Velmora::Rendering {

// The cached renderer and the block are not copied: the copy must look up the renderer on its own
// object, or it would write to the source's.
RendererMaterialOverride::RendererMaterialOverride(const RendererMaterialOverride& _other)
    : ComponentOf<RendererMaterialOverride>(_other),
      overrideAlpha(_other.overrideAlpha),
      alpha(_other.alpha),
      overrideMaterials(_other.overrideMaterials),
      opaqueMaterial(_other.opaqueMaterial),
      transparentMaterial(_other.transparentMaterial) {}

void RendererMaterialOverride::Register() {
    Engine::ComponentRegistry::Register<RendererMaterialOverride>("RendererMaterialOverride");
}

void RendererMaterialOverride::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("overrideAlpha", overrideAlpha);
    _fields.Read("alpha", alpha);
    _fields.Read("overrideMaterials", overrideMaterials);
    ReadMaterialField(_fields, "opaqueMaterial", opaqueMaterial);
    ReadMaterialField(_fields, "transparentMaterial", transparentMaterial);
}

void RendererMaterialOverride::Apply() {
    // The lookup is repeated at each call until a renderer turns up, so one added later is still
    // found.
    if (referenceRenderer == nullptr) referenceRenderer = gameObject().GetComponent<Engine::Renderer>();
    if (referenceRenderer == nullptr) return;
    if (overrideMaterials) {
        // Approximately one: a fade that ends at 1 may stop a rounding short of it.
        const bool opaque = std::fabs(alpha - 1.0f) < 1e-5f;
        // An alpha of 0.999995 counts as opaque and 0.99 as transparent. The test is two-sided, so
        // 1.5 is transparent too.
        referenceRenderer->sharedMaterial = opaque ? opaqueMaterial : transparentMaterial;
    }
    if (overrideAlpha) {
        // The renderer's current block is read first so that properties written by others survive;
        // just the one float changes.
        referenceRenderer->GetPropertyBlock(block);
        block.SetFloat("_AlphaMultiplier", alpha);
        referenceRenderer->SetPropertyBlock(block);
    }
}

}  // namespace Velmora::Rendering
