/*
 * Drives a dialog view through its animator. Show and Hide set a trigger, the state behaviour at
 * the end watches the two states and calls back into the view, and the view then dispatches Shown
 * or Hidden. Without a usable animator Show and Hide make those same calls themselves, so a
 * listener gets the same events either way. Children are found by paths that Read stores and Awake
 * turns into handles, so Read has to come first.
 */
#include "6_screens/events/view/AnimatedDialogView.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/UIText.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"

#include <algorithm>

namespace Velmora::Dialogs {

namespace {

// Searches every layer, so the state counts wherever in the graph it stands.
bool GraphHas(const Engine::AnimatorController& _graph, std::string_view _state) {
    for (const auto& layer : _graph.Layers()) {
        for (const auto& state : layer.states) {
            if (state.name == _state) return true;
        }
    }
    return false;
}

// The object at a path of child names below `_root` ("Frame/Text"), or none.
Engine::GameObject* ObjectAt(Engine::GameObject& _root, std::string_view _path) {
    // An empty path means that nothing was configured; it gives none, not the root.
    if (_path.empty()) return nullptr;
    Engine::GameObject* at = &_root;
    while (at != nullptr && !_path.empty()) {
        const std::size_t slash = _path.find('/');
        // For "Frame/Text" the first pass finds Frame and leaves "Text"; the second finds no
        // slash, takes the whole rest and empties the path, which ends the loop. A missing child
        // ends it too, with null.
        at = at->FindChild(_path.substr(0, slash));
        _path = slash == std::string_view::npos ? std::string_view{} : _path.substr(slash + 1);
    }
    return at;
}

// A missing object and an object without a text both give an empty handle, which the callers test
// through Get().
Engine::ObjectHandle<Engine::UIText> TextAt(Engine::GameObject& _root, std::string_view _path) {
    Engine::GameObject* at = ObjectAt(_root, _path);
    Engine::UIText* text = at != nullptr ? at->GetComponent<Engine::UIText>() : nullptr;
    return text != nullptr ? Engine::ObjectHandle<Engine::UIText>(*text)
                           : Engine::ObjectHandle<Engine::UIText>();
}

}  // namespace

// Copies the paths and colours but not the handles, which would name the source's children. The
// copy finds its own in Awake, and its sound count and report flag start afresh.
AnimatedDialogView::AnimatedDialogView(const AnimatedDialogView& _other)
    : ComponentOf(_other),
      speakerLabelPath(_other.speakerLabelPath),
      speechTextPath(_other.speechTextPath),
      waitingIndicatorPath(_other.waitingIndicatorPath),
      speakerColor(_other.speakerColor),
      color(_other.color) {}

void AnimatedDialogView::Read(Engine::FieldReader& _fields) {
    DialogView::Read(_fields);
    _fields.Read("speakerLabel", speakerLabelPath);
    _fields.Read("speechText", speechTextPath);
    _fields.Read("waitingIndicator", waitingIndicatorPath);
    _fields.Read("speakerColor", speakerColor.colorName);
    if (const Engine::Json* tint = _fields.Raw("color")) {
        // All or nothing: a tint of the wrong length or with a non-number is reported and leaves
        // the colour as it was.
        const bool numbers =
            tint->is_array() && tint->size() == 4 &&
            std::all_of(tint->begin(), tint->end(), [](const Engine::Json& _c) { return _c.is_number(); });
        if (numbers) {
            color = {(*tint)[0].get<float>(), (*tint)[1].get<float>(), (*tint)[2].get<float>(),
                     (*tint)[3].get<float>()};
        } else {
            _fields.Report("\"color\" is not four numbers");
        }
    }
}

void AnimatedDialogView::Awake() {
    // A handle that is already set wins over its path.
    if (!speakerLabel) speakerLabel = TextAt(gameObject(), speakerLabelPath);
    if (!speechText) speechText = TextAt(gameObject(), speechTextPath);
    if (!waitingIndicator) {
        if (Engine::GameObject* mark = ObjectAt(gameObject(), waitingIndicatorPath))
            waitingIndicator = Engine::ObjectHandle<Engine::GameObject>(*mark);
    }
}

void AnimatedDialogView::ShowDialogViewIndicator() {
    DialogView::ShowDialogViewIndicator();
    if (Engine::GameObject* mark = waitingIndicator.Get()) mark->SetActive(true);
}

void AnimatedDialogView::HideDialogViewIndicator() {
    DialogView::HideDialogViewIndicator();
    if (Engine::GameObject* mark = waitingIndicator.Get()) mark->SetActive(false);
}

void AnimatedDialogView::ApplyText(const std::string& _text) {
    DialogView::ApplyText(_text);
    if (Engine::UIText* text = speechText.Get()) text->SetText(_text);
}

// The colours are handed out once, here; changing the fields later does not recolour the children.
void AnimatedDialogView::Start() {
    std::vector<Rendering::LineWorks::LineWorksAnimationController*> drawings;
    gameObject().GetComponentsInChildren(drawings, true);
    for (auto* drawing : drawings) drawing->SetVertexColor(color);
    if (Engine::UIText* label = speakerLabel.Get()) label->color = speakerColor.Color();
}

Engine::Animator* AnimatedDialogView::UsableAnimator() {
    Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
    const Engine::AnimatorController* graph = animator != nullptr ? animator->Controller() : nullptr;
    if (graph != nullptr && GraphHas(*graph, APPEARING_STATE) && GraphHas(*graph, DISAPPEARING_STATE))
        return animator;
    // Show and Hide both come through here, so the flag keeps one view from repeating the message.
    if (!reportedMissing) {
        reportedMissing = true;
        Engine::PlatformLog::Assert(
            "The dialog view '" + gameObject().Name() +
            "' has no animator with the states Appearing and Disappearing: it shows and hides at once");
    }
    return nullptr;
}

// The name goes to its own label, so the speech text is returned without it.
std::string AnimatedDialogView::HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info) {
    if (Engine::UIText* label = speakerLabel.Get()) label->SetText(GetSpeakerName(_info));
    return _text;
}

