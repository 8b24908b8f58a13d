#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/MaterialPropertySet.h"

#include <memory>

namespace Velmora::Engine {
class Renderer;
}

namespace Velmora::Rendering {

// Switches the renderer on its object between an opaque and a transparent material by `alpha`
// (opaque at 1), and passes the alpha to it as "_AlphaMultiplier"; squadron ship visuals fade
// through `alpha`.
class RendererMaterialOverride : public Engine::ComponentOf<RendererMaterialOverride> {
public:
    bool overrideAlpha = false;
    float alpha = 1.0f;
    bool overrideMaterials = false;
    std::shared_ptr<Engine::Material> opaqueMaterial;
    std::shared_ptr<Engine::Material> transparentMaterial;

    RendererMaterialOverride() = default;
    RendererMaterialOverride(const RendererMaterialOverride& _other);

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    bool OverrideAlpha() const { return overrideAlpha; }
    bool OverrideMaterials() const { return overrideMaterials; }
    // The late step: the material and the alpha onto the renderer.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }

private:
    Engine::MaterialPropertySet block;
    Engine::Renderer* referenceRenderer = nullptr;
};

}  // namespace Velmora::Rendering
