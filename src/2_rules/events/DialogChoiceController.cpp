/*
 * Shows the choices of a completed dialog entry and carries the player's pick back into the
 * dialog. OnEntryCompletedCb makes one view per choice and staggers their entrance; once the
 * visible ones have arrived they become clickable. A click sets the exit directions, plays the
 * validation and, after its longest part, ValidationCompleted selects the entry in the dialog.
 * CleanupChoices drops views, routines and subscriptions together and runs before new choices can
 * appear. The level of the last clicked choice is kept so that the next choices know from which
 * side to enter.
 */
#include "2_rules/events/DialogChoiceController.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/DialogChoiceCondition.h"
#include "1_foundation/definitions/DialogChoiceConditionType.h"
#include "1_foundation/definitions/DialogChoiceEntry.h"
#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/OfficerFigureHost.h"

#include <algorithm>

namespace Velmora::Dialogs {

// Copies only the settings. Views, routines, subscriptions and counters belong to the dialog the
// other controller is showing, so the copy starts without them.
DialogChoiceController::DialogChoiceController(const DialogChoiceController& _other)
    : DialogController(_other),
      autoChoicePlacement(_other.autoChoicePlacement),
      choiceViewFactory(_other.choiceViewFactory) {}

void DialogChoiceController::Read(Engine::FieldReader& fields) {
    DialogController::Read(fields);
    fields.Read("autoChoicePlacement", autoChoicePlacement);
}

// Both parts must hold: Japanese or Chinese on a desktop is laid out like any other language.
bool DialogChoiceController::ShouldAdapt() {
    const std::string language = Tools::Internationalization::i18n::Instance().LanguageKey();
    return (language == "JA" || language == "ZH") &&
           (Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole());
}

void DialogChoiceController::Awake() {
    CleanupChoices();
    if (ShouldAdapt()) {
        if (Engine::GameObject* holder = Holder()) {
            // Adds 40 to the width and keeps the height, so 300 by 100 becomes 340 by 100. A
            // holder without a RectTransform is left alone.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&holder->transform()))
                rect->SetSizeDelta({rect->SizeDelta().x + 40.0f, rect->SizeDelta().y});
        }
    }
    DialogController::Awake();
}

Engine::GameObject* DialogChoiceController::Holder() {
    return choiceViewsContainer.Get();
}

// Choices on show block the plain continue, so the dialog can only go on through a pick.
bool DialogChoiceController::UserCanContinue() const {
    return ContinueIsPossible() && !ProcessingDialogViewDisplay() && !HasChoiceDisplayed();
}

void DialogChoiceController::SetupDialogListeners() {
    // A new dialog replaces the model the shown choices point into: they go with the old one.
    CleanupChoices();
    DialogController::SetupDialogListeners();
    if (!currentDialog) return;
    modelSubscriptions.push_back(currentDialog->OnOutcomeTrigger.Subscribe(
        [this](const Outcomes::OutcomeResult& r) { OnOutcomeCb(r); }));
    modelSubscriptions.push_back(
        currentDialog->OnFightTrigger.Subscribe([this](const std::string& f) { OnFightCb(f); }));
}

void DialogChoiceController::OnOutcomeCb(const Outcomes::OutcomeResult& _result) {
    // Set before the event is raised, so that a listener which changes the waiting state while
    // handling it is not overwritten afterwards.
    SetWaitingType(DialogWaitingType::DeferredAction);
    OnOutcomeGenerated.Raise(_result);
}

void DialogChoiceController::OnFightCb(const std::string& _fightData) {
    SetWaitingType(DialogWaitingType::DeferredAction);
    Outcomes::OutcomeResult result;
    // A fight is wrapped as an outcome with one item, so listeners receive it through the same
    // event as other outcomes.
    result.Add(Outcomes::OutcomeItemType::Fight, 1, std::string(), _fightData);
    OnOutcomeGenerated.Raise(result);
}

void DialogChoiceController::OnEntryStartedCb(DialogEntry& _entry) {
    DialogController::OnEntryStartedCb(_entry);
    CleanupChoices();
}

void DialogChoiceController::CleanupChoices() {
    // The subscriptions and routines go before the views, so a view being destroyed cannot call
    // back into a half-cleared list and no pending routine shows one later.
    choiceSubscriptions.clear();
    for (const Engine::RoutineHandle& routine : showRoutines) routine.Stop();
    showRoutines.clear();
    for (const auto& handle : choiceViews) {
        if (AbstractDialogChoiceView* view = handle.Get()) Engine::GameObject::Destroy(view->gameObject());
    }
    choiceViews.clear();
    if (Engine::GameObject* holder = Holder()) holder->SetActive(false);
    validation.Stop();
    validation = {};
}

Engine::Vector2 DialogChoiceController::ChoicePlacement() const {
    const DialogEntry* entry = CurrentEntry();
    const std::string speaker = entry != nullptr ? entry->Speaker() : std::string();
    const bool centre = HasActiveCenterView();
    const bool story = speaker == VADAR_SPEAKER_KEY || speaker == DIDIDOD_SPEAKER_KEY;
    const SceneName scene = Core::MainScene::Current();
    int side = 0;  // -1 left, 1 right, 0 centre
    if (scene == SceneName::Menu) {
        side = speaker == VADAR_SPEAKER_KEY ? 1 : -1;
    } else if ((centre && !story) || scene == SceneName::CS100_Vidiza) {
        side = -1;
    } else {
        const DialogDefinition* definition = Definition();
        const bool jail = definition != nullptr &&
                          definition->GetTagValue(Tools::Tag("scene")).value_or("") == "cs002-jail";
        if ((centre && story) || jail) side = 1;
    }
    const bool adapt = ShouldAdapt();
    const float x = static_cast<float>(BUBBLE_CENTER_LEFT_OFFSET + (adapt ? JA_ZH_LEFT_OFFSET : 0));
    const float y = static_cast<float>(CHOICE_TOP_POSITON + (adapt ? JA_ZH_TOP_OFFSET : 0));
    // The two sides mirror each other: side -1 gives x, 1 gives -x and 0 gives 0. The language
    // offset is already part of x, so it is mirrored with it, while y is the same for all sides.
    return {side < 0 ? x : side > 0 ? -x : 0.0f, y};
}

void DialogChoiceController::OnEntryCompletedCb(DialogEntry& _entry, DialogWaitingType _wait) {
    DialogController::OnEntryCompletedCb(_entry, _wait);
    Engine::GameObject* holder = Holder();
    if (!_entry.HasChoiceEntries()) {
        if (holder != nullptr) holder->SetActive(false);
        return;
    }
    if (holder == nullptr || !choiceViewFactory || !currentDialog) return;
    if (autoChoicePlacement) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&holder->transform()))
            rect->SetAnchoredPosition(ChoicePlacement());
    }
    // The holder is activated before the views are made, because the loop below shows and counts
    // only views that are active.
    holder->SetActive(true);
    visibleViews = 0;
    choiceDisplayed = 0;
    for (DialogChoiceEntry& choice : _entry.ChoiceEntries()) {
        AbstractDialogChoiceView* view = choiceViewFactory(*holder);
        if (view == nullptr) continue;
        const Engine::ObjectHandle<AbstractDialogChoiceView> handle(*view);
        choiceViews.push_back(handle);
        choiceSubscriptions.push_back(view->OnDialogChoiceViewAnimationFinished.Subscribe(
            [this] { TryActivateDialogChoiceViewInteractivity(); }));
        view->Init(choice, *currentDialog);
        const int level = view->GetLevel();
        // Compared with the level of the last clicked choice: after a click at level 1, a choice
        // at level 2 gets left, one at level 0 right and another at level 1 bottom.
        view->apparitionTo = previousLevel < level   ? Direction::left
                             : previousLevel > level ? Direction::right
                                                     : Direction::bottom;
        choiceSubscriptions.push_back(view->OnClicked.Subscribe(
            [this](AbstractDialogChoiceView& _clicked) { RefreshExitDirection(_clicked); }));
        if (view->IsActiveAndEnabled()) {
            // Three active views get delays of 0, 0.15 and 0.3 seconds. An inactive view is not
            // counted, so it leaves no gap in the stagger.
            showRoutines.push_back(StartRoutine(ShowLater(
                handle, AbstractDialogChoiceView::BETWEEN_2_DELAY * static_cast<float>(visibleViews))));
            ++visibleViews;
        }
    }
}

