/*
 * Sends the glow strength through the renderer's property block and the two switches through
 * material keywords. The public fields are read again on each late step, so a change needs no
 * further call.
 */
#include "5_kit/rendering/ObjectGlowDimmer.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"

#include <algorithm>

namespace Velmora::Rendering {

void ObjectGlowDimmer::Register() {
    Engine::ComponentRegistry::Register<ObjectGlowDimmer>("ObjectGlowDimmer");
}

void ObjectGlowDimmer::Read(Engine::FieldReader& _fields) {
    _fields.Read("dimGlow", dimGlow);
    _fields.Read("glowOnly", glowOnly);
    _fields.Read("glowDirectColor", glowDirectColor);
    // A layout value of 1.5 becomes 1; code that assigns the field directly bypasses this clamp.
    dimGlow = std::clamp(dimGlow, 0.0f, 1.0f);
}

void ObjectGlowDimmer::Dim(float _dim) {
    dimGlow = std::clamp(_dim, 0.0f, 1.0f);
}

void ObjectGlowDimmer::ApplyToRenderer() {
    // The search repeats until a renderer is found; after that the plain pointer is kept for good.
    if (dimmedRenderer == nullptr) dimmedRenderer = gameObject().GetComponent<Engine::Renderer>();
    if (dimmedRenderer == nullptr) return;
    // Fetched first so that writing the block back keeps the renderer's other values.
    dimmedRenderer->GetPropertyBlock(block);
    block.SetFloat("_DimGlow", dimGlow);
    dimmedRenderer->SetPropertyBlock(block);
    Engine::Material& material = dimmedRenderer->GetMaterial();
    // Both branches act, so clearing a flag also switches off a keyword set on an earlier frame.
    if (glowOnly) {
        material.EnableKeyword(HIGH_PASS_ONLY_KEYWORD);
    } else {
        material.DisableKeyword(HIGH_PASS_ONLY_KEYWORD);
    }
    if (glowDirectColor) {
        material.EnableKeyword(HIGH_PASS_DIRECT_COLOR_KEYWORD);
    } else {
        material.DisableKeyword(HIGH_PASS_DIRECT_COLOR_KEYWORD);
    }
}

}  // namespace Velmora::Rendering
