#pragma once

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/definitions/DialogModelTextInfo.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/Event.h"
#include "2_rules/events/DialogWaitingType.h"
#include "2_rules/events/HandleTriggerConclusion.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Dialogs {

class IDialogRunState;

// Runs one dialog on its own prepared copy of the definition: types each sub-entry out on a
// clock, processes every entry's end triggers before and after its text, stops wherever a trigger
// needs outside work, records the choices taken and generates outcomes from its randomizer. It
// has no view and no timer: a driver (the dialog controller, or the path simulation) steps it,
// continues it and selects choices, and learns what happens through its events.
class DialogModel {
public:
    static constexpr float DEFAULT_CHARS_PER_SECOND = 23.0f;
    static constexpr std::string_view OUTCOME_CONDITION_KEYWORD = "fromchoicecondition";
    static constexpr std::string_view ALTERNATIVE_ENTRY_NARRATOR = "ALTERNATIVE.VERSION";

    Engine::Event<DialogEntry&> OnEntryStarted;
    Engine::Event<const DialogModelTextInfo&> OnEntryUpdated;
    Engine::Event<DialogEntry&, DialogWaitingType> OnEntryCompleted;
    Engine::Event<const Outcomes::OutcomeResult&> OnOutcomeTrigger;
    Engine::Event<const std::string&> OnDialogTrigger;
    Engine::Event<const std::string&> OnCustomTrigger;
    Engine::Event<const std::string&> OnFightTrigger;
    Engine::Event<> OnDialogStarted;
    Engine::Event<> OnDialogCompleted;

    // The data of the Seen triggers passed, in order.
    std::vector<std::string> SeenTriggers;

    // Without a randomizer the model draws from a child of the run's randomizer, reported.
    DialogModel(const DialogDefinition& _definition, std::shared_ptr<Tools::SeededRandomizer> _randomizer,
                float _charactersPerSecond = DEFAULT_CHARS_PER_SECOND);
    DialogModel(const DialogModel&) = delete;
    DialogModel& operator=(const DialogModel&) = delete;

    // Advances the clock by that many seconds.
    void Update(float _timeOffset);
    // The driver's continue; `_fromDeferredTrigger` when it has finished the trigger the dialog
    // waited on.
    void AdvanceToNextEntry(bool _fromDeferredTrigger);
    void JumpToBookmarkedEntry(std::string_view _bookmark, bool _sendEvents);
    // Takes a choice of the current dialog; `_branchTriggerSuccess` picks the won branch of a
    // risky one.
    void SelectChoiceEntry(DialogChoiceEntry& _choiceEntry, bool _branchTriggerSuccess);
    // Back to not started; seen keys and shown flags stay.
    void Reset();
    // Hands the randomizer to the model and to every condition of its choices.
    void SetDialogRandomizer(std::shared_ptr<Tools::SeededRandomizer> _randomizer);
    Tools::SeededRandomizer& Randomizer() { return *randomizer; }

    float SpeedMultiplier() const { return speedMultiplier; }
    void SetSpeedMultiplier(float _speedMultiplier);
    void ResetSpeedMultiplier() { speedMultiplier = 1.0f; }

    float ComputeSubEntryDuration(const DialogSubEntry* _subEntry, bool _includePauseAfter);
    float ComputeCurrenEntryTotalTime();

    void SendEntryUpdatedEvent(bool _whenEntryComplete);
    void SendNextEntryEvents();
    HandleTriggerConclusion HandlePreTrigger(const DialogTrigger& _trigger);
    HandleTriggerConclusion HandlePostTrigger(DialogTrigger _trigger);
    // The queue's head, when there is a current entry and the queue holds one.
    const DialogTrigger* GetCurrentTriggerToHandle(const std::deque<DialogTrigger>& _triggerQueue) const;
    // Whether a trigger still waiting for its driver is queued.
    bool HasDeferredTriggerLeft() const;

    // The outcome of a trigger key: an '@' filter id, or ids and the condition keyword joined by '&'.
    Outcomes::OutcomeResult GenerateOutcomeResult(std::string_view _outcomeKey);