Engine::Routine DialogChoiceController::ShowLater(Engine::ObjectHandle<AbstractDialogChoiceView> _view,
                                                  float _delay) {
    // Lets the loop that creates the views finish first, so visibleViews is final before any
    // arrival is compared with it. The handle covers a view destroyed during the wait.
    co_await Engine::WaitForEndOfFrame();
    co_await Engine::WaitForSeconds(_delay);
    if (AbstractDialogChoiceView* view = _view.Get()) view->Show(0.0f);
}

void DialogChoiceController::TryActivateDialogChoiceViewInteractivity() {
    ++choiceDisplayed;
    // With three visible views the first two arrivals stop here and the third unlocks them all, so
    // nobody can click while others are still sliding in.
    if (choiceDisplayed != visibleViews) return;
    for (const auto& handle : choiceViews) {
        if (AbstractDialogChoiceView* view = handle.Get()) view->ActivateInteractivity();
    }
}

void DialogChoiceController::RefreshExitDirection(AbstractDialogChoiceView& _view) {
    for (std::size_t i = choiceViews.size(); i-- > 0;) {
        if (AbstractDialogChoiceView* view = choiceViews[i].Get()) {
            const int level = view->GetLevel();
            const int toGo = view->GetLevelToGo();
            // Each view uses its own target: from level 1 to 2 it gets left, from 1 to 1 top and
            // from 1 to 0 right. The directions are set before the validation animations start.
            view->disparitionTo = level < toGo    ? Direction::left
                                  : level == toGo ? Direction::top
                                                  : Direction::right;
        }
    }
    // Read now, because the views are gone by the time the next choices compare against it.
    previousLevel = _view.GetLevel();
    TriggerChoiceEntryClick(_view);
}

