/*
 * Walks the paths of a dialog depth first by playing it again and again on fresh models.
 * BuildAllPossiblePathSummary plays the first path, then asks each path for its successor, which
 * repeats the steps up to the last one with an alternative, changes that step and takes first
 * choices from there on. NextStep does the playing and records each choice in choiceTakenByStep
 * and its entry in choiceHolders, two lists read by the same index. Triggers raised by the model
 * fill pathOutcomes, from which the scrap worth and the readable text are made. StartModel must
 * run before NextStep.
 */
#include "2_rules/events/SimulatedDialogPathSummary.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/SimulationGameState.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>

namespace Velmora::Dialogs {
namespace {

// These limits end the simulation of a dialog that loops: one bounds the advances inside a single
// step, the other two the steps of a whole path.
constexpr int kMaxAdvancesByStep = 101;
constexpr int kMaxFirstPassSteps = 101;
constexpr int kMaxNextPassSteps = 100;
constexpr std::string_view kScratchBattleshipId = "player-empire";

// The search resumes where the part was cut out, so text joined by an erase is not examined again
// from its beginning. The part must not be empty, since an empty one is found at every position.
void EraseAll(std::string& _text, std::string_view _part) {
    for (std::size_t at = _text.find(_part); at != std::string::npos; at = _text.find(_part, at)) {
        _text.erase(at, _part.size());
    }
}

// The scrap worth of one fight in a sector.
float FightScrapValue(int _sector) {
    return Outcomes::OutcomeItemTypeExtensions::EquivalentScrapValue(Outcomes::OutcomeItemType::Fight,
                                                                     _sector);
}

}  // namespace

SimulatedDialogPathSummary::SimulatedDialogPathSummary(const DialogDefinition& _dialogDefinition,
                                                       std::shared_ptr<Tools::SeededRandomizer> _seedSource)
    : dialogDefinition(&_dialogDefinition), seedSource(std::move(_seedSource)) {}

// Each path gets its own model. The callbacks capture this object, which is why it cannot be
// copied, and the subscriptions are declared after the model so that they are destroyed before it.
void SimulatedDialogPathSummary::StartModel() {
    auto randomizer = seedSource != nullptr
                          ? std::make_shared<Tools::SeededRandomizer>(seedSource->CreateChild(-1))
                          : std::make_shared<Tools::SeededRandomizer>(-1);
    dialogModel = std::make_unique<DialogModel>(*dialogDefinition, std::move(randomizer),
                                                DialogModel::DEFAULT_CHARS_PER_SECOND);
    // The update runs before the subscriptions exist, so a trigger raised during it is not
    // recorded in pathOutcomes.
    dialogModel->Update(100.0f);
    outcomeSubscription = dialogModel->OnOutcomeTrigger.Subscribe(
        [this](const Outcomes::OutcomeResult& _result) { OnOutcomeTriggerCb(_result); });
    fightSubscription =
        dialogModel->OnFightTrigger.Subscribe([this](const std::string& _data) { OnFightTriggerCb(_data); });
}

void SimulatedDialogPathSummary::OnOutcomeTriggerCb(const Outcomes::OutcomeResult& _outcomeResult) {
    if (!_outcomeResult.Ids) return;
    const std::string_view ids = *_outcomeResult.Ids;
    std::size_t start = 0;
    // Splits the ids at '&', trims them and drops empty parts: "a & b&" records "a" and "b". After
    // the trailing '&', start equals the size, which substr still accepts, and the empty rest ends
    // the loop.
    while (start <= ids.size()) {
        const std::size_t at = ids.find('&', start);
        const std::string_view part = Engine::AsciiText::Trim(
            ids.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (!part.empty()) pathOutcomes.emplace_back(part);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
}

void SimulatedDialogPathSummary::OnFightTriggerCb(const std::string& _fightString) {
    (void)_fightString;
    // The marker stands among the outcome ids in the order of triggering, once per fight, and
    // GetEarningScrapEquivalence recognises it by its text.
    pathOutcomes.emplace_back(FIGHT_OUTCOME_ID);
}

bool SimulatedDialogPathSummary::NextStep(const StepChoice& _choice) {
    DialogModel& model = *dialogModel;
    int calls = 0;
    bool moved = true;
    // Entries without choices are passed until a choice point or the end. If the limit is hit,
    // nothing is recorded and the method returns true, so the caller's own step limit has to end
    // the path.
    while (!model.DialogIsComplete() && !model.CurrentEntryHasChoices()) {
        if (calls >= kMaxAdvancesByStep) {
            Engine::PlatformLog::Assert(
                "Exited dialog simulation NextStep before reaching end after " + std::to_string(calls) +
                " AdvanceToNextEntry calls, stuck at " +
                (model.CurrentEntry() != nullptr ? model.CurrentEntry()->RawText() : ""));
            break;
        }
        // The first advance, and one that follows a change of entry, passes false. Only when the
        // previous advance left the same entry current is the model asked whether a deferred
        // trigger is left.
        const bool fromDeferred = calls == 0 || moved ? false : model.HasDeferredTriggerLeft();
        const DialogEntry* before = model.CurrentEntry();
        model.AdvanceToNextEntry(fromDeferred);
        ++calls;
        moved = model.CurrentEntry() != before;
    }

    if (!model.DialogIsComplete() && model.CurrentEntryHasChoices()) {
        DialogEntry& entry = *model.CurrentEntry();
        std::vector<DialogChoiceEntry>& choices = entry.ChoiceEntries();
        const int count = static_cast<int>(choices.size());
        // Throwing here ends the whole walk, since BuildAllPossiblePathSummary catches it outside
        // its loop. The check also ensures that count is not zero in the modulo below.
        if (_choice.choiceIndex < 0 || _choice.choiceIndex >= count) {
            Engine::PlatformLog::Assert("Starting index should not be greater then choice count !");
            throw std::out_of_range("Choice index " + std::to_string(_choice.choiceIndex) + " beyond the " +
                                    std::to_string(count) + " choices of entry " + entry.Bookmark());
        }
        int taken = -1;
        // Tries each choice once, wrapping around: with three choices and a requested index of 2,
        // the order is 2, 0, 1. The step therefore records the index taken, which can differ from
        // the one requested.
        for (int i = 0; i < count; ++i) {
            const int index = (_choice.choiceIndex + i) % count;
            if (!model.WasChoiceAlreadySelected(choices[static_cast<std::size_t>(index)])) {
                taken = index;
                break;
            }
        }
        // Every choice of this entry was already selected, so the path stops here with the steps
        // it has.
        if (taken < 0) {
            Engine::PlatformLog::Assert("Simulation is stuck after trying all choices! ");
            return false;
        }
        DialogChoiceEntry& choice = choices[static_cast<std::size_t>(taken)];
        choiceHolders.push_back(&entry);
        StepChoice step(taken);
        // Only a risky choice keeps the requested win or loss in its step. A risky choice is not
        // counted as positive, whatever its type.
        if (choice.Risky()) {
            step = StepChoice(taken, _choice.isWin);
            ++(_choice.isWin ? riskyWinChoiceCount : riskyloseChoiceCount);
        } else if (choice.Type() == DialogChoiceEntryType::Positive) {
            ++positiveChoiceCount;
        }
        model.SelectChoiceEntry(choice, step.isWin);
        choiceTakenByStep.push_back(step);
    }
    return !model.DialogIsComplete();
}

void SimulatedDialogPathSummary::InitAsFirstPass() {
    StartModel();
    // Index 0 is only a request: when the dialog returns to an entry whose first choice was taken,
    // NextStep moves on to the next one.
    for (int calls = 0;; ++calls) {
        if (calls >= kMaxFirstPassSteps) {
            Engine::PlatformLog::Assert("Exited dialog simulation before reaching end after " +
                                        std::to_string(calls) + " entries");
            return;
        }
        if (!NextStep(StepChoice(0, true))) return;
    }
}

// Lists what could replace the choice at this step, in walk order, and returns the first. A risky
// choice that was won is followed by the same choice lost, then by the choices after it. Choices
// before the taken index are not offered, because the walk moves upwards. A step out of range has
// no alternative.
std::optional<StepChoice> SimulatedDialogPathSummary::GetNextIndicesForStep(int _stepToCheck) const {
    if (_stepToCheck < 0 || _stepToCheck >= static_cast<int>(choiceTakenByStep.size())) return std::nullopt;
    const StepChoice& taken = choiceTakenByStep[static_cast<std::size_t>(_stepToCheck)];
    const DialogEntry* holder = choiceHolders[static_cast<std::size_t>(_stepToCheck)];
    std::vector<StepChoice> candidates;
    for (int i = taken.choiceIndex; i < holder->ChoiceEntryCount(); ++i) {
        if (i == taken.choiceIndex) {
            if (taken.isRisky && taken.isWin) candidates.emplace_back(i, false);
            continue;
        }
        const bool risky = holder->ChoiceEntries()[static_cast<std::size_t>(i)].Risky();
        candidates.push_back(risky ? StepChoice(i, true) : StepChoice(i));
        if (taken.isRisky) candidates.emplace_back(i, true);
    }
    // An entry can be visited more than once on a path, and what an earlier visit took is no
    // longer available. With three plain choices, taking 0 now leaves 1 and 2; if an earlier visit
    // took 1, the answer is 2.
    for (int k = 0; k < _stepToCheck; ++k) {
        if (choiceHolders[static_cast<std::size_t>(k)] != holder) continue;
        const auto found =
            std::find(candidates.begin(), candidates.end(), choiceTakenByStep[static_cast<std::size_t>(k)]);
        if (found != candidates.end()) candidates.erase(found);
    }
    if (candidates.empty()) return std::nullopt;
    return candidates.front();
}

// Searching from the end makes the walk depth first. For two entries with two plain choices each,
// the paths come as 0,0 then 0,1 then 1,0 then 1,1, after which no step has an alternative. A path
// without choices gives -1 at once.
int SimulatedDialogPathSummary::GetFirstStepNotAtEnd() const {
    for (int step = static_cast<int>(choiceTakenByStep.size()) - 1; step >= 0; --step) {
        if (!HasReachedChoiceEndAtStep(step)) return step;
    }
    return -1;
}

std::shared_ptr<SimulatedDialogPathSummary> SimulatedDialogPathSummary::GetNextPathSummary() const {
    const int changed = GetFirstStepNotAtEnd();
    if (changed < 0) return nullptr;
    // The successor starts at the beginning of the dialog, so the common steps are replayed to
    // reach the choice that changes. All paths of a walk share one seed source.
    auto next = std::make_shared<SimulatedDialogPathSummary>(*dialogDefinition, seedSource);
    next->StartModel();
    for (int step = 0;; ++step) {
        // A path that reaches this limit is still returned, with the steps recorded so far.
        if (step >= kMaxNextPassSteps) {
            Engine::PlatformLog::Write(Engine::LogType::Warning,
                                       "Exited dialog simulation before reaching end after " +
                                           std::to_string(kMaxNextPassSteps + 1) + " entries");
            break;
        }
        // The dereference relies on `changed` coming from GetFirstStepNotAtEnd, which returns only
        // steps that have an alternative. Later steps start again from the first choice, won if
        // risky, because the new branch may lead to other entries.
        const StepChoice choice = step < changed    ? choiceTakenByStep[static_cast<std::size_t>(step)]
                                  : step == changed ? *GetNextIndicesForStep(changed)
                                                    : StepChoice(0, true);
        if (!next->NextStep(choice)) break;
    }
    return next;
}

std::vector<std::shared_ptr<SimulatedDialogPathSummary>>
SimulatedDialogPathSummary::BuildAllPossiblePathSummary(const DialogDefinition& _eventDefinition,
                                                        std::optional<int> _seed) {
    std::vector<std::shared_ptr<SimulatedDialogPathSummary>> paths;
    std::shared_ptr<Tools::SeededRandomizer> seedSource =
        _seed ? std::make_shared<Tools::SeededRandomizer>(*_seed) : nullptr;
    // A seeded walk draws the run's seed from the same source before any path uses it. Without a
    // seed, -1 asks for a random run.
    const int runSeed = seedSource != nullptr ? seedSource->Range(0, INT_MAX) : -1;
    // Must remain a named local: it covers the whole walk, including the error handling below, and
    // a temporary would be destroyed before the first path is played.
    const ScratchRunScope scratchRun(runSeed, kScratchBattleshipId);

    std::shared_ptr<SimulatedDialogPathSummary> current;
    std::shared_ptr<SimulatedDialogPathSummary> previous;
    try {
        current = std::make_shared<SimulatedDialogPathSummary>(_eventDefinition, seedSource);
        current->InitAsFirstPass();
        // After the nth path the counter is n - 1, so 51 paths bring it to 50 and stop the walk.
        // The null check comes first, so a dialog with exactly 51 paths ends without the warning.
        for (int counter = -1;;) {
            paths.push_back(current);
            // Moving leaves current null, which lets the error message tell a failure while
            // playing the first path from one while deriving a successor.
            previous = std::move(current);
            std::shared_ptr<SimulatedDialogPathSummary> next = previous->GetNextPathSummary();
            ++counter;
            if (next == nullptr) break;
            if (counter >= MAXIMUM_PATH_CHECK_BY_EVENT) {
                Engine::PlatformLog::Write(
                    Engine::LogType::Warning,
                    _eventDefinition.Id() +
                        ": Exited dialog simulation before testing all possible paths after " +
                        std::to_string(counter + 1) +
                        " different paths, last simulation was: " + next->ToString());
                break;
            }
            current = std::move(next);
        }
    } catch (const std::exception& error) {
        // The error goes no further: the caller receives the paths completed before it, without
        // the one that failed.
        const std::string message = "------------------------------- Error during simulation | " +
                                    (current != nullptr    ? "Path: " + current->ToString()
                                     : previous != nullptr ? "PrevPath: " + previous->ToString()
                                                           : std::string("No pass summary"));
        Engine::PlatformLog::Write(Engine::LogType::Error, message + " (" + error.what() + ")");
        Engine::PlatformLog::Assert(message);
    }
    return paths;
}

// Compares the steps by their text only. Outcomes, and the entries the choices belong to, play no
// part.
bool SimulatedDialogPathSummary::HasSamePath(const SimulatedDialogPathSummary& _simulation) const {
    if (choiceTakenByStep.size() != _simulation.choiceTakenByStep.size()) return false;
    for (std::size_t i = 0; i < choiceTakenByStep.size(); ++i) {
        if (choiceTakenByStep[i].ToString() != _simulation.choiceTakenByStep[i].ToString()) return false;
    }
    return true;
}

float SimulatedDialogPathSummary::GetEarningScrapEquivalence(int _sectorNumber) const {
    float earning = 0.0f;
    // An id that occurs twice is counted twice, and an id without a definition adds nothing. The
    // fight marker is tested first because it is valued by sector and not through an outcome
    // definition.
    for (const std::string& id : pathOutcomes) {
        if (id == FIGHT_OUTCOME_ID) {
            earning += FightScrapValue(_sectorNumber);
            continue;
        }
        const auto* outcome =
            GameConfig::GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, id);
        if (outcome != nullptr) earning += outcome->GetAverageEquivalentScrapValue(_sectorNumber);
    }
    return earning;
}

std::string SimulatedDialogPathSummary::StepText(int _step) const {
    const StepChoice& step = choiceTakenByStep[static_cast<std::size_t>(_step)];
    const DialogEntry* holder = choiceHolders[static_cast<std::size_t>(_step)];
    const DialogChoiceEntry* choice =
        step.choiceIndex >= 0 && step.choiceIndex < holder->ChoiceEntryCount()
            ? &holder->ChoiceEntries()[static_cast<std::size_t>(step.choiceIndex)]
            : nullptr;
    std::string text;
    // The trigger data holds the won and lost targets around a '|'. "DIALOG_A|DIALOG_B" reads "A+"
    // when won and "B-" when lost, once the prefix is erased below. Without a bar, a win shows the
    // whole data and a loss just "-".
    if (choice != nullptr && step.isRisky) {
        if (const DialogTrigger* winFail = choice->GetFirstTriggerOfType(DialogTriggerType::WinFail)) {
            const std::string& data = winFail->TriggerData();
            const std::size_t bar = data.find('|');
            text = step.isWin ? data.substr(0, bar) + "+"
                              : (bar == std::string::npos ? std::string() : data.substr(bar + 1)) + "-";
        }
    } else if (choice != nullptr) {
        if (const DialogTrigger* goTo = choice->GetFirstTriggerOfType(DialogTriggerType::GoToBookmark)) {
            text = goTo->TriggerData();
        }
    }
    // A choice without the trigger its text comes from (one that ends the dialog) reads as its step.
    if (text.empty()) text = step.ToString();
    // Runs on the fallback text as well. Every "#1" is cut wherever it stands, so "A#1" becomes
    // "A" and "A#12" becomes "A2".
    EraseAll(text, "DIALOG_");
    EraseAll(text, "#1");
    return text;
}

std::string SimulatedDialogPathSummary::ToString() const {
    std::string text = "[";
    for (int i = 0; i < static_cast<int>(choiceTakenByStep.size()); ++i) {
        if (i > 0) text += " - ";
        text += StepText(i);
    }
    return text + "] outcomes(" + Tools::ListExtensions::EToReadableString(pathOutcomes, false, ",") + ")";
}

// Uses each step's own text and not its trigger's target, so equal results mean the same steps as
// in HasSamePath as long as no step's text contains a comma.
std::string SimulatedDialogPathSummary::StepsText() const {
    std::string text;
    for (std::size_t i = 0; i < choiceTakenByStep.size(); ++i) {
        if (i > 0) text += ",";
        text += choiceTakenByStep[i].ToString();
    }
    return text;
}

}  // namespace Velmora::Dialogs
