#pragma once

#include "1_foundation/engine/AnimatorStateBehaviour.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/ui/PredefinedColor.h"
#include "2_rules/events/DialogView.h"

#include <string_view>

namespace Velmora::Engine {
class Animator;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {

// A dialog view whose animator (on its own object) plays its appearance and disappearance: it
// reports shown once the "Appearing" state has run past its end and hidden when "Disappearing" is
// left, or at once for an instant hide or while switched off. The speaker's name goes into a label
// of its own. A view without its animator, or whose graph lacks the two states, says so once and
// shows and hides at once, so a dialog never waits on missing content.
//
// Layout fields (the template "AnimatedDialogView" of the prefabs): "speakerLabel", "speechText" and
// "waitingIndicator" (paths of the name label, the speech text and the mark that the dialog waits
// for a click, below the view's object), "speakerColor" (a colour
// of the colours configuration, the primary colour when empty) and "color" (the tint of the vector
// drawings below it), besides the dialog view's own.
class AnimatedDialogView : public Engine::ComponentOf<AnimatedDialogView, DialogView> {
public:
    static constexpr std::string_view SHOW_TRIGGER = "DialogEntryShow";
    static constexpr std::string_view HIDE_TRIGGER = "DialogEntryHide";
    static constexpr std::string_view APPEARING_STATE = "Appearing";
    static constexpr std::string_view DISAPPEARING_STATE = "Disappearing";

    Engine::ObjectHandle<Engine::UIText> speakerLabel;
    Engine::ObjectHandle<Engine::UIText> speechText;
    std::string speakerLabelPath;
    std::string speechTextPath;
    std::string waitingIndicatorPath;
    UI::PredefinedColor speakerColor;
    // The view's tint, passed to the vector drawings under it at start.
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    AnimatedDialogView() = default;
    AnimatedDialogView(const AnimatedDialogView& _other);

    void Read(Engine::FieldReader& _fields) override;

    void Show() override;
    void Hide(bool _instantly = false) override;
    void ShowDialogViewIndicator() override;
    void HideDialogViewIndicator() override;
    // Raises Shown (an animation event, and the state behaviour's call).
    void AppearanceAnimationComplete();
    virtual void DisappearanceAnimationComplete();
    // How many sounds the view played (shows and hides), for the tests of the quiet instant hide.
    int SoundsPlayed() const { return soundsPlayed; }

protected:
    void Awake() override;
    void Start() override;
    void ApplyText(const std::string& _text) override;
    std::string HandleSpeaker(const std::string& _text, const DialogModelTextInfo& _info) override;

private:
    // The animator, when it has both states and both triggers; reported once otherwise.
    Engine::Animator* UsableAnimator();
    Engine::ObjectHandle<Engine::GameObject> waitingIndicator;
    bool reportedMissing = false;
    int soundsPlayed = 0;
};

// On the view animator's "Appearing" and "Disappearing" states.
class AnimatedDialogViewStateMachineBehaviour : public Engine::AnimatorStateBehaviour {
public:
    void OnStateUpdate(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                       int _layer) override;
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                     int _layer) override;
};

}  // namespace Velmora::Dialogs
