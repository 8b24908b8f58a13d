#pragma once

#include "1_foundation/engine/Subscription.h"
#include "2_rules/events/DialogModel.h"
#include "2_rules/events/StepChoice.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Dialogs {

// One path through a dialog, played on its own dialog model without views: the choices taken
// step by step (with the won or lost branch of risky ones), the outcomes and fights it triggers,
// and how many positive, risky-won and risky-lost choices it holds. From a path the next one of
// the walk is derived by changing its last step that still has an alternative. The dialog must
// outlive its paths.
class SimulatedDialogPathSummary {
public:
    static constexpr std::string_view FIGHT_OUTCOME_ID = "##fightOutcome##";
    static constexpr int MAXIMUM_PATH_CHECK_BY_EVENT = 50;

    // `_seedSource` gives each path's model its seed; none draws random seeds.
    explicit SimulatedDialogPathSummary(const DialogDefinition& _dialogDefinition,
                                        std::shared_ptr<Tools::SeededRandomizer> _seedSource = nullptr);
    SimulatedDialogPathSummary(const SimulatedDialogPathSummary&) = delete;
    SimulatedDialogPathSummary& operator=(const SimulatedDialogPathSummary&) = delete;

    // Every path of the dialog, first path first, at most MAXIMUM_PATH_CHECK_BY_EVENT + 1. With
    // a registered game state the walk runs in a scratch profile and run that are never saved.
    static std::vector<std::shared_ptr<SimulatedDialogPathSummary>> BuildAllPossiblePathSummary(
        const DialogDefinition& _eventDefinition, std::optional<int> _seed = std::nullopt);

    // Makes the path's model, plays its opening text and listens to its outcomes and fights.
    void StartModel();
    // Plays the first path: the first choice everywhere, risky ones won.
    void InitAsFirstPass();
    // Goes on to the next choice point and takes the first choice not yet taken from
    // `_choice.choiceIndex` on; whether the dialog goes on.
    bool NextStep(const StepChoice& _choice);
    // The path that follows this one in the walk, or none.
    std::shared_ptr<SimulatedDialogPathSummary> GetNextPathSummary() const;
    std::optional<StepChoice> GetNextIndicesForStep(int _stepToCheck) const;
    bool HasReachedChoiceEndAtStep(int _stepToCheck) const {
        return !GetNextIndicesForStep(_stepToCheck).has_value();
    }
    // The last step that still has an alternative; -1.
    int GetFirstStepNotAtEnd() const;
    // The same steps, position by position.
    bool HasSamePath(const SimulatedDialogPathSummary& _simulation) const;
    // Scrap worth of the outcomes and fights of the path in that sector.
    float GetEarningScrapEquivalence(int _sectorNumber) const;
    // "[step - step] outcomes([a,b])".
    std::string ToString() const;
    // The text of the steps alone, joined with ",".
    std::string StepsText() const;

    void OnOutcomeTriggerCb(const Outcomes::OutcomeResult& _outcomeResult);
    void OnFightTriggerCb(const std::string& _fightString);

    const std::vector<StepChoice>& ChoiceIndexTakenByStep() const { return choiceTakenByStep; }
    const std::vector<std::string>& PathOutcomes() const { return pathOutcomes; }
    const DialogDefinition& Dialog() const { return *dialogDefinition; }
    DialogModel* Model() const { return dialogModel.get(); }

    int positiveChoiceCount = 0;
    int riskyWinChoiceCount = 0;
    int riskyloseChoiceCount = 0;

private:
    std::string StepText(int _step) const;

    const DialogDefinition* dialogDefinition;
    std::shared_ptr<Tools::SeededRandomizer> seedSource;
    std::vector<StepChoice> choiceTakenByStep;
    std::vector<const DialogEntry*> choiceHolders;
    std::unique_ptr<DialogModel> dialogModel;
    std::vector<std::string> pathOutcomes;
    Engine::Subscription outcomeSubscription;
    Engine::Subscription fightSubscription;
};

}  // namespace Velmora::Dialogs
