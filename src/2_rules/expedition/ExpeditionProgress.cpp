/*
 * Plays an expedition step by step for one leader and a team of commandos. Each advance has the
 * model's next situation resolve a step, merges the reward into the pending outcome, spreads the
 * injuries over the team by weighted draws and records the result in the situation itself. Team
 * names, rewards and injury targets share one randomizer, so changing the number or order of draws
 * changes the rest of the run. The living list and the wounded count are derived from the team and
 * must be recounted after damage. A retreat may trim the pending outcome and sets the closing
 * status.
 */
#include "2_rules/expedition/ExpeditionProgress.h"

#include "2_rules/expedition/ExpeditionModel.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Expedition {

namespace {

const ExpeditionConfiguration& Tuning() {
    static const ExpeditionConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ExpeditionConfiguration() : defaults;
}

// Null when there is no run, no current player or no battleship, so callers must test the result.
std::shared_ptr<PlayerStatus::BattleshipState> CurrentBattleship() {
    PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get();
    PlayerStatus::IPlayerResources* player = run != nullptr ? run->CurrentPlayerState() : nullptr;
    return player != nullptr ? player->Battleship() : nullptr;
}

std::string StatusName(ExpeditionProgressStatus _status) {
    switch (_status) {
        case ExpeditionProgressStatus::InProgress:
            return "InProgress";
        case ExpeditionProgressStatus::Defeat:
            return "Defeat";
        case ExpeditionProgressStatus::RetreatWithoutScrap:
            return "RetreatWithoutScrap";
        case ExpeditionProgressStatus::RetreatWithoutInjured:
            return "RetreatWithoutInjured";
        case ExpeditionProgressStatus::Retreat:
            return "Retreat";
        case ExpeditionProgressStatus::Victory:
            return "Victory";
    }
    return std::to_string(static_cast<int>(_status));
}

}  // namespace

// `randomizerViz` is a child of `randomizer`, which must stay declared before it: members are
// built in declaration order, whatever the order written here. The team is built in the body
// because picking names needs the randomizer and the model.
ExpeditionProgress::ExpeditionProgress(std::shared_ptr<PlayerStatus::OfficerState> _officer,
                                       ExpeditionModel& _expedition)
    : expedition(_expedition),
      randomizer(_expedition.Randomizer().CreateChild(-1)),
      randomizerViz(randomizer.CreateChild(-1)) {
    SetLeadingOfficer(std::move(_officer));
}

void ExpeditionProgress::SetLeadingOfficer(std::shared_ptr<PlayerStatus::OfficerState> _officer) {
    leadingOfficer = std::move(_officer);
    const auto battleship = CurrentBattleship();
    const bool pirate = battleship != nullptr &&
                        battleship->HasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType::MutatorPirate);
    BuildCommandoTeam(
        expedition.GetCommandoCountToEmbark(pirate ? Tuning().PirateExpeditionTeamDifference() : 0));
}

void ExpeditionProgress::BuildCommandoTeam(int _count) {
    // A team of the right size is kept with its wounds and deaths, and no name is drawn, so
    // changing the leader alone does not shift the random sequence.
    if (!commandos.empty() && static_cast<int>(commandos.size()) == _count) return;
    commandos.clear();
    for (int i = 0; i < _count; ++i)
        commandos.push_back(
            std::make_unique<CommandoMember>(Tools::NameGenerator::PickRandomCommandoName(randomizer)));
    RecountLiving();
}

// Rebuilds the list in team order; its pointers are borrowed from `commandos`, which owns them. An
// injured commando is both in the list and in the wounded count. The dead count follows from the
// sizes: 6 commandos with 4 in the list means 2 dead.
void ExpeditionProgress::RecountLiving() {
    liveCommandos.clear();
    woundedCommandoCount = 0;
    for (const std::unique_ptr<CommandoMember>& commando : commandos) {
        if (commando->Status() != HurtableStatus::OutOfCombat) liveCommandos.push_back(commando.get());
        if (commando->Status() == HurtableStatus::Injured) ++woundedCommandoCount;
    }
}

std::vector<ExpeditionSituation>& ExpeditionProgress::Situations() const {
    return expedition.ExpeditionsSituations();
}

int ExpeditionProgress::SuccessfulSituationCount() const {
    const auto& list = Situations();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& _s) { return _s.WasOvercome(); }));
}

// Situations without results count here as well: with 5 situations, 2 overcome, 1 failed and 2 not
// played yet, the answer is 3.
int ExpeditionProgress::FailedSituationCount() const {
    return SituationCount() - SuccessfulSituationCount();
}

