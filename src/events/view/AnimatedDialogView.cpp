/*
 * Shows and hides a dialog view by firing animator triggers. The state machine behaviour at the
 * end reports back when the appearing state has played through or the disappearing state is left,
 * and only then is the shown or hidden event dispatched. Without a usable animator both paths
 * complete at once, so the events still come.
 */
#include "events/view/AnimatedDialogView.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/UIText.h"
#include "rendering/lineworks/LineWorksAnimationController.h"

namespace Velmora::Dialogs {

namespace {

bool GraphHas(const Engine::AnimatorController& _graph, std::string_view _state) {
    for (const auto& layer : _graph.Layers()) {
        for (const auto& state : layer.states) {
            if (state.name == _state) return true;
        }
    }
    return false;
}

}  // namespace

// Beyond the base, only the two colours are copied; other members of this class start from their
// defaults.
AnimatedDialogView::AnimatedDialogView(const AnimatedDialogView& _other)
    : ComponentOf(_other), speakerColor(_other.speakerColor), color(_other.color) {}

void AnimatedDialogView::Start() {
    std::vector<Rendering::LineWorks::LineWorksAnimationController*> drawings;
    gameObject().GetComponentsInChildren(drawings, true);
    for (auto* drawing : drawings) drawing->SetVertexColor(color);
    if (Engine::UIText* label = speakerLabel.Get()) label->color = speakerColor.Color();
}

// Both states must exist, because completion is recognised by their names; a trigger on another
// graph would leave the view waiting. The flag limits the report to one.
Engine::Animator* AnimatedDialogView::UsableAnimator() {
    Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
    const Engine::AnimatorController* graph = animator != nullptr ? animator->Controller() : nullptr;
    if (graph != nullptr && GraphHas(*graph, APPEARING_STATE) && GraphHas(*graph, DISAPPEARING_STATE)) return animator;
    if (!reportedMissing) {
        reportedMissing = true;
        Engine::PlatformLog::Assert("The dialog view '" + gameObject().Name() +
                                    "' has no animator with the states Appearing and Disappearing: it shows and hides at once");
    }
    return nullptr;
}

// The text passes through unchanged; the speaker's name goes to the label instead.
std::string AnimatedDialogView::HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info) {
    if (Engine::UIText* label = speakerLabel.Get()) label->SetText(GetSpeakerName(_info));
    return _text;
}

void AnimatedDialogView::Show() {
    // A completed hide leaves the object inactive, so it is switched on before the animator is
    // used.
    gameObject().SetActive(true);
    SetVisible(true);
    Engine::Animator* animator = UsableAnimator();
    ++soundsPlayed;
    if (animator == nullptr) {
        AppearanceAnimationComplete();
        return;
    }
    animator->SetTrigger(SHOW_TRIGGER);
}

void AnimatedDialogView::Hide(bool _instantly) {
    Clear();
    CleanBubble(true);
    SetVisible(false);
    // An inactive object completes directly instead of waiting for an animator callback.
    if (_instantly || !gameObject().ActiveInHierarchy()) {
        DisappearanceAnimationComplete();
        return;
    }
    Engine::Animator* animator = UsableAnimator();
    if (animator == nullptr) {
        DisappearanceAnimationComplete();
        return;
    }
    animator->SetTrigger(HIDE_TRIGGER);
    ++soundsPlayed;
}

void AnimatedDialogView::AppearanceAnimationComplete() {
    DispatchShownEvent();
}

// The event goes out last, so a listener that calls Show again does not have its activation undone
// here.
void AnimatedDialogView::DisappearanceAnimationComplete() {
    if (auto* group = gameObject().GetComponent<Engine::CanvasGroup>()) group->alpha = 0.0f;
    gameObject().SetActive(false);
    DispatchHiddenEvent();
}

void AnimatedDialogViewStateMachineBehaviour::OnStateUpdate(Engine::Animator& _animator,
                                                            const Engine::AnimatorStateInfo& _state, int) {
    auto* view = _animator.gameObject().GetComponent<AnimatedDialogView>();
    // Normalised time above 1 means one full pass: 1.02 counts, 1.0 does not. The test can hold on
    // several updates while the state lasts.
    if (view != nullptr && _state.name == AnimatedDialogView::APPEARING_STATE && _state.normalizedTime > 1.0f)
        view->AppearanceAnimationComplete();
}

void AnimatedDialogViewStateMachineBehaviour::OnStateExit(Engine::Animator& _animator,
                                                          const Engine::AnimatorStateInfo& _state, int) {
    auto* view = _animator.gameObject().GetComponent<AnimatedDialogView>();
    // Leaving the state completes the hide, not reaching its end.
    if (view != nullptr && _state.name == AnimatedDialogView::DISAPPEARING_STATE) view->DisappearanceAnimationComplete();
}

}  // namespace Velmora::Dialogs
