#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"

namespace Velmora::Dialogs {

class DialogChoiceEntry;
class DialogModel;

// The direction a choice moves in while it slides in or out.
enum class Direction { right = 0, left = 1, top = 2, bottom = 3, center = 4 };

// One choice line as the dialog choice controller drives it: initialised with its choice, shown
// after a stagger, made interactive once all have arrived, clicked, and animated away when a
// choice is validated. The screen's view (src/6_screens/events/view) draws it; tests use doubles.
class AbstractDialogChoiceView : public Engine::Component {
public:
    // The stagger between two choices, in seconds.
    static constexpr float BETWEEN_2_DELAY = 0.15f;

    Engine::Event<AbstractDialogChoiceView&> OnClicked;
    Engine::Event<> OnDialogChoiceViewAnimationFinished;
    // Raised when selected, with whether the choice has a resource condition.
    Engine::Event<bool> OnDialogChoiceViewSelected;

    Direction apparitionTo = Direction::center;
    Direction disparitionTo = Direction::center;

    AbstractDialogChoiceView() = default;
    AbstractDialogChoiceView(const AbstractDialogChoiceView& _other)
        : Component(_other), apparitionTo(_other.apparitionTo), disparitionTo(_other.disparitionTo) {}

    virtual void Init(DialogChoiceEntry& _choiceEntry, DialogModel& _dialogModel) = 0;
    // Slides in after the delay; raises OnDialogChoiceViewAnimationFinished once arrived.
    virtual void Show(float _delay) = 0;
    // Plays the validation (the clicked choice lights up, the others leave) starting after the
    // delay, and answers how long it lasts from now.
    virtual float PlayValidationAnimation(float _delay) = 0;
    virtual void ActivateInteractivity() = 0;
    virtual void DeactivateInteractivity() = 0;
    virtual bool ChoiceIsActive() const = 0;
    DialogChoiceEntry* ReferenceEntry() const { return referenceEntry; }

    // The depth of the entry that offers the choice, and of the entry the choice leads to.
    int GetLevel() const;
    int GetLevelToGo() const;

protected:
    DialogChoiceEntry* referenceEntry = nullptr;
    DialogModel* dialogModel = nullptr;
};

}  // namespace Velmora::Dialogs
