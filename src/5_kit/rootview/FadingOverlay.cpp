/*
 * Moves a canvas group's alpha and its object's active state together, with one fade at a time.
 * Show and Hide go through FadeTo, the instant forms set the end state directly, and both ways
 * finish in Completed, which runs the waiting one-time handler. Each change first kills the fade
 * before it, so an overtaken fade does not report its end. If the object is gone, the visual steps
 * do nothing but the handlers still run.
 */
#include "5_kit/rootview/FadingOverlay.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Tweens.h"

#include <utility>

namespace Velmora::RootView {

namespace {

Engine::CanvasGroup* GroupOf(Engine::GameObject* _object) {
    return _object != nullptr ? _object->GetComponent<Engine::CanvasGroup>() : nullptr;
}

}  // namespace

void FadingOverlay::Attach(Engine::GameObject& _object) {
    object = _object;
    if (GroupOf(&_object) == nullptr) _object.AddComponent<Engine::CanvasGroup>();
    // An overlay starts out hidden and inactive, whatever state its object was built in.
    InstantHide();
}

float FadingOverlay::Alpha() const {
    const Engine::CanvasGroup* group = GroupOf(object.Get());
    return group != nullptr ? group->alpha : 0.0f;
}

void FadingOverlay::SetAlpha(float _alpha) {
    if (Engine::CanvasGroup* group = GroupOf(object.Get())) group->alpha = _alpha;
}

void FadingOverlay::Show(float _delay, float _duration) {
    shown = true;
    if (Engine::GameObject* o = object.Get()) o->SetActive(true);
    // The fade starts from the present alpha: a show asked while a hide has reached 0.4 goes from
    // 0.4 to 1 over the full duration.
    FadeTo(1.0f, _delay, _duration);
}

void FadingOverlay::Hide(float _delay, float _duration) {
    // The flag changes at once, while the object stays active until the fade has ended.
    shown = false;
    FadeTo(0.0f, _delay, _duration);
}

void FadingOverlay::InstantShow() {
    KillFade();
    shown = true;
    if (Engine::GameObject* o = object.Get()) o->SetActive(true);
    SetAlpha(1.0f);
    Completed(true);
}

void FadingOverlay::InstantHide() {
    KillFade();
    shown = false;
    SetAlpha(0.0f);
    if (Engine::GameObject* o = object.Get()) o->SetActive(false);
    Completed(false);
}

void FadingOverlay::FadeTo(float _alpha, float _delay, float _duration) {
    KillFade();
    const Engine::ObjectHandle<Engine::GameObject> target = object;
    const bool toShown = _alpha > 0.5f;
    // Both must be zero to finish within the call. Hide(1, 0) still waits its second, then drops
    // in a fade of 0.0001 s.
    if (_duration <= 0.0f && _delay <= 0.0f) {
        SetAlpha(_alpha);
        if (!toShown) {
            if (Engine::GameObject* o = target.Get()) o->SetActive(false);
        }
        Completed(toShown);
        return;
    }
    fade = Engine::Tweens::To([this] { return Alpha(); }, [this](float _value) { SetAlpha(_value); }, _alpha,
                              _duration > 0.0f ? _duration : 0.0001f)
               .SetDelay(_delay)
               .SetUpdate(true)
               .OnComplete([this, target, toShown] {
                   // Cleared before the handler runs, since the handler may start a new fade whose
                   // handle would otherwise be lost.
                   fade = Engine::TweenHandle();
                   if (!toShown) {
                       if (Engine::GameObject* o = target.Get()) o->SetActive(false);
                   }
                   Completed(toShown);
               });
}

void FadingOverlay::KillFade() {
    // The waiting one-time handlers stay in their slots, so the next completed show or hide runs
    // them.
    fade.Kill(false);
    fade = Engine::TweenHandle();
}

void FadingOverlay::Completed(bool _shown) {
    std::function<void()>& slot = _shown ? shownHandler : hiddenHandler;
    if (!slot) return;
    // Taken out of its slot before the call, so the handler can register the next one of its kind
    // without setting off the assertion.
    std::function<void()> handler = std::move(slot);
    slot = nullptr;
    handler();
}

// Nothing runs here even if the overlay is already shown; the handler waits for the next
// completion.
void FadingOverlay::OnceShown(std::function<void()> _handler, std::string_view _assertion) {
    if (shownHandler) Engine::PlatformLog::Assert(_assertion, "Loading");
    shownHandler = std::move(_handler);
}

void FadingOverlay::OnceHidden(std::function<void()> _handler, std::string_view _assertion) {
    if (hiddenHandler) Engine::PlatformLog::Assert(_assertion, "Loading");
    hiddenHandler = std::move(_handler);
}

}  // namespace Velmora::RootView
