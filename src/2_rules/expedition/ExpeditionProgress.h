#pragma once

#include "2_rules/expedition/CommandoMember.h"
#include "2_rules/expedition/ExpeditionSituation.h"
#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <memory>
#include <vector>

namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Expedition {

class ExpeditionModel;

// One run of an expedition: the leading officer and the commando team walk the model's situations
// one step at a time. Each step tests the leader's skills (lent ones counted), draws its reward,
// deals its injuries among the commandos and the leader, and is recorded; the outcome the run will
// receive grows as they go. It ends in victory, defeat (the leader out of combat) or a retreat at a
// safe stop. Nothing of it is saved.
class ExpeditionProgress {
public:
    // The model must outlive the progress.
    ExpeditionProgress(std::shared_ptr<PlayerStatus::OfficerState> _officer, ExpeditionModel& _expedition);
    ExpeditionProgress(const ExpeditionProgress&) = delete;
    ExpeditionProgress& operator=(const ExpeditionProgress&) = delete;

    // Sets the leader and builds the team for the commandos the player can embark.
    void SetLeadingOfficer(std::shared_ptr<PlayerStatus::OfficerState> _officer);
    // Keeps a team of that size; otherwise makes `_count` new commandos named on the randomizer.
    void BuildCommandoTeam(int _count);
    // Resolves the next step; true when it resolved its situation.
    bool AdvanceExpedition();
    void RetreatFromExpedition(RetreatChoiceType _choice);

    // --- Queries
    PlayerStatus::OfficerState* LeadingOfficer() const { return leadingOfficer.get(); }
    const std::shared_ptr<PlayerStatus::OfficerState>& SharedLeadingOfficer() const { return leadingOfficer; }
    const std::vector<std::unique_ptr<CommandoMember>>& CommandosInExpedition() const { return commandos; }
    const std::vector<CommandoMember*>& LiveCommandos() const { return liveCommandos; }
    int DeadCommandoCount() const { return static_cast<int>(commandos.size() - liveCommandos.size()); }
    int WoundedCommandoCount() const { return woundedCommandoCount; }
    std::vector<ExpeditionSituation>& Situations() const;
    int SituationCount() const { return static_cast<int>(Situations().size()); }
    int SuccessfulSituationCount() const;
    int FailedSituationCount() const;
    int DangerousSituationCount() const;
    int CurrentSituationStep() const { return currentSituationStep; }
    int NextSituationIndex() const { return nextSituationIndex; }
    bool NextSituationIsLast() const { return nextSituationIndex + 1 == SituationCount(); }
    ExpeditionModel& Model() const { return expedition; }
    ExpeditionProgressStatus ProgressStatus() const { return progressStatus; }
    const Outcomes::OutcomeResult& OutcomeToApply() const { return outcomeToApply; }
    const Outcomes::OutcomeResult& OutcomeAlreadyApplied() const { return outcomeAlreadyApplied; }
    Tools::SeededRandomizer& Randomizer() { return randomizer; }
    Tools::SeededRandomizer& RandomizerViz() { return randomizerViz; }
    // The fuel collected is still below the expedition's cap.
    bool AllowFuelDrop() const;
    int GetInjuredCommandosCount() const;
    int GetInjuredCommandosToKillOnRetreatCount(int _level) const;
    int GetScrapToSaveOnRetreat(int _level) const;
    int GetCurrentTotalLootValue() const;
    ExpeditionSituation* NextSituation() const;
    ExpeditionSituation* LastSituationComputed() const;
    bool LastSituationFullyResolved() const;
    const ExpeditionSituationStepResult* LastSituationStepResult() const;

private:
    void DealInjuries(ExpeditionSituationStepResult& _result);
    // The commando to hit, or none for the leader.
    CommandoMember* PickInjuryTarget(bool _leaderAllowed);
    void RecountLiving();
    void UpdateTallies(ExpeditionSituation& _situation) const;
    float RetreatLossPercent(int _level) const;
    static int ImprovedRetreatLevel();

    std::shared_ptr<PlayerStatus::OfficerState> leadingOfficer;
    std::vector<std::unique_ptr<CommandoMember>> commandos;
    std::vector<CommandoMember*> liveCommandos;
    int woundedCommandoCount = 0;
    int currentSituationStep = 0;
    int nextSituationIndex = 0;
    ExpeditionModel& expedition;
    ExpeditionProgressStatus progressStatus = ExpeditionProgressStatus::InProgress;
    Outcomes::OutcomeResult outcomeToApply{Outcomes::OutcomeContext::ExpeditionSuccess};
    Outcomes::OutcomeResult outcomeAlreadyApplied{Outcomes::OutcomeContext::ExpeditionSuccess};
    Tools::SeededRandomizer randomizer;
    Tools::SeededRandomizer randomizerViz;
};

}  // namespace Velmora::Expedition
