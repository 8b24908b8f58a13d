#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Engine {
class CanvasGroup;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::RootView {

// A panel that fades in and out through the canvas group on its object, on unscaled time: shown
// means active at full alpha, hidden means inactive. One-time handlers run when a show or a hide
// has completed. (The toolkit's fading panel groups take this over once the root's panels move to
// them.)
class FadingOverlay {
public:
    static constexpr float DEFAULT_DURATION = 0.3f;

    FadingOverlay() = default;
    FadingOverlay(const FadingOverlay&) = delete;
    FadingOverlay& operator=(const FadingOverlay&) = delete;
    // A fade still running is dropped with its handlers.
    ~FadingOverlay() { KillFade(); }

    void Attach(Engine::GameObject& _object);
    Engine::GameObject* Object() const { return object.Get(); }

    void Show(float _delay, float _duration);
    void Hide(float _delay, float _duration);
    void InstantShow();
    void InstantHide();
    bool IsShown() const { return shown; }
    // A hide has been asked whose handler has not run yet.
    bool IsHiding() const { return !shown && hiddenHandler != nullptr; }
    float Alpha() const;

    // A handler for the next completed show (or hide). An overlay holds one of each kind: when one
    // is already waiting, `_assertion` is reported and the old one is dropped.
    void OnceShown(std::function<void()> _handler, std::string_view _assertion);
    void OnceHidden(std::function<void()> _handler, std::string_view _assertion);
    // Ends the running fade where it is, without its handlers.
    void KillFade();

private:
    void FadeTo(float _alpha, float _delay, float _duration);
    void Completed(bool _shown);
    void SetAlpha(float _alpha);

    Engine::ObjectHandle<Engine::GameObject> object;
    Engine::TweenHandle fade;
    std::function<void()> shownHandler;
    std::function<void()> hiddenHandler;
    bool shown = false;
};

}  // namespace Velmora::RootView
