#pragma once

#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "2_rules/events/AbstractDialogChoiceView.h"
#include "2_rules/events/DialogController.h"

#include <functional>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Dialogs {

// The dialog controller of screens whose dialogs offer choices: one choice view per choice of an
// entry, placed by the speaker, shown one after the other and made interactive once all have
// arrived; the validation of the clicked one (its animation, the roll of a risky choice, the
// choice taken in the model); and the report of outcomes and fights to the owner through
// OnOutcomeGenerated while the dialog waits for them.
class DialogChoiceController : public DialogController {
public:
    static constexpr int BUBBLE_CENTER_LEFT_OFFSET = -400;
    static constexpr int CHOICE_TOP_POSITON = 204;
    static constexpr int JA_ZH_LEFT_OFFSET = -20;
    static constexpr int JA_ZH_TOP_OFFSET = 60;

    // An outcome or a fight (a result of one Fight item) the dialog generated; the owner shows
    // it and calls Continue(true) once it is acknowledged.
    Engine::Event<const Outcomes::OutcomeResult&> OnOutcomeGenerated;

    // --- Settings
    // The holder of the choice views (its rect transform is placed when `autoChoicePlacement`).
    Engine::ObjectHandle<Engine::GameObject> choiceViewsContainer;
    bool autoChoicePlacement = true;
    // Makes a choice view under the holder; the screen sets it.
    std::function<AbstractDialogChoiceView*(Engine::GameObject& _holder)> choiceViewFactory;

    DialogChoiceController() = default;
    DialogChoiceController(const DialogChoiceController& _other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DialogChoiceController>(*this);
    }

    bool HasChoiceDisplayed() const { return !choiceViews.empty(); }
    static bool ShouldAdapt();
    bool UserCanContinue() const override;
    const std::vector<Engine::ObjectHandle<AbstractDialogChoiceView>>& ChoiceViews() const {
        return choiceViews;
    }
    int VisibleViews() const { return visibleViews; }
    int PreviousLevel() const { return previousLevel; }
    bool ValidationRunning() const { return validation.IsRunning(); }
    // Where the holder goes for the current entry's speaker.
    Engine::Vector2 ChoicePlacement() const;

    // Bound to each view's click.
    void RefreshExitDirection(AbstractDialogChoiceView& _view);
    void TriggerChoiceEntryClick(AbstractDialogChoiceView& _view);

    void Read(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    void SetupDialogListeners() override;
    void OnEntryStartedCb(DialogEntry& _entry) override;
    void OnEntryCompletedCb(DialogEntry& _entry, DialogWaitingType _wait) override;

private:
    void CleanupChoices();
    void OnOutcomeCb(const Outcomes::OutcomeResult& _result);
    void OnFightCb(const std::string& _fightData);
    void TryActivateDialogChoiceViewInteractivity();
    void ValidationCompleted(DialogChoiceEntry* _entry);
    Engine::Routine ShowLater(Engine::ObjectHandle<AbstractDialogChoiceView> _view, float _delay);
    Engine::Routine ValidateAfter(float _seconds, DialogChoiceEntry* _entry);
    Engine::GameObject* Holder();

    std::vector<Engine::ObjectHandle<AbstractDialogChoiceView>> choiceViews;
    std::vector<Engine::Subscription> choiceSubscriptions;
    std::vector<Engine::RoutineHandle> showRoutines;
    Engine::RoutineHandle validation;
    int previousLevel = 0;
    int visibleViews = 0;
    int choiceDisplayed = 0;
};

}  // namespace Velmora::Dialogs
