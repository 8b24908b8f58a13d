#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/MaterialPropertySet.h"

#include <string_view>

namespace Velmora::Engine {
class Renderer;
}

namespace Velmora::Rendering {

// Lets one object turn its own glow down: before each frame is drawn it writes "_DimGlow" into its
// renderer's property block and switches the two high-pass keywords of the renderer's own
// material by `glowOnly` and `glowDirectColor`.
class ObjectGlowDimmer : public Engine::ComponentOf<ObjectGlowDimmer> {
public:
    static constexpr std::string_view HIGH_PASS_ONLY_KEYWORD = "COLOR_HIGH_PASS_FILTER_ONLY";
    static constexpr std::string_view HIGH_PASS_DIRECT_COLOR_KEYWORD = "COLOR_HIGH_PASS_FILTER_DIRECT_COLOR";

    float dimGlow = 0.0f;
    bool glowOnly = false;
    bool glowDirectColor = false;

    ObjectGlowDimmer() = default;
    ObjectGlowDimmer(const ObjectGlowDimmer& _other)
        : ComponentOf<ObjectGlowDimmer>(_other),
          dimGlow(_other.dimGlow),
          glowOnly(_other.glowOnly),
          glowDirectColor(_other.glowDirectColor) {}

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    // dimGlow = `_dim` clamped to [0, 1].
    void Dim(float _dim);
    // What the dimmer writes before its object is drawn (LateUpdate calls it).
    void ApplyToRenderer();

protected:
    void LateUpdate() override { ApplyToRenderer(); }

private:
    Engine::MaterialPropertySet block;
    Engine::Renderer* dimmedRenderer = nullptr;
};

}  // namespace Velmora::Rendering
