#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenHandle.h"

#include <functional>
#include <string>

namespace Velmora::Engine {
class Graphic;
}

namespace Velmora::Rendering {

// The full-screen fade of a camera: the rendered image blended towards a solid colour (black by
// default) by a ratio from 0 (clear) to 1 (fully coloured). Screens fade to black and back through
// it, and the ellipsis (to black, a wait, back again) marks a time skip. The blend is drawn by the
// overlay graphic it is given, painted over everything the camera shows after each frame's update.
// Durations are in game seconds.
//
// One single fade and one ellipsis run at most; a new single fade replaces the old one, a new
// ellipsis the old ellipsis, and a fade and an ellipsis may overlap (both write the ratio).
//
// Scene layout fields: "overlay" (the name of the object below it whose graphic draws the blend),
// "fadingColor" ([r, g, b, a]) and "fadingRatio" (the ratio it starts at: 1 starts black).
class FadingImageEffects : public Engine::ComponentOf<FadingImageEffects> {
public:
    using Callback = std::function<void()>;

    // Raised when a fade to black ends, and when a fade from black ends.
    Engine::Event<> OnFadeToBlackFinished;
    Engine::Event<> OnFadeFromBlackFinished;

    Engine::Color fadingColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fadingRatio = 0.0f;
    // What draws the blend; none draws nothing (the ratio still runs).
    Engine::ObjectHandle<Engine::Graphic> overlay;

    FadingImageEffects() = default;
    // A copy has the settings, no running fade and no listeners.
    FadingImageEffects(const FadingImageEffects& _other)
        : ComponentOf(_other),
          fadingColor(_other.fadingColor),
          fadingRatio(_other.fadingRatio),
          overlayName(_other.overlayName) {}
    ~FadingImageEffects() override;

    // Skipped (the callback at once, no event) when already black, unless forced.
    void FadeToBlack(float _fadeDuration, Callback _onComplete = {},
                     Engine::Ease _ease = Engine::Ease::OutQuad, bool _force = false);
    // Skipped (the callback at once, no event) when already clear, unless forced.
    void FadeFromBlack(float _fadeDuration, Callback _onComplete = {},
                       Engine::Ease _ease = Engine::Ease::InQuad, bool _force = false);
    // To black, `_onFadeToFinished`, a wait, back to clear, `_onComplete`. Each fade raises its
    // event twice: once as a fade, once as a step of the ellipsis.
    void Ellipsis(float _fadeToBlackDuration, float _waitDuration, float _fadeFromBlackDuration,
                  Callback _onComplete = {}, Callback _onFadeToFinished = {},
                  Engine::Ease _easeForFadeToBlack = Engine::Ease::OutQuad,
                  Engine::Ease _easeForFadeFromBlack = Engine::Ease::OutQuad);

    bool IsFading() const { return currentTween.IsActive(); }
    bool IsInEllipsis() const { return ellipsisSequence.IsActive(); }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // A tween of the ratio from `_from` to `_to`: it sets the ratio to `_from` when it starts, and
    // when it ends runs `_onComplete` then raises the event of the end it reached.
    Engine::TweenHandle Fade(float _from, float _to, float _duration, Engine::Ease _ease,
                             Callback _onComplete);
    void Paint();

    std::string overlayName;

    Engine::TweenHandle currentTween;
    Engine::SequenceHandle ellipsisSequence;
};

}  // namespace Velmora::Rendering