int ExpeditionProgress::DangerousSituationCount() const {
    const auto& list = Situations();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const ExpeditionSituation& _s) {
        return _s.Type() == ExpeditionSituationType::Danger ||
               _s.Type() == ExpeditionSituationType::Predicament;
    }));
}

ExpeditionSituation* ExpeditionProgress::NextSituation() const {
    if (nextSituationIndex < 0) return nullptr;
    if (nextSituationIndex >= SituationCount()) {
        Engine::PlatformLog::Assert("NextSituationIndex should fit the expedition situations array");
        return nullptr;
    }
    return &Situations()[static_cast<std::size_t>(nextSituationIndex)];
}

// A step above 0 means the situation at the index is under way and already has results, so it is
// the last one computed. At step 0 it is the one before: index 3 with step 0 gives situation 2,
// index 3 with step 1 gives situation 3. Null before the first step of the run.
ExpeditionSituation* ExpeditionProgress::LastSituationComputed() const {
    if (currentSituationStep > 0) return NextSituation();
    if (nextSituationIndex < 1) return nullptr;
    if (nextSituationIndex - 1 >= SituationCount()) {
        Engine::PlatformLog::Assert("NextSituationIndex should fit the expedition situations array");
        return nullptr;
    }
    return &Situations()[static_cast<std::size_t>(nextSituationIndex - 1)];
}

bool ExpeditionProgress::LastSituationFullyResolved() const {
    const ExpeditionSituation* last = LastSituationComputed();
    return last != nullptr && last->IsFullyResolved();
}

const ExpeditionSituationStepResult* ExpeditionProgress::LastSituationStepResult() const {
    const ExpeditionSituation* last = LastSituationComputed();
    if (last == nullptr || last->SituationResults().empty()) return nullptr;
    return &last->SituationResults().back();
}

bool ExpeditionProgress::AllowFuelDrop() const {
    return outcomeToApply.FuelAmount() < Tuning().MaxFuelByExpedition();
}

bool ExpeditionProgress::AdvanceExpedition() {
    if (progressStatus != ExpeditionProgressStatus::InProgress)
        Engine::PlatformLog::Assert(
            "Before reaching the last situation, the expedition should remain in progress but was " +
            StatusName(progressStatus));
    ExpeditionSituation* situation = NextSituation();
    if (situation == nullptr) return false;
    ExpeditionSituationStepResult result =
        situation->ResolveStep(leadingOfficer.get(), true, randomizer, currentSituationStep, AllowFuelDrop());
    if (result.hasResolvedSituation) {
        currentSituationStep = 0;
        ++nextSituationIndex;
        // Victory is set before the injuries are dealt; if the leader falls in this same step,
        // Defeat replaces it at the end.
        if (nextSituationIndex == SituationCount()) progressStatus = ExpeditionProgressStatus::Victory;
    } else {
        ++currentSituationStep;
    }
    // Taken once, at the first step and before its injuries, so the tallies can compare the team
    // before and after the whole situation.
    if (situation->SituationResults().empty()) {
        situation->commandoStateBefore.clear();
        for (const std::unique_ptr<CommandoMember>& commando : commandos)
            situation->commandoStateBefore.push_back(commando->Status());
    }
    outcomeToApply.Merge(result.outcomeResult);
    DealInjuries(result);
    // Copied out because the result is moved into the situation just below, and only now because
    // dealing the injuries filled in the deaths and the leader's fall.
    const bool resolved = result.hasResolvedSituation;
    const int died = result.diedCommandoAmount;
    const bool outOfCombat = result.officerIsOutOfCombat;
    situation->AddStepResult(std::move(result));
    // The tallies read the stored results, so the last one must be added first.
    if (resolved) UpdateTallies(*situation);
    outcomeToApply.Add(Outcomes::OutcomeItemType::Commando, -died);
    if (outOfCombat && !outcomeAlreadyApplied.Contains(Outcomes::OutcomeItemType::HurtOfficer) &&
        !outcomeAlreadyApplied.Contains(Outcomes::OutcomeItemType::KillOfficer) &&
        leadingOfficer != nullptr) {
        const Fight::OfficerDefinition* definition = leadingOfficer->GetDefinition();
        outcomeAlreadyApplied.Add(leadingOfficer->HasDied() ? Outcomes::OutcomeItemType::KillOfficer
                                                            : Outcomes::OutcomeItemType::HurtOfficer,
                                  1, leadingOfficer->Id(),
                                  std::to_string(definition != nullptr ? definition->GenericSeed() : 0));
    }
    if (outOfCombat) progressStatus = ExpeditionProgressStatus::Defeat;
    return resolved;
}

