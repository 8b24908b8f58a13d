/*
 * Runs a screen fade by letting tweens write one ratio, which Paint turns into the overlay's alpha
 * after each frame's update. Single fades and the ellipsis are both built from Fade, but are held
 * in separate handles, so starting one does not stop the other. The overlay is looked up by name
 * in Awake, after Read has supplied that name. Completion callbacks run before the event that
 * follows them.
 */
#include "5_kit/rendering/FadingImageEffects.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Tweens.h"

#include <utility>

namespace Velmora::Rendering {

FadingImageEffects::~FadingImageEffects() {
    // The tween callbacks capture `this`, so neither handle may be left running past the object's
    // life.
    ellipsisSequence.Kill();
    currentTween.Kill();
}

void FadingImageEffects::Register() {
    Engine::ComponentRegistry::Register<FadingImageEffects>("FadingImageEffects");
}

void FadingImageEffects::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("overlay", overlayName);
    Engine::RenderFields::ReadColor(_fields, "fadingColor", fadingColor);
    _fields.Read("fadingRatio", fadingRatio);
}

void FadingImageEffects::Awake() {
    // An overlay assigned beforehand wins over the name, and an empty name leaves the fade without
    // a picture and without an error.
    if (overlay.Get() != nullptr || overlayName.empty()) return;
    Engine::GameObject* object = Engine::FindDescendant(gameObject(), overlayName);
    Engine::Graphic* graphic = object != nullptr ? object->GetComponent<Engine::Graphic>() : nullptr;
    if (graphic == nullptr) {
        Engine::PlatformLog::Write(
            Engine::LogType::Error,
            "The fade of \"" + gameObject().Name() + "\" has no graphic \"" + overlayName + "\" to draw with",
            "FadingImageEffects");
        return;
    }
    overlay = Engine::ObjectHandle<Engine::Graphic>(*graphic);
    // Paints at once, so that a starting ratio of 1 covers the picture without waiting for the
    // first LateUpdate.
    Paint();
}

void FadingImageEffects::OnDestroy() {
    // Nothing that was waiting on a fade runs once the effect is gone.
    ellipsisSequence.Kill();
    currentTween.Kill();
}

Engine::TweenHandle FadingImageEffects::Fade(float _from, float _to, float _duration, Engine::Ease _ease,
                                             Callback _onComplete) {
    // The tween runs a progress from 0 to 1 that the setter maps onto the two ends, so a fade
    // placed in a sequence starts from its own end whatever the ratio was when it was built.
    Engine::TweenHandle tween = Engine::Tweens::To(
        [] { return 0.0f; }, [this, _from, _to](float _p) { fadingRatio = _from + (_to - _from) * _p; }, 1.0f,
        _duration);
    // The ease bends the progress, not the ratio itself: at an eased progress of 0.25, a fade from
    // 1 to 0 stands at 1 + (0 - 1) × 0.25 = 0.75.
    tween.SetEase(_ease);
    tween.OnStart([this, _from] { fadingRatio = _from; });
    tween.OnComplete([this, _to, onComplete = std::move(_onComplete)] {
        // Lands exactly on the end before anyone is told, so the callback and the listeners read
        // the final ratio.
        fadingRatio = _to;
        if (onComplete) onComplete();
        if (_to >= 1.0f) {
            OnFadeToBlackFinished.Raise();
        } else if (_to <= 0.0f) {
            OnFadeFromBlackFinished.Raise();
        }
    });
    return tween;
}

void FadingImageEffects::FadeToBlack(float _fadeDuration, Callback _onComplete, Engine::Ease _ease,
                                     bool _force) {
    // Only a fully black ratio skips. From 0.4 the fade still runs, and starts again at 0 rather
    // than going on from 0.4.
    if (fadingRatio >= 1.0f && !_force) {
        if (_onComplete) _onComplete();
        return;
    }
    // The old fade has to stop first, or two tweens would write the ratio in turn.
    currentTween.Kill();
    currentTween = Fade(0.0f, 1.0f, _fadeDuration, _ease, std::move(_onComplete));
}

void FadingImageEffects::FadeFromBlack(float _fadeDuration, Callback _onComplete, Engine::Ease _ease,
                                       bool _force) {
    if (fadingRatio <= 0.0f && !_force) {
        if (_onComplete) _onComplete();
        return;
    }
    currentTween.Kill();
    currentTween = Fade(1.0f, 0.0f, _fadeDuration, _ease, std::move(_onComplete));
}

void FadingImageEffects::Ellipsis(float _fadeToBlackDuration, float _waitDuration,
                                  float _fadeFromBlackDuration, Callback _onComplete,
                                  Callback _onFadeToFinished, Engine::Ease _easeForFadeToBlack,
                                  Engine::Ease _easeForFadeFromBlack) {
    ellipsisSequence.Kill();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The fades get no callback of their own here; the caller's callbacks are separate steps,
    // which places `_onFadeToFinished` after the ratio has reached 1 and before the wait.
    sequence.Append(Fade(0.0f, 1.0f, _fadeToBlackDuration, _easeForFadeToBlack, {}));
    sequence.AppendCallback([this, atBlack = std::move(_onFadeToFinished)] {
        if (atBlack) atBlack();
        OnFadeToBlackFinished.Raise();
    });
    if (_waitDuration > 0.0f) sequence.AppendInterval(_waitDuration);
    sequence.Append(Fade(1.0f, 0.0f, _fadeFromBlackDuration, _easeForFadeFromBlack, {}));
    sequence.OnComplete([this, onComplete = std::move(_onComplete)] {
        if (onComplete) onComplete();
        OnFadeFromBlackFinished.Raise();
    });
    ellipsisSequence = sequence;
}

void FadingImageEffects::LateUpdate() {
    Paint();
}

void FadingImageEffects::Paint() {
    Engine::Graphic* image = overlay.Get();
    if (image == nullptr) return;
    // The ratio scales the colour's own alpha: 0.8 at a ratio of 0.5 draws at 0.4.
    image->color = {fadingColor.r, fadingColor.g, fadingColor.b, fadingColor.a * fadingRatio};
    Engine::GameObject& object = image->gameObject();
    const bool visible = fadingRatio > 0.0f;
    // A clear overlay is switched off rather than drawn at zero alpha. The component's own object
    // is left on, since switching it off would also stop the LateUpdate that has to show it again.
    if (object.ActiveSelf() != visible && &object != &gameObject()) object.SetActive(visible);
}

}  // namespace Velmora::Rendering
