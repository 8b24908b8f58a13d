#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Outcomes {
class OutcomeResult;
class OutcomeResultUI;
}  // namespace Velmora::Outcomes

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Widgets {
class ButtonHints;
}

namespace Velmora::Dialogs {

class DialogChoiceController;
class DialogChoiceView;
class IllustratedDialogView;

// The screen on which an event is told: a space backdrop, the speakers' views, the choice list and
// the outcome panel, driven by a dialog choice controller. Screens that reach an event (the star
// map's points of interest, the system view) call PlayEvent and hear OnEventCompleted. The player
// moves on with Space or Return (the pad's A); picks a choice with its number, a click, or by
// moving the focus along the list (arrows, the pad's D-pad or stick; the pointer moves it too) and
// taking it (Return, the pad's A); and acknowledges an outcome with the validation key or the
// panel's button.
class DialogScreen : public Engine::ComponentOf<DialogScreen> {
public:
    // An event to play as soon as the screen starts ("eventId"), for screens opened on one.
    std::string eventId;
    // The speakers' views: the narrator's and, as the default, the other speakers'.
    std::vector<std::string> speakerKeys{"NARRATOR"};
    // A speaker whose lines come in an animated frame, a template of the prefabs, in place of the
    // illustrated view (the phalanx's sentinel hails the fleet through a drawn transmission frame).
    struct AnimatedSpeakerView {
        std::string key;
        std::string templateId;
    };
    // Layout field "animatedViews": [{ "key": ..., "template": ... }].
    std::vector<AnimatedSpeakerView> animatedViews;
    // Whether the screen draws its own space backdrop (a screen over a scene of its own does not).
    bool backdrop = true;
    // Whether the screen shows its outcomes itself and continues once they are acknowledged; a host
    // that decides what follows an outcome (a fight, for one) clears it and listens to the controller.
    bool hostsOutcomes = true;
    // The drawing order of the screen's canvas among the scene's canvases.
    int sortingOrder = 0;

    // Raised with the event's id once its dialog has completed.
    Engine::Event<const std::string&> OnEventCompleted;

    DialogScreen() = default;
    DialogScreen(const DialogScreen& _other)
        : ComponentOf(_other),
          eventId(_other.eventId),
          speakerKeys(_other.speakerKeys),
          animatedViews(_other.animatedViews),
          backdrop(_other.backdrop),
          hostsOutcomes(_other.hostsOutcomes),
          sortingOrder(_other.sortingOrder) {}

    // Plays an event's dialog to its end on this screen, its draws from the randomizer given (a
    // child of the point of interest's); without one, from a child of the run's.
    void PlayEvent(const std::string& _eventId,
                   std::shared_ptr<Tools::SeededRandomizer> _randomizer = nullptr);
    // The screen of the loaded scenes, if any.
    static DialogScreen* Current();

    DialogChoiceController& Controller();
    Outcomes::OutcomeResultUI& OutcomePanel();
    // The choice views in order, inactive ones included.
    std::vector<DialogChoiceView*> ChoiceViews();
    // The choice the keys and the pad would take, if any.
    DialogChoiceView* FocusedChoice();
    const std::string& PlayingEventId() const { return playingEventId; }
    // Where the hint row stands: over the screen's bottom band, or at its very foot, in the
    // letterbox's bottom bar (a dialog over the star map, whose systems reach down to that band).
    void SetHintsAtTheFoot(bool _atTheFoot);
    bool HintsAtTheFoot() const { return hintsAtTheFoot; }
    static constexpr float HINTS_BOTTOM = 100.0f;
    static constexpr float HINTS_FOOT_BOTTOM = 16.0f;

    void Read(Engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void BuildBackdrop(Engine::GameObject& _canvas);
    void OnOutcomeGeneratedCb(const Outcomes::OutcomeResult& _result);
    // The choice list's keys and pad, over the frame's shown choices: the focus moves along the
    // choices that can be taken and the validation takes the focused one.
    void NavigateChoices();
    void Focus(DialogChoiceView* _view);
    // What the hint row names: the choice list's buttons, the one that reads on, or nothing.
    enum class HintMode { None, Choices, Continue };
    void ShowHints(HintMode _mode);

    Engine::ObjectHandle<DialogChoiceController> controller;
    Engine::ObjectHandle<Outcomes::OutcomeResultUI> outcomePanel;
    Engine::ObjectHandle<DialogChoiceView> focusedChoice;
    Engine::ObjectHandle<Widgets::ButtonHints> hintRow;
    HintMode hintMode = HintMode::None;
    bool hintsAtTheFoot = false;
    std::string playingEventId;
    std::vector<Engine::Subscription> subscriptions;
    // The choice views of the frame and those the player can take (scratch lists).
    std::vector<DialogChoiceView*> shownChoices;
    std::vector<DialogChoiceView*> takeableChoices;
    // The choice views' hover events, one per view made.
    std::vector<Engine::Subscription> hoverSubscriptions;
    bool built = false;
};

}  // namespace Velmora::Dialogs