// Deals the injuries one at a time and recounts after each, so the next target is drawn with the
// new weights and without the dead. Commando losses are written as the growth of the dead and
// wounded counts over the whole step: from 1 dead to 3 gives two deaths.
void ExpeditionProgress::DealInjuries(ExpeditionSituationStepResult& _result) {
    const int deadBefore = DeadCommandoCount();
    const int woundedBefore = woundedCommandoCount;
    int leaderHits = 0;
    const int maxLeaderHits = Tuning().HeroMaxDamagesBySituation();
    for (int i = 0; i < _result.injuriesAmount; ++i) {
        // At the cap the leader loses its share of the draw, but with no living commando left it
        // is hit all the same.
        CommandoMember* target = PickInjuryTarget(leaderHits < maxLeaderHits);
        if (target != nullptr) {
            target->DealDamages(1);
        } else if (leadingOfficer != nullptr) {
            leadingOfficer->DealDamages(1);
            if (leadingOfficer->Life() <= 0.0f) {
                // A leader out of combat ends the dealing: the injuries left are dropped, and this
                // last hit is not counted as a leader injury.
                _result.AddOfficerOutOfCombat();
                RecountLiving();
                break;
            }
            _result.AddOfficerInjury();
            ++leaderHits;
        }
        RecountLiving();
    }
    for (int i = deadBefore; i < DeadCommandoCount(); ++i) _result.AddCommandoDeath();
    for (int i = woundedBefore; i < woundedCommandoCount; ++i) _result.AddCommandoInjury();
}

// Draws one target by weight, a wounded commando weighing 1. If a healthy one weighed 2 and the
// leader 1, a wounded and then a healthy commando would give a total of 4: a draw of 0.5 hits the
// wounded one, 2.5 the healthy one, and 3.5 runs past both to the leader.
CommandoMember* ExpeditionProgress::PickInjuryTarget(bool _leaderAllowed) {
    const ExpeditionConfiguration& tuning = Tuning();
    for (;;) {
        float total = 0.0f;
        for (const CommandoMember* commando : liveCommandos)
            total +=
                commando->Status() == HurtableStatus::Injured ? 1.0f : tuning.InjuriesHealthyCommandoWeight();
        // The leader has a share of its own only when it may be hit or nobody else can be.
        const bool leaderShare = total == 0.0f || _leaderAllowed;
        if (leaderShare) total += tuning.InjuriesOnHeroWeight();
        float draw = randomizer.Range(0.0f, total);
        // A draw on a boundary between two shares hits the next one.
        for (CommandoMember* commando : liveCommandos) {
            draw -=
                commando->Status() == HurtableStatus::Injured ? 1.0f : tuning.InjuriesHealthyCommandoWeight();
            if (draw < 0.0f) return commando;
        }
        if (!leaderShare) {
            // Rounding left the draw past the last commando: it is the last one's.
            return liveCommandos.empty() ? nullptr : liveCommandos.back();
        }
        // A dies-last leader whose life reads exactly 1 is passed over while a commando lives, at
        // the cost of a second draw from the randomizer.
        const bool spared = leadingOfficer != nullptr && leadingOfficer->Life() == 1.0f &&
                            expedition.WillDieLast(*leadingOfficer, true) && !liveCommandos.empty();
        if (!spared) return nullptr;
        // With the leader's share gone, the next round ends on a commando, provided the weights of
        // the living add up to more than 0.
        _leaderAllowed = false;
    }
}

// Compares the team by position with the states taken at the first step, so the order of
// `commandos` must not change in between. A commando that went from healthy to out of combat
// counts as a death only. The totals are added to, so this must run once per situation, when it is
// resolved.
void ExpeditionProgress::UpdateTallies(ExpeditionSituation& _situation) const {
    for (std::size_t i = 0; i < commandos.size() && i < _situation.commandoStateBefore.size(); ++i) {
        const HurtableStatus before = _situation.commandoStateBefore[i];
        if (before == HurtableStatus::OutOfCombat) continue;
        const HurtableStatus now = commandos[i]->Status();
        if (before == HurtableStatus::Healthy && now == HurtableStatus::Injured)
            ++_situation.totalInjuries;
        else if (now == HurtableStatus::OutOfCombat)
            ++_situation.totalDeathCount;
    }
    for (const ExpeditionSituationStepResult& result : _situation.SituationResults()) {
        _situation.totalCommandoDamages += result.injuredCommandoAmount;
        _situation.totalOfficerDamages += result.officerInjuriesAmount;
    }
}