    // --- Shown and selected choices
    // How a choice of the current entry is offered to the player: shown at all (one whose Seen
    // condition fails is not, unless it was taken before), its conditions met, and whether it can
    // be taken (Lore, Back and Redoable choices always can, others once and when their
    // conditions are met). A shown choice with a Seen condition is marked as shown.
    struct ChoiceOffer {
        bool shown = true;
        bool fulfilled = true;
        bool active = true;
    };
    ChoiceOffer Offer(DialogChoiceEntry& _choiceEntry, const IDialogRunState* _runState);
    void MarkEntryAsShown(DialogChoiceEntry& _choiceEntry);
    bool WasChoiceAlreadyShown(const DialogChoiceEntry& _choiceEntry) const;
    bool WasChoiceAlreadySelected(const DialogChoiceEntry& _choiceEntry) const;
    const std::vector<DialogChoiceEntry*>& SelectedChoiceEntries() const { return selectedChoiceEntries; }
    const std::optional<Outcomes::OutcomeResult>& SelectedConditionnalEntryOutcomeResult() const {
        return selectedConditionnalEntryOutcomeResult;
    }

    // --- Lookups
    DialogEntry* GetDialogEntryFromBookmark(std::string_view _bookmark);
    // Appends every choice whose entry lies under the filter entry (every choice without one).
    std::vector<DialogChoiceEntry*>& FillWithAllDialogChoiceEntries(
        const DialogEntry* _dialogEntryFilter, std::vector<DialogChoiceEntry*>& _listToFill);
    bool HasSubChoices(const DialogChoiceEntry& _dialogChoiceEntry);

    // --- State
    DialogDefinition& CurrentClonedDefinition() { return *clonedDefinition; }
    const DialogDefinition& CurrentClonedDefinition() const { return *clonedDefinition; }
    DialogEntry* CurrentEntry() const { return currentEntry; }
    DialogSubEntry* CurrentSubEntry() const { return currentSubEntry; }
    std::string CurrentEntryBookmark() const {
        return currentEntry != nullptr ? currentEntry->Bookmark() : std::string();
    }
    bool CurrentEntryHasChoices() const {
        return currentEntry != nullptr && currentEntry->HasChoiceEntries();
    }
    bool DialogIsComplete() const { return dialogIsComplete; }
    void SetDialogIsComplete(bool _complete) { dialogIsComplete = _complete; }
    bool DialogWillEnd() const;
    bool IsProcessingPreTriggers() const { return isProcessingPreTriggers; }
    const std::deque<DialogTrigger>& PreTriggersToProcess() const { return preTriggersToProcess; }
    const std::deque<DialogTrigger>& PostTriggersToProcess() const { return postTriggersToProcess; }
    bool IsBossDialog() const { return clonedDefinition->IsBossDialog(); }
    bool IsStoryDialog() const { return clonedDefinition->HasStoryTag(); }
    bool IsLocalRulerDialog() const;
    bool IsNoSurrenderDialog() const;
    bool CanSurrender() const;

private:
    void SortTriggers(DialogEntry& _entry);
    // The cached texts of the current entry, rebuilt when the entry or its text set changes.
    void RefreshTextCache();
    int SubEntryLength(const DialogSubEntry& _subEntry);

    std::unique_ptr<DialogDefinition> clonedDefinition;
    DialogEntry* currentEntry = nullptr;
    DialogSubEntry* currentSubEntry = nullptr;
    float currentSubEntryTime = 0.0f;
    std::vector<DialogChoiceEntry*> selectedChoiceEntries;
    std::vector<DialogChoiceEntry*> shownChoiceEntries;
    bool dialogIsComplete = false;
    std::optional<Outcomes::OutcomeResult> selectedConditionnalEntryOutcomeResult;
    bool isProcessingPreTriggers = false;
    std::deque<DialogTrigger> preTriggersToProcess;
    std::deque<DialogTrigger> postTriggersToProcess;
    float charactersPerSecond;
    std::shared_ptr<Tools::SeededRandomizer> randomizer;
    float speedMultiplier = 1.0f;

    const DialogEntry* cachedEntry = nullptr;
    const std::vector<DialogSubEntry>* cachedSet = nullptr;
    DialogModelTextInfo cachedInfo;
    std::vector<int> cachedLengths;
    std::vector<int> cachedPrefixLengths;
};

}  // namespace Velmora::Dialogs