void AnimatedDialogView::Show() {
    // The last hide left the object inactive, so it is switched on before the trigger is set.
    gameObject().SetActive(true);
    SetVisible(true);
    Engine::Animator* animator = UsableAnimator();
    ++soundsPlayed;
    if (animator == nullptr) {
        // Shown is dispatched inside Show here, so a listener has to subscribe before calling it.
        AppearanceAnimationComplete();
        return;
    }
    animator->SetTrigger(SHOW_TRIGGER);
}

void AnimatedDialogView::Hide(bool _instantly) {
    Clear();
    CleanBubble(true);
    SetVisible(false);
    // An inactive object's animator does not advance, so waiting for it would leave Hidden
    // undispatched. This path also skips the sound count.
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

void AnimatedDialogView::DisappearanceAnimationComplete() {
    if (auto* group = gameObject().GetComponent<Engine::CanvasGroup>()) group->alpha = 0.0f;
    // Switched off before the event, so a handler that shows the view again is not undone.
    gameObject().SetActive(false);
    DispatchHiddenEvent();
}

void AnimatedDialogViewStateMachineBehaviour::OnStateUpdate(Engine::Animator& _animator,
                                                            const Engine::AnimatorStateInfo& _state, int) {
    auto* view = _animator.gameObject().GetComponent<AnimatedDialogView>();
    // Normalized time counts in lengths of the state: 0.6 s into a 0.5 s state is 1.2, past its
    // end.
    if (view != nullptr && _state.name == AnimatedDialogView::APPEARING_STATE && _state.normalizedTime > 1.0f)
        view->AppearanceAnimationComplete();
}

// Leaving the state is the signal, so the view is switched off only once the animator has moved
// on.
void AnimatedDialogViewStateMachineBehaviour::OnStateExit(Engine::Animator& _animator,
                                                          const Engine::AnimatorStateInfo& _state, int) {
    auto* view = _animator.gameObject().GetComponent<AnimatedDialogView>();
    if (view != nullptr && _state.name == AnimatedDialogView::DISAPPEARING_STATE)
        view->DisappearanceAnimationComplete();
}

}  // namespace Velmora::Dialogs
