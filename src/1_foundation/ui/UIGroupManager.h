#pragma once

#include "1_foundation/ui/UIGroupManagerState.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {

// A panel that fades in and out: it drives the alpha, interactability and raycast blocking of the
// canvas group on its own object with a delayed, smooth-stepped fade, switches its content on and
// off, and reports each step through its events. Panels derive from it and override the show and
// hide operations, or hold one and drive it. Its clock is unscaled time unless `useUnscaledTime`
// is cleared, so panels fade while a fight is paused. A fade of 0 s or less is instant.
class UIGroupManager : public Engine::ComponentOf<UIGroupManager> {
public:
    static constexpr float DEFAULT_FADE_DURATION = 0.5f;

    UIGroupManager() = default;
    // A copy takes the settings, none of the state or handlers.
    UIGroupManager(const UIGroupManager& other);

    float fadeDuration = DEFAULT_FADE_DURATION;
    bool setTopMostOnShow = false;
    bool useUnscaledTime = true;
    bool showOnAwake = false;
    float defaultShowDelay = 0.0f;
    bool blocksRaycasts = false;
    bool ForceStayActive = false;
    Engine::ObjectHandle<Engine::GameObject> optionalContentHolder;
    Engine::ObjectHandle<Engine::CanvasGroup> optionalSubCanvasGroup;

    Engine::Event<UIGroupManager&> OnGroupShowing;
    Engine::Event<UIGroupManager&> OnGroupShown;
    Engine::Event<UIGroupManager&> OnGroupHiding;
    Engine::Event<UIGroupManager&> OnGroupHidden;
    // The group, the fade's progress (timer over duration) and the state after this frame's step.
    Engine::Event<UIGroupManager&, float, UIGroupManagerState> OnGroupTransitioning;

    // A delay of -1 means `defaultShowDelay`.
    virtual void Show(float delay);
    virtual void Show(float delay, float duration);
    virtual void Hide(float delay);
    virtual void Hide(float delay, float duration);
    void InstantShow();
    virtual void InstantHide(bool stayActive, bool stayInteractable);
    void Fade(float endAlpha, float delay, float duration);
    void SetVisibility(bool visible);
    void Toggle();
    void InstantToggle();

    // The canvas group's alpha is exactly 0.
    bool IsEffectivelyHidden();
    bool IsHiddenOrHidding() const;
    bool IsShowingSince(float seconds) const;

    UIGroupManagerState State() const { return state; }
    Engine::GameObject& ContentHolder() const;
    // The canvas group of the panel's object (added when the object has none).
    Engine::CanvasGroup& CanvasGroup();
    float Alpha() { return CanvasGroup().alpha; }

    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;

    // The group clock's reading and frame time.
    double ClockNow() const;
    float ClockDelta() const;

private:
    void MoveToTop();

    UIGroupManagerState state = UIGroupManagerState::hidden;
    Engine::ObjectHandle<Engine::CanvasGroup> canvasGroup;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    float timer = 0.0f;
    // The running fade's length: the stored duration, or its share left after a delay.
    float runningDuration = DEFAULT_FADE_DURATION;
    float delay = 0.0f;
    double timeSinceShowing = 0.0;
};

}  // namespace Velmora::UI
