#pragma once

#include "1_foundation/engine/AnimationCurve.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"

#include <memory>

namespace Velmora::Engine {
class Graphic;
}

namespace Velmora::Rendering {

// Sweeps a gradient strip (a fading tail, an opaque part, a fading head) along a UI graphic, in a
// loop or once, optionally ending all white and then growing the graphic's rectangle by `size`
// over `resizeDuration` along `resizeCurse`. The strip's values go into the graphic's own copy of
// its material (Material()).
class GradientTextureAnimation : public Engine::ComponentOf<GradientTextureAnimation> {
public:
    float tailFadeLength = 0.2f;
    float opaquePartLength = 0.3f;
    float headFadeLength = 0.2f;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float animationDuration = 1.0f;
    bool animationLoop = true;
    bool finishInWhite = false;
    Engine::Vector2 initialSize;
    Engine::Vector2 size;
    float resizeDuration = 0.5f;
    Engine::AnimationCurve resizeCurse;
    bool resize = false;
    bool isTurnedOn = false;
    bool forceResize = false;
    Engine::Event<> callback;
    float animationPhaseShift = 1.0f;
    float resizeAnimationTimer = 0.0f;

    GradientTextureAnimation();
    GradientTextureAnimation(const GradientTextureAnimation& _other);

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    // Clips the three lengths so they add up to at most the whole strip.
    void AdjustLengths();
    // One frame of `_deltaTime` seconds (Update passes the frame's time).
    void Step(float _deltaTime);
    // The graphic's material with this frame's strip; made on first use.
    const Engine::Material& Material();

protected:
    void Start() override;
    void Update() override;

private:
    void WriteMaterial();

    Engine::ObjectHandle<Engine::Graphic> graphic;
    std::unique_ptr<Engine::Material> material;
    bool materialDirty = true;
};

}  // namespace Velmora::Rendering
