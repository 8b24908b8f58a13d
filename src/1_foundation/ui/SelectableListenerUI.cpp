/*
 * Drives the canvas groups through two handles: one for the delayed show, one for the running
 * fade. Selection goes through ShowWithDelay to Show, and deselection goes to Hide. These three
 * begin with Cancel, so at most one of the handles is in use after each of them. Groups are
 * activated before they fade in and deactivated once they have faded out.
 */
#include "1_foundation/ui/SelectableListenerUI.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"

namespace Velmora::UI {

namespace {

// The lambdas hold the handle by value and resolve it at each use, so a group that goes away in
// mid-fade is skipped.
Engine::TweenHandle FadeTo(const Engine::ObjectHandle<Engine::CanvasGroup>& group, float alpha,
                           float duration) {
    return Engine::Tweens::To([group] { return group.Get() != nullptr ? group.Get()->alpha : 0.0f; },
                              [group](float a) {
                                  if (Engine::CanvasGroup* g = group.Get()) g->alpha = a;
                              },
                              alpha, duration);
}

}  // namespace

// The two tween handles are left empty, so cancelling on the copy does not touch a fade that the
// original has under way.
SelectableListenerUI::SelectableListenerUI(const SelectableListenerUI& other)
    : ComponentOf(other),
      canvasGroups(other.canvasGroups),
      apparitionDelay(other.apparitionDelay),
      apparitionDuration(other.apparitionDuration),
      disparitionDuration(other.disparitionDuration),
      cleanSequenceUponDestroy(other.cleanSequenceUponDestroy) {}

SelectableListenerUI::~SelectableListenerUI() {
    // Nothing may call back into a component that is gone, whatever `cleanSequenceUponDestroy` says.
    showTween_.Kill();
}

void SelectableListenerUI::Read(Engine::FieldReader& fields) {
    fields.Read("apparitionDelay", apparitionDelay);
    fields.Read("apparitionDuration", apparitionDuration);
    fields.Read("disparitionDuration", disparitionDuration);
    fields.Read("cleanSequenceUponDestroy", cleanSequenceUponDestroy);
}

void SelectableListenerUI::Cancel() {
    if (toggleSequence_.IsActive()) toggleSequence_.Kill(false);
    toggleSequence_ = {};
    if (showTween_.IsActive()) showTween_.Kill(false);
    showTween_ = {};
}

void SelectableListenerUI::ShowWithDelay() {
    Cancel();
    showTween_ = Engine::Tweens::DelayedCall(
        apparitionDelay, [this] { Show(); }, true);
}

void SelectableListenerUI::Show() {
    Cancel();
    for (const auto& h : canvasGroups) {
        // An inactive group has to be switched on first, or its fade would not be seen.
        if (Engine::CanvasGroup* group = h.Get(); group != nullptr && !group->gameObject().ActiveSelf()) {
            group->gameObject().SetActive(true);
        }
    }
    // Without a fade the groups are only activated; their alpha stays as it is.
    if (apparitionDuration <= 0.0f) return;
    toggleSequence_ = Engine::Tweens::Sequence();
    for (const auto& h : canvasGroups) {
        // All fades are inserted at time 0, so the groups change together and not one after the
        // other.
        if (h.Get() != nullptr) toggleSequence_.Insert(0.0f, FadeTo(h, 1.0f, apparitionDuration));
    }
    toggleSequence_.SetUpdate(true);
}

void SelectableListenerUI::Hide(bool forceInstant) {
    Cancel();
    // The deactivation works on its own copy of the handles, so it does not need this component
    // when the fade ends, and later changes to the list do not affect it.
    const std::vector<Engine::ObjectHandle<Engine::CanvasGroup>> groups = canvasGroups;
    auto deactivate = [groups] {
        for (const auto& h : groups) {
            if (Engine::CanvasGroup* group = h.Get()) group->gameObject().SetActive(false);
        }
    };
    if (apparitionDuration > 0.0f && !forceInstant) {
        // With apparitionDuration at 0.25, a disparitionDuration of -1 fades out over 0.25 seconds
        // and one of 0.4 over 0.4 seconds.
        const float duration = disparitionDuration == -1.0f ? apparitionDuration : disparitionDuration;
        toggleSequence_ = Engine::Tweens::Sequence();
        for (const auto& h : groups) {
            if (h.Get() != nullptr) toggleSequence_.Insert(0.0f, FadeTo(h, 0.0f, duration));
        }
        toggleSequence_.SetUpdate(true).OnComplete(deactivate);
        return;
    }
    deactivate();
}

void SelectableListenerUI::OnSelect(Engine::BaseEventData& eventData) {
    (void)eventData;
    ShowWithDelay();
}

void SelectableListenerUI::OnDeselect(Engine::BaseEventData& eventData) {
    (void)eventData;
    Hide(false);
}

// With the flag off, a fade under way is not cancelled here; a pending show is still killed by the
// destructor.
void SelectableListenerUI::OnDestroy() {
    if (cleanSequenceUponDestroy) Cancel();
}

}  // namespace Velmora::UI
