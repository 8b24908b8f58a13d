/*
 * Plays one dialog as a state machine over its own copy of the definition. Update spends frame
 * time on the pieces of the current entry and raises the text progress; when the last piece ends,
 * the entry either waits for its driver or AdvanceToNextEntry works off its post triggers and
 * moves on. SendNextEntryEvents then raises completion, or handles a pre trigger and starts the
 * entry. A trigger that waits stays at the front of its queue until AdvanceToNextEntry(true) pops
 * it, while SelectChoiceEntry leaves a choice by a jump. Choice conditions and generated outcomes
 * draw from one shared randomizer.
 */
#include "2_rules/events/DialogModel.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IDialogRunState.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/OutcomeItemGenerator.h"
#include "1_foundation/definitions/OutcomeRun.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/DialogTriggerTypeExtensions.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Dialogs {
namespace {

// The randomizer a dialog draws from when its caller gave none: a child of the run's, so that the
// run stays reproducible. The caller's omission is reported.
std::shared_ptr<Tools::SeededRandomizer> FallbackRandomizer() {
    // Neither path returns null, so the constructor has a randomizer to hand to the choice
    // conditions even when the caller passed none.
    Outcomes::IOutcomeRun* run = Outcomes::OutcomeRun::Get();
    Tools::SeededRandomizer* source = run != nullptr ? run->RunRandomizer() : nullptr;
    if (source == nullptr) {
        Engine::PlatformLog::Assert(
            "A dialog model was given no randomizer outside a run: its draws cannot be reproduced");
        return std::make_shared<Tools::SeededRandomizer>();
    }
    Engine::PlatformLog::Assert(
        "A dialog model was given no randomizer: it draws from a child of the run's randomizer");
    return std::make_shared<Tools::SeededRandomizer>(source->CreateChild(-1));
}

// Bounds the walk in HullBarsAtRisk, the entry at the losing bookmark included, so a long chain or
// a loop of entries cannot hold it up.
constexpr int MAX_ENTRIES_AFTER_A_LOSS = 8;

// An outcome key's ids joined by '&', without the keyword that stands for the previous condition's
// outcome; `_hasCondition` tells whether the keyword was there.
std::string WithoutConditionKeyword(std::string_view _outcomeKey, bool& _hasCondition) {
    std::string others;
    _hasCondition = false;
    // The bound is `<=` so that an empty key, or the empty part after a trailing '&', still makes
    // one pass. With K as the keyword, "A&K&B" gives "A&B" and sets the flag.
    for (std::size_t start = 0; start <= _outcomeKey.size();) {
        const std::size_t at = _outcomeKey.find('&', start);
        const std::string_view part =
            _outcomeKey.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        // Trimming serves the comparison alone: a part that is kept goes into the result with its
        // own spaces.
        if (Engine::AsciiText::EqualsIgnoreCase(Engine::AsciiText::Trim(part),
                                                DialogModel::OUTCOME_CONDITION_KEYWORD)) {
            _hasCondition = true;
        } else {
            if (!others.empty()) others += '&';
            others += part;
        }
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return others;
}

// The hull bars the losing branch of a risky choice can break in the dialog: the hull losses of the
// outcomes the entries it leads through raise, up to the next choice or the dialog's end.
int HullBarsAtRisk(const DialogDefinition& _dialog, const DialogChoiceEntry& _choiceEntry) {
    const DialogTrigger* branch = _choiceEntry.GetFirstTriggerOfType(DialogTriggerType::WinFail);
    const std::optional<std::string> lost =
        branch != nullptr ? branch->GetWinFailBookmark(false) : std::nullopt;
    // A choice without a losing bookmark puts nothing at risk.
    if (!lost) return 0;
    int bars = 0;
    const DialogEntry* entry = _dialog.GetBookmarkedEntry(*lost);
    for (int step = 0; entry != nullptr && step < MAX_ENTRIES_AFTER_A_LOSS; ++step) {
        for (const DialogTrigger& trigger : entry->EndTriggers()) {
            // An '@' key is resolved by a draw in GenerateOutcomeResult, so its outcome is not
            // known here and it is left out of the sum.
            if (trigger.TriggerType() != DialogTriggerType::Outcome || trigger.TriggerData().starts_with('@'))
                continue;
            bool hasCondition = false;
            const std::string ids = WithoutConditionKeyword(trigger.TriggerData(), hasCondition);
            // A key made of the keyword alone names no outcome of its own and adds nothing.
            if (ids.empty()) continue;
            for (const Outcomes::OutcomeDefinition* outcome : GameConfig::GetOutcomeDefinitions(ids)) {
                if (outcome == nullptr) continue;
                // Losses are summed as positive bars: HullChange items with minimums of -2 and -1
                // give 3, while a minimum of 0 or more adds nothing.
                for (const Outcomes::OutcomeItemGenerator& item : outcome->OutcomeItems())
                    if (item.Type() == Outcomes::OutcomeItemType::HullChange && item.Min() < 0)
                        bars -= item.Min();
            }
        }
        // Tested after the entry's triggers are counted, so the entry that ends the dialog or
        // offers the next choice still contributes its own losses.
        if (entry->EndsDialog() || entry->HasChoiceEntries()) break;
        entry = entry->nextEntry;
    }
    return bars;
}

}  // namespace

// The model keeps pointers to entries and choices and marks entries as shown, so it does both on
// its own copy and not on the caller's definition. The randomizer is settled before Reset so that
// the conditions can draw as soon as the dialog starts.
DialogModel::DialogModel(const DialogDefinition& _definition,
                         std::shared_ptr<Tools::SeededRandomizer> _randomizer, float _charactersPerSecond)
    : clonedDefinition(std::make_unique<DialogDefinition>(_definition)),
      charactersPerSecond(_charactersPerSecond) {
    for (DialogEntry& entry : clonedDefinition->Entries()) entry.PrepareForRuntime();
    SetDialogRandomizer(_randomizer != nullptr ? std::move(_randomizer) : FallbackRandomizer());
    Reset();
}

// The conditions receive a raw pointer while the model holds the ownership, so a change of
// randomizer has to pass through here to reach them all. It must not be null, because
// GenerateOutcomeResult dereferences it.
void DialogModel::SetDialogRandomizer(std::shared_ptr<Tools::SeededRandomizer> _randomizer) {
    randomizer = std::move(_randomizer);
    for (DialogEntry& entry : clonedDefinition->Entries()) {
        for (DialogChoiceEntry& choice : entry.ChoiceEntries()) {
            for (DialogChoiceCondition& condition : choice.Conditions())
                condition.SetRandomizer(randomizer.get());
        }
    }
}

// A null current entry is what makes the next Update take the first entry and raise the start
// events again.
void DialogModel::Reset() {
    dialogIsComplete = false;
    currentSubEntryTime = 0.0f;
    currentEntry = nullptr;
    currentSubEntry = nullptr;
    selectedChoiceEntries.clear();
    shownChoiceEntries.clear();
}

void DialogModel::SetSpeedMultiplier(float _speedMultiplier) {
    if (_speedMultiplier < 1.0f)
        Engine::PlatformLog::Assert("Skip speed multiplier must be greater than or equal to 1.0");
    speedMultiplier = _speedMultiplier;
}

// Measures the current entry's pieces once instead of on each frame. The cache is recognised by
// address alone, so the pieces must not change while their entry is current.
void DialogModel::RefreshTextCache() {
    if (currentEntry == nullptr) return;
    const std::vector<DialogSubEntry>* set = &currentEntry->SubEntries();
    if (cachedEntry == currentEntry && cachedSet == set) return;
    cachedEntry = currentEntry;
    cachedSet = set;
    cachedInfo = currentEntry->InitialTextInfo();
    cachedLengths.clear();
    cachedPrefixLengths.clear();
    int total = 0;
    for (const DialogSubEntry& subEntry : *set) {
        const int length = DialogEntry::TextLength(subEntry.RawText());
        // Prefix lengths are running totals that include the piece itself: lengths 5, 3 and 4 are
        // stored as 5, 8 and 12.
        total += length;
        cachedLengths.push_back(length);
        cachedPrefixLengths.push_back(total);
    }
}

int DialogModel::SubEntryLength(const DialogSubEntry& _subEntry) {
    RefreshTextCache();
    // The address is compared as well as the index, since a piece of another entry can have the
    // same index; such a piece is measured directly.
    const int index = _subEntry.siblingIndex;
    if (cachedSet != nullptr && index >= 0 && index < static_cast<int>(cachedSet->size()) &&
        &(*cachedSet)[static_cast<std::size_t>(index)] == &_subEntry) {
        return cachedLengths[static_cast<std::size_t>(index)];
    }
    return DialogEntry::TextLength(_subEntry.RawText());
}

float DialogModel::ComputeSubEntryDuration(const DialogSubEntry* _subEntry, bool _includePauseAfter) {
    if (_subEntry == nullptr) {
        Engine::PlatformLog::Assert("Giving null to ComputeSubEntryDuration dialog was \"" +
                                    clonedDefinition->Id() + "\" current entry is \"" +
                                    (currentEntry != nullptr ? currentEntry->RawText() : "") + "\"");
        return 0.0f;
    }
    // At 30 characters per second and speed factors of 1, 60 characters take 2 seconds; a model
    // speed multiplier of 10 makes that 0.2 and also cuts a 0.5 second pause to 0.05. A piece
    // displayed immediately has no typing time but keeps its pause.
    float duration = 0.0f;
    if (!_subEntry->DisplayImmediately()) {
        duration = static_cast<float>(SubEntryLength(*_subEntry)) /
                   (charactersPerSecond * _subEntry->SpeedMultiplier() * speedMultiplier);
    }
    if (_includePauseAfter) duration += _subEntry->PauseAfter() / speedMultiplier;
    return duration;
}

// Pauses are included and the present speed multiplier applies, so the total changes when the
// speed does.
float DialogModel::ComputeCurrenEntryTotalTime() {
    if (currentEntry == nullptr) return 0.0f;
    float total = 0.0f;
    for (const DialogSubEntry& subEntry : currentEntry->SubEntries())
        total += ComputeSubEntryDuration(&subEntry, true);
    return total;
}

// One call can finish several pieces, and even entries that do not wait. With pieces of 0.2 and
// 0.5 seconds, an offset of 0.3 completes the first and leaves 0.1 spent on the second.
void DialogModel::Update(float _timeOffset) {
    float time = _timeOffset;
    while (!dialogIsComplete) {
        if (currentEntry == nullptr) {
            AdvanceToNextEntry(false);
            if (dialogIsComplete) return;
        }
        // This keeps a waiting dialog still although Update goes on being called: either a pre
        // trigger is pending, or the text is finished and the entry waits for the player, a choice
        // or a post trigger.
        if (isProcessingPreTriggers || currentSubEntry == nullptr) return;
        const float duration = ComputeSubEntryDuration(currentSubEntry, true);
        time += currentSubEntryTime;
        if (time < duration) {
            currentSubEntryTime = time;
            SendEntryUpdatedEvent(false);
            return;
        }
        // Sent before the step to the next piece, because the event reads its count from the
        // current one.
        SendEntryUpdatedEvent(true);
        currentSubEntry = currentSubEntry->nextSubEntry;
        // The stored time was already added to `time`; leaving it in place would count it again
        // for the next piece.
        currentSubEntryTime = 0.0f;
        time -= duration;
        if (currentSubEntry != nullptr) continue;

        // Held in a local because a handler of OnEntryCompleted may advance the model, and the
        // shown mark must still go to the entry that was completed.
        DialogEntry* entry = currentEntry;
        const bool waits = entry->ShouldWaitForTrigger();
        // An entry with choices waits as a deferred action, since it is left by a selection and
        // not by a plain continue; a waiting entry without choices needs only the player's
        // acknowledgement.
        const DialogWaitingType type = !waits                      ? DialogWaitingType::None
                                       : entry->HasChoiceEntries() ? DialogWaitingType::DeferredAction
                                                                   : DialogWaitingType::UserAcknowledgement;
        OnEntryCompleted.Raise(*entry, type);
        entry->SetEntryHasBeenShown(true);
        if (waits) return;
        // If a post trigger waits, this returns with no current piece, and the next pass of the
        // loop leaves through the check above.
        AdvanceToNextEntry(false);
    }
}

void DialogModel::SendEntryUpdatedEvent(bool _whenEntryComplete) {
    if (OnEntryUpdated.HandlerCount() == 0) return;
    if (currentEntry == nullptr) {
        Engine::PlatformLog::Assert("Current entry is null");
        return;
    }
    if (currentSubEntry == nullptr) {
        Engine::PlatformLog::Assert("Current sub entry is null");
        return;
    }
    // This call also refreshes the cache, which the prefix lengths and the event data below rely
    // on.
    int count = SubEntryLength(*currentSubEntry);
    if (!_whenEntryComplete) {
        // The pause is left out, so the text stands complete when the pause begins, and the clamp
        // holds it there. A piece of 10 characters lasting 1 second shows 3 of them at 0.35
        // seconds; a piece without duration shows whole.
        const float duration = ComputeSubEntryDuration(currentSubEntry, false);
        const float typed = duration <= 0.0f ? 1.0f : std::clamp(currentSubEntryTime / duration, 0.0f, 1.0f);
        count = static_cast<int>(std::floor(typed * static_cast<float>(count)));
    }
    // With a first piece of 5 characters and 3 typed of the second, the count sent is 3 + 5 + 1 =
    // 9.
    const int sibling = currentSubEntry->siblingIndex;
    if (sibling >= 1) {
        // The visible count runs one character ahead of the typed text from the second piece on.
        const int before = sibling - 1 < static_cast<int>(cachedPrefixLengths.size())
                               ? cachedPrefixLengths[static_cast<std::size_t>(sibling - 1)]
                               : DialogEntry::TextLength(currentEntry->GetPartialRawText(sibling - 1));
        count += before + 1;
    }
    cachedInfo.displayedCharactersCount = count;
    OnEntryUpdated.Raise(cachedInfo);
}

// Has to follow each move to another entry, or the queues would still describe the entry just
// left.
void DialogModel::SortTriggers(DialogEntry& _entry) {
    _entry.FillWithTriggersNeedingProcessing(preTriggersToProcess, postTriggersToProcess);
}

// With true, the trigger that was waiting has ended and is popped first; with false, the model
// simply goes on from where it stands.
void DialogModel::AdvanceToNextEntry(bool _fromDeferredTrigger) {
    if (dialogIsComplete) return;
    if (_fromDeferredTrigger) {
        // A waiting pre trigger takes precedence, because the post triggers of the entry cannot
        // have begun before its text.
        if (isProcessingPreTriggers) {
            if (preTriggersToProcess.empty()) {
                Engine::PlatformLog::Assert("Trying to dequeue preTriggers but queue is empty !");
            } else {
                preTriggersToProcess.pop_front();
            }
        } else if (postTriggersToProcess.empty()) {
            Engine::PlatformLog::Assert(
                "Trying to dequeue a post-trigger but the queue is empty " + clonedDefinition->Id() +
                " at entry: " + (currentEntry != nullptr ? currentEntry->RawText() : ""));
        } else {
            postTriggersToProcess.pop_front();
        }
    }
    if (currentEntry == nullptr) {
        if (clonedDefinition->EntryCount() == 0) {
            // A dialog without entries has nothing to say: it ends as it starts.
            Engine::PlatformLog::Assert("Dialog " + clonedDefinition->Id() + " has no entry");
            // Set before the start event so that SendNextEntryEvents raises completion and no
            // entry start.
            dialogIsComplete = true;
            OnDialogStarted.Raise();
            SendNextEntryEvents();
            return;
        }
        // The entry and its queues are in place before OnDialogStarted, so a handler already finds
        // the current entry; its own start event follows from SendNextEntryEvents.
        currentEntry = &clonedDefinition->Entries().front();
        SortTriggers(*currentEntry);
        OnDialogStarted.Raise();
    } else if (preTriggersToProcess.empty() && !isProcessingPreTriggers) {
        // Reached only with no pre trigger queued or in progress. After the last waiting pre
        // trigger is popped its flag is still set, which skips this branch: SendNextEntryEvents
        // then clears the flag and starts the same entry instead of passing over it.
        bool moveOn = true;
        if (!postTriggersToProcess.empty()) {
            const HandleTriggerConclusion conclusion = HandlePostTrigger(postTriggersToProcess.front());
            // The trigger stays at the front of the queue; AdvanceToNextEntry(true) removes it
            // when its action has ended.
            if (conclusion == HandleTriggerConclusion::WaittingForTriggerCallback) return;
            // For a conclusion that neither waits nor moves on, the entry that is current after
            // the trigger is the one started below.
            moveOn = conclusion == HandleTriggerConclusion::NotWaittingForTriggerCallback;
        }
        if (moveOn) {
            if (currentEntry->EndsDialog() || currentEntry->nextEntry == nullptr) {
                dialogIsComplete = true;
            } else {
                currentEntry = currentEntry->nextEntry;
                SortTriggers(*currentEntry);
            }
        }
    }
    SendNextEntryEvents();
}

void DialogModel::SendNextEntryEvents() {
    if (dialogIsComplete) {
        OnDialogCompleted.Raise();
        return;
    }
    if (!preTriggersToProcess.empty()) {
        // A copy, because HandlePreTrigger may pop the queue's front while the trigger is still in
        // use.
        const DialogTrigger trigger = preTriggersToProcess.front();
        const HandleTriggerConclusion conclusion =
            DialogTriggerTypeExtensions::GetConclusion(trigger.TriggerType());
        // Set before the trigger's event, so a driver that continues from its handler finds it.
        isProcessingPreTriggers = conclusion == HandleTriggerConclusion::WaittingForTriggerCallback;
        HandlePreTrigger(trigger);
        // A trigger that does not let the dialog go on holds back the entry's start, which comes
        // with a later call once the queue has moved.
        if (conclusion != HandleTriggerConclusion::NotWaittingForTriggerCallback) return;
    } else {
        isProcessingPreTriggers = false;
    }
    if (currentEntry == nullptr) return;
    // The first piece and a zero time are set before the event, so a handler that asks for the
    // entry's progress does not see the previous entry's.
    currentSubEntryTime = 0.0f;
    currentSubEntry = currentEntry->GetSubEntry(0);
    OnEntryStarted.Raise(*currentEntry);
}

HandleTriggerConclusion DialogModel::HandlePreTrigger(const DialogTrigger& _trigger) {
    const HandleTriggerConclusion conclusion =
        DialogTriggerTypeExtensions::GetConclusion(_trigger.TriggerType());
    // The argument may refer to the queue's front, which the pop below destroys. Popping before
    // the event lets a handler that advances the dialog find the queue already past this trigger.
    const DialogTrigger trigger = _trigger;
    if (conclusion == HandleTriggerConclusion::NotWaittingForTriggerCallback &&
        !preTriggersToProcess.empty()) {
        preTriggersToProcess.pop_front();
    }
    if (trigger.TriggerType() == DialogTriggerType::Custom) OnCustomTrigger.Raise(trigger.TriggerData());
    return conclusion;
}

// Works through consecutive triggers that do not wait in a single call, by recursion: two such
// triggers followed by a waiting one are popped, and the third is raised and stays at the front.
// The trigger is taken by value because the queue is popped and cleared while it is in use.
HandleTriggerConclusion DialogModel::HandlePostTrigger(DialogTrigger _trigger) {
    const HandleTriggerConclusion conclusion =
        DialogTriggerTypeExtensions::GetConclusion(_trigger.TriggerType());
    switch (_trigger.TriggerType()) {
        case DialogTriggerType::Seen:
            // Read by Offer, where choices with a Seen condition are shown or hidden according to
            // this list.
            SeenTriggers.push_back(_trigger.TriggerData());
            break;
        case DialogTriggerType::Dialog:
            OnDialogTrigger.Raise(_trigger.TriggerData());
            break;
        case DialogTriggerType::Outcome:
            // Without a listener nothing is generated, so no draw is made.
            if (OnOutcomeTrigger.HandlerCount() > 0)
                OnOutcomeTrigger.Raise(GenerateOutcomeResult(_trigger.TriggerData()));
            break;
        case DialogTriggerType::Fight:
            OnFightTrigger.Raise(_trigger.TriggerData());
            break;
        case DialogTriggerType::Custom:
            OnCustomTrigger.Raise(_trigger.TriggerData());
            break;
        default:
            break;
    }
    if (_trigger.TriggerType() == DialogTriggerType::GoToBookmark) {
        // Cleared before the jump, because the jump fills the queue with the target's triggers. No
        // events are sent from here: AdvanceToNextEntry sends them afterwards, and the entry would
        // otherwise start twice.
        postTriggersToProcess.clear();
        JumpToBookmarkedEntry(_trigger.TriggerData(), false);
        return conclusion;
    }
    if (conclusion == HandleTriggerConclusion::NotWaittingForTriggerCallback) {
        // The check covers a queue that a handler of the event above has already emptied.
        if (!postTriggersToProcess.empty()) postTriggersToProcess.pop_front();
        if (!postTriggersToProcess.empty()) return HandlePostTrigger(postTriggersToProcess.front());
        return HandleTriggerConclusion::NotWaittingForTriggerCallback;
    }
    return conclusion;
}

const DialogTrigger* DialogModel::GetCurrentTriggerToHandle(
    const std::deque<DialogTrigger>& _triggerQueue) const {
    // The returned pointer refers to the queue's front and is valid only until that trigger is
    // popped or the queue refilled.
    if (currentEntry == nullptr || _triggerQueue.empty()) return nullptr;
    return &_triggerQueue.front();
}

bool DialogModel::HasDeferredTriggerLeft() const {
    const auto waits = [](const DialogTrigger& trigger) {
        return DialogTriggerTypeExtensions::GetConclusion(trigger.TriggerType()) ==
               HandleTriggerConclusion::WaittingForTriggerCallback;
    };
    // Pre triggers count only while one of them is in progress. The trigger now waiting is still
    // in its queue and so counts as left.
    if (isProcessingPreTriggers &&
        std::any_of(preTriggersToProcess.begin(), preTriggersToProcess.end(), waits)) {
        return true;
    }
    return std::any_of(postTriggersToProcess.begin(), postTriggersToProcess.end(), waits);
}

// An unknown bookmark is reported and leaves the dialog where it is. Without events, the caller
// has to start the entry itself through SendNextEntryEvents.
void DialogModel::JumpToBookmarkedEntry(std::string_view _bookmark, bool _sendEvents) {
    DialogEntry* entry = clonedDefinition->GetBookmarkedEntry(_bookmark);
    if (entry == nullptr) {
        Engine::PlatformLog::Assert("A bookmarked entry should exist with bookmark '" +
                                    std::string(_bookmark) + "'");
        return;
    }
    currentEntry = entry;
    SortTriggers(*entry);
    if (_sendEvents) SendNextEntryEvents();
}

void DialogModel::SelectChoiceEntry(DialogChoiceEntry& _choiceEntry, bool _branchTriggerSuccess) {
    const DialogChoiceEntryType type = _choiceEntry.Type();
    if (WasChoiceAlreadySelected(_choiceEntry) && type != DialogChoiceEntryType::Lore &&
        type != DialogChoiceEntryType::Redoable && type != DialogChoiceEntryType::Back) {
        Engine::PlatformLog::Assert("This choice entry selection is supposed to be possible");
    }
    // Recorded before the jump, so handlers that build the next offers during it already see this
    // choice as selected.
    selectedChoiceEntries.push_back(&_choiceEntry);
    if (_choiceEntry.IsConditional()) {
        if (DialogChoiceCondition* resources =
                _choiceEntry.GetFirstConditionOfType(DialogChoiceConditionType::Resources)) {
            // Kept for a later outcome key that holds the condition keyword; GenerateOutcomeResult
            // merges it there.
            selectedConditionnalEntryOutcomeResult = resources->GeneratedOutcomeResult();
        }
    }
    // An ending choice completes the dialog at once, without reading its triggers.
    if (_choiceEntry.EndsDialog()) {
        dialogIsComplete = true;
        SendNextEntryEvents();
        return;
    }
    const std::vector<DialogTrigger>& triggers = _choiceEntry.EndTriggers();
    if (triggers.size() != 1) Engine::PlatformLog::Assert("Choice entry should always have 1 trigger");
    if (triggers.empty()) return;
    const DialogTrigger trigger = triggers.front();
    if (trigger.TriggerType() == DialogTriggerType::WinFail) {
        // The caller decides success or failure; here it only picks the winning or losing
        // bookmark. Without one for that side, the dialog stays at the choice.
        if (const std::optional<std::string> bookmark = trigger.GetWinFailBookmark(_branchTriggerSuccess)) {
            JumpToBookmarkedEntry(*bookmark, true);
        }
    } else if (trigger.TriggerType() == DialogTriggerType::GoToBookmark) {
        JumpToBookmarkedEntry(trigger.TriggerData(), true);
    }
}

Outcomes::OutcomeResult DialogModel::GenerateOutcomeResult(std::string_view _outcomeKey) {
    constexpr auto context = Outcomes::OutcomeContext::EventOutcome;
    // The rest of the key after '@' is a filter from which one definition is drawn; if none is
    // found, the result is made without an outcome.
    if (_outcomeKey.starts_with('@')) {
        const auto* definition = GameConfig::GetDefinitionFromFilterId<Outcomes::OutcomeDefinition>(
            DatabaseType::Outcomes, _outcomeKey.substr(1), *randomizer);
        if (definition == nullptr) return Outcomes::OutcomeResult(context, std::nullopt);
        return definition->ComputeResult(*randomizer, context);
    }
    bool hasCondition = false;
    const std::string others = WithoutConditionKeyword(_outcomeKey, hasCondition);
    // The keyword counts only if a selected choice has left a result. With K as the keyword, "K&A"
    // merges that result with the one generated for "A"; without a stored result the omission is
    // reported and "A" comes alone.
    const bool conditionTaken = hasCondition && selectedConditionnalEntryOutcomeResult.has_value();
    if (hasCondition && !conditionTaken) {
        Engine::PlatformLog::Assert("There should be an outcome from the previous condition in " +
                                    clonedDefinition->Id() + " at " +
                                    (currentEntry != nullptr ? currentEntry->RawText() : "") + " / " +
                                    (currentSubEntry != nullptr ? currentSubEntry->RawText() : ""));
    }
    Outcomes::OutcomeResult generated = GameConfig::GenerateOutcome(others, *randomizer, context);
    if (!conditionTaken) return generated;
    const std::vector<Outcomes::OutcomeResult> both = {*selectedConditionnalEntryOutcomeResult,
                                                       std::move(generated)};
    return Outcomes::OutcomeResult::Merge(both, "");
}

void DialogModel::MarkEntryAsShown(DialogChoiceEntry& _choiceEntry) {
    if (!WasChoiceAlreadyShown(_choiceEntry)) shownChoiceEntries.push_back(&_choiceEntry);
}

DialogModel::ChoiceOffer DialogModel::Offer(DialogChoiceEntry& _choiceEntry,
                                            const IDialogRunState* _runState) {
    ChoiceOffer offer;
    const bool selected = WasChoiceAlreadySelected(_choiceEntry);
    if (_choiceEntry.IsConditional())
        offer.fulfilled = _choiceEntry.AllConditionsAreFullfilled(_runState, &SeenTriggers);
    // An unmet Seen condition hides the choice instead of greying it. A choice already selected
    // skips the test and so is not hidden by it.
    if (DialogChoiceCondition* seen = _choiceEntry.GetFirstConditionOfType(DialogChoiceConditionType::Seen);
        seen != nullptr && !selected) {
        if (!seen->IsFullfilled(_runState, &SeenTriggers))
            offer.shown = false;
        else
            MarkEntryAsShown(_choiceEntry);
    }
    // An event never destroys the battleship: a risky choice whose loss would break its last hull
    // bar waits, greyed, until the battleship has a bar to spare.
    if (offer.fulfilled && _runState != nullptr && _choiceEntry.Type() == DialogChoiceEntryType::Risky) {
        // Reached only for a choice fulfilled so far and with a run state to ask, so this test can
        // withdraw the offer but never grant it.
        const int atRisk = HullBarsAtRisk(*clonedDefinition, _choiceEntry);
        if (atRisk > 0) {
            // With 2 bars at risk, the run state is asked whether it would accept a hull change of
            // -2.
            Outcomes::OutcomeResult loss(Outcomes::OutcomeContext::EventOutcome);
            loss.Add(Outcomes::OutcomeItemType::HullChange, -atRisk);
            offer.fulfilled = _runState->CanWillinglyApplyOutcome(loss, 0, 0);
        }
    }
    const DialogChoiceEntryType kind = _choiceEntry.Type();
    // These kinds ignore both unmet conditions and an earlier selection, unless they carry a skill
    // condition. A selected redoable choice stays active, while a selected ordinary one does not;
    // a hidden choice is inactive in either case.
    const bool alwaysOpen = !_choiceEntry.IsSkillCondition() &&
                            (kind == DialogChoiceEntryType::Lore || kind == DialogChoiceEntryType::Back ||
                             kind == DialogChoiceEntryType::Redoable);
    offer.active = offer.shown && (alwaysOpen || (offer.fulfilled && !selected));
    return offer;
}

bool DialogModel::WasChoiceAlreadyShown(const DialogChoiceEntry& _choiceEntry) const {
    return std::find(shownChoiceEntries.begin(), shownChoiceEntries.end(), &_choiceEntry) !=
           shownChoiceEntries.end();
}

bool DialogModel::WasChoiceAlreadySelected(const DialogChoiceEntry& _choiceEntry) const {
    // Choices are told apart by address, so only those of this model's own copy of the definition
    // can match.
    return std::find(selectedChoiceEntries.begin(), selectedChoiceEntries.end(), &_choiceEntry) !=
           selectedChoiceEntries.end();
}

DialogEntry* DialogModel::GetDialogEntryFromBookmark(std::string_view _bookmark) {
    return clonedDefinition->AtBookmark(_bookmark);
}

std::vector<DialogChoiceEntry*>& DialogModel::FillWithAllDialogChoiceEntries(
    const DialogEntry* _dialogEntryFilter, std::vector<DialogChoiceEntry*>& _listToFill) {
    // Choices are appended without clearing the list, and a null filter takes those of the whole
    // dialog.
    for (DialogEntry& entry : clonedDefinition->Entries()) {
        if (_dialogEntryFilter != nullptr && !entry.IsChildOrSiblingOf(*_dialogEntryFilter)) continue;
        for (DialogChoiceEntry& choice : entry.ChoiceEntries()) _listToFill.push_back(&choice);
    }
    return _listToFill;
}

bool DialogModel::HasSubChoices(const DialogChoiceEntry& _dialogChoiceEntry) {
    // A risky choice branches on success or failure and is not followed. Otherwise the choices are
    // looked for around the entry the choice jumps to, and a choice without a jump has none.
    if (_dialogChoiceEntry.Risky()) return false;
    const DialogTrigger* goTo = _dialogChoiceEntry.GetFirstTriggerOfType(DialogTriggerType::GoToBookmark);
    if (goTo == nullptr) return false;
    const DialogEntry* target = clonedDefinition->GetBookmarkedEntry(goTo->TriggerData());
    if (target == nullptr) {
        Engine::PlatformLog::Assert("Choice bookmark target entry shoud never be null '" +
                                    goTo->TriggerData() + "'");
        return false;
    }
    std::vector<DialogChoiceEntry*> under;
    return !FillWithAllDialogChoiceEntries(target, under).empty();
}

bool DialogModel::DialogWillEnd() const {
    // The same test by which AdvanceToNextEntry completes the dialog, so the two have to change
    // together.
    return currentEntry != nullptr && (currentEntry->EndsDialog() || currentEntry->nextEntry == nullptr);
}

bool DialogModel::IsLocalRulerDialog() const {
    return clonedDefinition->HasTag(Tools::Tag("local-ruler"));
}
bool DialogModel::IsNoSurrenderDialog() const {
    return clonedDefinition->HasTag(Tools::Tag("no-surrender"));
}

bool DialogModel::CanSurrender() const {
    // Surrender is open unless one of these kinds forbids it, so a new kind of dialog allows it
    // until it is named here.
    if (IsNoSurrenderDialog() || IsLocalRulerDialog() || IsBossDialog()) return false;
    return !IsStoryDialog();
}

}  // namespace Velmora::Dialogs
