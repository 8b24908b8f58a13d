/*
 * Runs a panel's fades as a small state machine. Show, Hide and Fade only record a start alpha, an
 * end alpha, a delay and a duration, and Update then moves the canvas group's alpha frame by
 * frame. A finished show or hide fade ends in InstantShow or InstantHide, which set the final
 * values and the resting state, then raise the closing event. Every entry point checks the current
 * state or the content's activity first, so calls made in the middle of a fade may be ignored. A
 * derived panel that overrides Update must still call this one, or no fade advances.
 */
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>

namespace Velmora::UI {

// The content holder and sub canvas group handles are not copied, so a copy works on its own
// object until they are set.
UIGroupManager::UIGroupManager(const UIGroupManager& other)
    : ComponentOf(other),
      fadeDuration(other.fadeDuration),
      setTopMostOnShow(other.setTopMostOnShow),
      useUnscaledTime(other.useUnscaledTime),
      showOnAwake(other.showOnAwake),
      defaultShowDelay(other.defaultShowDelay),
      blocksRaycasts(other.blocksRaycasts),
      ForceStayActive(other.ForceStayActive) {}

void UIGroupManager::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("fadeDuration", fadeDuration);
    fields.Read("setTopMostOnShow", setTopMostOnShow);
    fields.Read("useUnscaledTime", useUnscaledTime);
    fields.Read("showOnAwake", showOnAwake);
    fields.Read("defaultShowDelay", defaultShowDelay);
    fields.Read("blocksRaycasts", blocksRaycasts);
    fields.Read("ForceStayActive", ForceStayActive);
}

Engine::GameObject& UIGroupManager::ContentHolder() const {
    if (Engine::GameObject* holder = optionalContentHolder.Get()) return *holder;
    return gameObject();
}

Engine::CanvasGroup& UIGroupManager::CanvasGroup() {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) return *group;
    Engine::CanvasGroup* group = gameObject().GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = &gameObject().AddComponent<Engine::CanvasGroup>();
    canvasGroup = group;
    return *group;
}

double UIGroupManager::ClockNow() const {
    return useUnscaledTime ? Engine::Time::UnscaledTime() : Engine::Time::TimeSinceStart();
}