void DialogChoiceController::TriggerChoiceEntryClick(AbstractDialogChoiceView& _view) {
    validation.Stop();
    // Interactivity goes off on every view before anything animates, so a second click cannot
    // start another validation.
    for (const auto& handle : choiceViews) {
        if (AbstractDialogChoiceView* view = handle.Get()) view->DeactivateInteractivity();
    }
    float length = 0.0f;
    int n = 0;
    for (const auto& handle : choiceViews) {
        AbstractDialogChoiceView* view = handle.Get();
        if (view == nullptr || !view->IsActiveAndEnabled()) continue;
        // The calls answer durations counted from now, stagger included, so the maximum is when
        // the last one ends: 0.5, 0.65 and 0.8 give a wait of 0.8 seconds.
        length = std::max(length, view->PlayValidationAnimation(AbstractDialogChoiceView::BETWEEN_2_DELAY *
                                                                static_cast<float>(n)));
        ++n;
    }
    // Passes on the choice entry instead of the view, since the entry belongs to the dialog and is
    // still needed after the views are destroyed.
    validation = StartRoutine(ValidateAfter(length, _view.ReferenceEntry()));
}

Engine::Routine DialogChoiceController::ValidateAfter(float _seconds, DialogChoiceEntry* _entry) {
    co_await Engine::WaitForSeconds(_seconds);
    ValidationCompleted(_entry);
}

void DialogChoiceController::ValidationCompleted(DialogChoiceEntry* _entry) {
    if (_entry == nullptr || !currentDialog) return;
    // A choice that is not risky succeeds without a draw and so leaves the random sequence
    // untouched. For a risky one with a chance of 0.6, a draw of 0.59 wins and 0.6 loses.
    bool success = true;
    // The roll draws from the dialog's randomizer: the owner's, else a child of the run's.
    if (_entry->EntryType() == DialogChoiceEntryType::Risky)
        success = currentDialog->Randomizer().Value() < RiskySuccessChance();
    // A choice that asks for a skill is answered by the officer who has it: that officer speaks
    // as the hero from here on.
    for (const DialogChoiceCondition& condition : _entry->Conditions()) {
        if (condition.ConditionType() != DialogChoiceConditionType::Skill) continue;
        if (IOfficerFigureHost* figures = OfficerFigureHost::Get())
            figures->SelectOfficerFromCondition(condition);
    }
    // Views and waiting state are cleared before the selection, because selecting can move the
    // dialog on; clearing afterwards could wipe what the next entry has just set up.
    CleanupChoices();
    SetWaitingType(DialogWaitingType::None);
    currentDialog->SelectChoiceEntry(*_entry, success);
}

void DialogChoiceController::OnDestroy() {
    validation.Stop();
    choiceSubscriptions.clear();
    DialogController::OnDestroy();
}

}  // namespace Velmora::Dialogs