// --- Retreat

int ExpeditionProgress::ImprovedRetreatLevel() {
    const auto battleship = CurrentBattleship();
    if (battleship == nullptr || battleship->UpgradeModel() == nullptr) return 0;
    return battleship->UpgradeModel()->GetUpgradeCurrentLevel(
        PlayerStatus::UpgradeType::ExpeditionImprovedRetreat);
}

// The share lost on a retreat, as a fraction despite the name: 0.5 is half. Without a
// configuration the level has no effect.
float ExpeditionProgress::RetreatLossPercent(int _level) const {
    const Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr) return Tuning().DefaultExpieditionRetreatLossPercent();
    return configuration->UpgradeConfiguration().GetExpeditionRetreatPercent(_level, Tuning());
}

int ExpeditionProgress::GetInjuredCommandosCount() const {
    return static_cast<int>(
        std::count_if(liveCommandos.begin(), liveCommandos.end(),
                      [](const CommandoMember* _c) { return _c->Status() == HurtableStatus::Injured; }));
}

// Rounded down in the commandos' favour: a loss of 0.5 on 5 injured abandons 2, and on a single
// one nobody.
int ExpeditionProgress::GetInjuredCommandosToKillOnRetreatCount(int _level) const {
    return static_cast<int>(
        std::floor(RetreatLossPercent(_level) * static_cast<float>(GetInjuredCommandosCount())));
}

int ExpeditionProgress::GetScrapToSaveOnRetreat(int _level) const {
    const float loss = RetreatLossPercent(_level);
    if (loss >= 1.0f) return 0;
    // Rounds to the nearest whole, with halves going to the even number in the default rounding
    // mode: a loss of 0.5 on loot worth 25 saves 12, on 27 it saves 14.
    return static_cast<int>(std::nearbyint(
        (1.0f - loss) * static_cast<float>(outcomeToApply.PositiveOnlyEquivalentScrapValue())));
}

int ExpeditionProgress::GetCurrentTotalLootValue() const {
    return outcomeToApply.PositiveOnlyEquivalentScrapValue();
}

void ExpeditionProgress::RetreatFromExpedition(RetreatChoiceType _choice) {
    const int level = ImprovedRetreatLevel();
    switch (_choice) {
        case RetreatChoiceType::normal:
            progressStatus = ExpeditionProgressStatus::Retreat;
            return;
        case RetreatChoiceType::withoutScrap: {
            // The loot is valued before it is given up.
            const int saved = GetScrapToSaveOnRetreat(level);
            // The commando losses already entered must stay, so they alone are kept; the loot
            // comes back as plain scrap, if at least 1 is saved.
            outcomeToApply.RemoveAllBut(Outcomes::OutcomeItemType::Commando);
            if (saved >= 1) outcomeToApply.Add(Outcomes::OutcomeItemType::Scrap, saved);
            progressStatus = ExpeditionProgressStatus::RetreatWithoutScrap;
            return;
        }
        case RetreatChoiceType::withoutInjured: {
            const ExpeditionSituation* last = LastSituationComputed();
            if (last == nullptr || !last->IsSafeStop())
                Engine::PlatformLog::Assert("Trying to stop on an unsafe situation which is forbidden");
            // Fixed before the loop, since each commando abandoned would lower the injured count
            // it is computed from.
            int toAbandon = GetInjuredCommandosToKillOnRetreatCount(level);
            for (CommandoMember* commando : std::vector<CommandoMember*>(liveCommandos)) {
                if (toAbandon <= 0) break;
                if (commando->Status() != HurtableStatus::Injured) continue;
                commando->DealDamages(1);
                outcomeToApply.Add(Outcomes::OutcomeItemType::Commando, -1);
                --toAbandon;
            }
            RecountLiving();
            progressStatus = ExpeditionProgressStatus::RetreatWithoutInjured;
            return;
        }
    }
    // An unknown choice is reported and still closes the run, with nobody abandoned and the
    // outcome unchanged.
    Engine::PlatformLog::Assert("RetreatChoiceType not recognized " +
                                std::to_string(static_cast<int>(_choice)));
    progressStatus = ExpeditionProgressStatus::RetreatWithoutInjured;
}

}  // namespace Velmora::Expedition