float UIGroupManager::ClockDelta() const {
    return useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

void UIGroupManager::Awake() {
    // The value -1 selects defaultShowDelay, so a panel shown on awake still waits out its
    // configured delay.
    if (showOnAwake) Show(-1.0f);
}

void UIGroupManager::Update() {
    const float dt = ClockDelta();
    const bool fadingNow = state == UIGroupManagerState::appearing ||
                           state == UIGroupManagerState::disapearing || state == UIGroupManagerState::fading;
    Engine::CanvasGroup& group = CanvasGroup();
    bool ranOutThisFrame = false;
    if (delay > 0.0f) {
        delay -= dt;
        ranOutThisFrame = delay <= 0.0f;
        // A delayed fade takes only the share of its duration the alpha still has to travel. Only
        // the running fade is scaled: the stored duration stays for later one-argument calls.
        if (delay <= 0.0f) {
            // With a fadeDuration of 0.5 s and an alpha of 0.4 when the delay ends, a hide runs
            // for 0.2 s and a show for 0.3 s.
            if (state == UIGroupManagerState::disapearing) runningDuration = fadeDuration * group.alpha;
            if (state == UIGroupManagerState::appearing)
                runningDuration = fadeDuration * (1.0f - group.alpha);
        }
    }
    if (!fadingNow || delay > 0.0f) return;
    // On the frame the delay runs out the fade gets only the part of the frame after the delay.
    timer += delay < 0.0f ? -delay : (ranOutThisFrame ? 0.0f : dt);
    // Clears the negative remainder, which would otherwise be added to the timer again next frame.
    // With a delay of 0.010 s left and a frame of 0.016 s, the fade starts 0.006 s in.
    delay = 0.0f;
    // Progress stays unclamped for the completion test and the event; only t is clamped. A
    // duration of 0 gives 1, which avoids the division and finishes the fade in this step. The
    // curve eases both ends: t = 0.25 moves the alpha about 0.156 of the way.
    const float progress = runningDuration > 0.0f ? timer / runningDuration : 1.0f;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    group.alpha = startAlpha + (endAlpha - startAlpha) * (t * t * (3.0f - 2.0f * t));
    if (progress >= 1.0f) {
        if (state == UIGroupManagerState::disapearing)
            InstantHide(false, false);
        else if (state == UIGroupManagerState::appearing)
            InstantShow();
    }
    OnGroupTransitioning.Raise(*this, progress, state);
}

void UIGroupManager::Show(float _delay) {
    Show(_delay, fadeDuration);
}

void UIGroupManager::Show(float _delay, float duration) {
    // A show already under way keeps its own delay and duration; the new ones are dropped.
    if (state == UIGroupManagerState::appearing) return;
    if (state == UIGroupManagerState::shown) {
        // The state is not appearing here, so this raises both OnGroupShowing and OnGroupShown
        // again for a panel already on screen.
        InstantShow();
        return;
    }
    delay = _delay == -1.0f ? defaultShowDelay : _delay;
    Engine::CanvasGroup& group = CanvasGroup();
    // Only content that was switched off restarts from alpha 0. A show that interrupts a hide
    // continues from the alpha reached so far, without a jump.
    if (!ContentHolder().ActiveSelf()) {
        ContentHolder().SetActive(true);
        group.alpha = 0.0f;
    }
    // The duration given here replaces the stored one, so later one-argument calls use it too.
    fadeDuration = duration;
    runningDuration = duration;
    endAlpha = 1.0f;
    startAlpha = group.alpha;
    timer = 0.0f;
    group.interactable = true;
    if (blocksRaycasts) group.blocksRaycasts = true;
    // The sub group lets raycasts through until InstantShow turns its blocking on at the end of
    // the fade.
    if (Engine::CanvasGroup* sub = optionalSubCanvasGroup.Get()) sub->blocksRaycasts = false;
    if (setTopMostOnShow) MoveToTop();
    state = UIGroupManagerState::appearing;
    // Holds a clock reading, not an elapsed time. It is taken at the call, so IsShowingSince
    // counts the show delay as well.
    timeSinceShowing = ClockNow();
    OnGroupShowing.Raise(*this);
}

void UIGroupManager::Hide(float _delay) {
    Hide(_delay, fadeDuration);
}

void UIGroupManager::Hide(float _delay, float duration) {
    Engine::CanvasGroup& group = CanvasGroup();
    // Content that is switched off has nothing to fade: only OnGroupHidden is raised, without
    // OnGroupHiding before it.
    if (!ContentHolder().ActiveSelf()) {
        group.interactable = false;
        if (blocksRaycasts) group.blocksRaycasts = false;
        OnGroupHidden.Raise(*this);
        return;
    }
    if (state == UIGroupManagerState::hidden) {
        InstantHide(false, false);
        return;
    }
    if (state == UIGroupManagerState::disapearing) return;
    fadeDuration = duration;
    runningDuration = duration;
    delay = _delay;
    endAlpha = 0.0f;
    startAlpha = group.alpha;
    timer = 0.0f;
    state = UIGroupManagerState::disapearing;
    // Interaction stops at once, even during the delay, but raycasts stay blocked until
    // InstantHide.
    group.interactable = false;
    OnGroupHiding.Raise(*this);
}

void UIGroupManager::InstantShow() {
    // When Update ends a fade the state is still appearing and Show has already raised this event;
    // only a direct call has to raise it here.
    if (state != UIGroupManagerState::appearing) {
        timeSinceShowing = ClockNow();
        OnGroupShowing.Raise(*this);
    }
    Engine::CanvasGroup& group = CanvasGroup();
    group.alpha = 1.0f;
    ContentHolder().SetActive(true);
    group.interactable = true;
    if (blocksRaycasts) group.blocksRaycasts = true;
    if (Engine::CanvasGroup* sub = optionalSubCanvasGroup.Get()) sub->blocksRaycasts = true;
    if (setTopMostOnShow) MoveToTop();
    state = UIGroupManagerState::shown;
    OnGroupShown.Raise(*this);
}

void UIGroupManager::InstantHide(bool stayActive, bool stayInteractable) {
    if (state != UIGroupManagerState::disapearing) OnGroupHiding.Raise(*this);
    Engine::CanvasGroup& group = CanvasGroup();
    group.alpha = 0.0f;
    ContentHolder().SetActive(stayActive || ForceStayActive);
    group.interactable = stayInteractable;
    if (blocksRaycasts) group.blocksRaycasts = false;
    // Set before the event, so handlers of OnGroupHidden already read the hidden state.
    state = UIGroupManagerState::hidden;
    OnGroupHidden.Raise(*this);
}

// Makes the group interactable whatever the end alpha, even 0, and raises neither a showing nor a
// hiding event. It does nothing while the content is switched off.
void UIGroupManager::Fade(float _endAlpha, float _delay, float duration) {
    if (!ContentHolder().ActiveSelf()) return;
    Engine::CanvasGroup& group = CanvasGroup();
    fadeDuration = duration;
    runningDuration = duration;
    delay = _delay;
    endAlpha = _endAlpha;
    startAlpha = group.alpha;
    timer = 0.0f;
    state = UIGroupManagerState::fading;
    group.interactable = true;
    if (blocksRaycasts) group.blocksRaycasts = true;
}

void UIGroupManager::SetVisibility(bool visible) {
    if (visible)
        Show(-1.0f);
    else
        Hide(0.0f);
}

void UIGroupManager::Toggle() {
    if (IsEffectivelyHidden())
        Show(-1.0f);
    else
        Hide(0.0f);
}

void UIGroupManager::InstantToggle() {
    if (IsEffectivelyHidden())
        InstantShow();
    else
        InstantHide(false, false);
}

bool UIGroupManager::IsEffectivelyHidden() {
    // Exact comparison: a panel partway through its hide still counts as visible, so Toggle asks
    // for a hide again, which Hide ignores.
    return CanvasGroup().alpha == 0.0f;
}

bool UIGroupManager::IsHiddenOrHidding() const {
    return state == UIGroupManagerState::hidden || state == UIGroupManagerState::disapearing;
}

bool UIGroupManager::IsShowingSince(float seconds) const {
    return (state == UIGroupManagerState::appearing || state == UIGroupManagerState::shown) &&
           ClockNow() - timeSinceShowing > static_cast<double>(seconds);
}

void UIGroupManager::MoveToTop() {
    // Moves the panel's own object, not the content holder, to the last place among its siblings,
    // where UI is drawn over the others.
    Engine::GameObject& object = gameObject();
    if (Engine::GameObject* parent = object.Parent()) object.SetSiblingIndex(parent->ChildCount() - 1);
}

}  // namespace Velmora::UI
