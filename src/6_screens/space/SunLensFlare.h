#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"

namespace Velmora::Space {

// The sun's lens flare, drawn in the vector style on the renderer of its object: a soft glow, a
// long horizontal streak with a shorter upright one, and a thin ring, parallel to the picture of
// the space camera. Its colour is the sun's flare colour the ambiance manager blends, its opacity
// the flare brightness of the space camera's image pass (full when the scene has neither). The
// LensFlareObfuscator beside it hides it while something stands in front of the sun.
class SunLensFlare : public Engine::ComponentOf<SunLensFlare> {
public:
    SunLensFlare() = default;
    SunLensFlare(const SunLensFlare& _other) : ComponentOf<SunLensFlare>(_other) {}

    // Draws the shapes once; the colour and brightness then only tint them.
    void Build();
    // The per-frame step, public for tests: the tint from the ambiance and the facing.
    void Refresh();
    Engine::Color CurrentTint() const { return tint; }

protected:
    void Awake() override { Build(); }
    void LateUpdate() override { Refresh(); }

private:
    bool built = false;
    Engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Velmora::Space
