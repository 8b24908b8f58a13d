/*
 * Drives the enemy admiral: Rebuild sets up both fleets, the situations and the action timer, then
 * each Step runs as many decisions as the timer says are due. One decision refreshes the fleets,
 * drops finished orders, evaluates the situations for both fleets, takes one of the highest
 * priority and tries one of its applicable reactions. Rebuild must come before any use of the
 * fleets, and its early returns leave the controller disabled. Results pass between the methods as
 * raw pointers into occurringSituations, so they hold only until that list is next cleared.
 */
#include "4_game/fight/admirals/ai/AIController.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "4_game/fight/admirals/ai/AICombatLibrary.h"
#include "4_game/fight/admirals/ai/CombatLogger.h"
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "1_foundation/definitions/AIConfig.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Fight::AI {

using PlayerStatus::Team;
using PlayerStatus::TeamExtensions;
using Situations::CombatSituationResult;

AIController::AIController() : noCombatAction(Actions::NoCombatAction::Instantiate(nullptr)) {}
AIController::~AIController() = default;

// A list stored here takes precedence over the shipped library in CombatBehaviours. Situations
// already built are not touched: the new list takes effect at the next Rebuild.
void AIController::SetCombatBehaviours(const std::string& _configId, Behaviours _behaviours) {
    behavioursByConfig[_configId] = std::move(_behaviours);
}

// Looks in the stored lists first, then asks the shipped library and stores the answer, so unknown
// ids are logged once per configuration. A null configuration stores nothing and gives the shared
// empty list.
const AIController::Behaviours& AIController::CombatBehaviours() {
    static const Behaviours none;
    const auto found = behavioursByConfig.find(aiConfigId);
    if (found != behavioursByConfig.end()) return found->second;
    const AIConfig* config = AiConfiguration();
    if (config == nullptr) return none;
    std::vector<std::string> missing;
    Behaviours shipped = AICombatLibrary::Shipped().BehavioursFor(*config, &missing);
    for (const std::string& id : missing) {
        Engine::PlatformLog::Assert("AIController: configuration " + aiConfigId + " names no behaviour " +
                                    id);
    }
    return behavioursByConfig[aiConfigId] = std::move(shipped);
}

void AIController::Init() {
    AbstractAdmiralController::Init();
    Rebuild();
}

// An empty id means a passive admiral and gives null, which callers must handle. The cached
// definition is reused only while its id equals aiConfigId, so a changed id leads to a fresh
// lookup.
const AIConfig* AIController::AiConfiguration() {
    if (aiConfigId.empty()) {
        if (!GameConfig::GameInConfinedMode())
            Engine::PlatformLog::Assert("Passive Ai is only allowed in confined mode.");
        return nullptr;
    }
    if (aiConfig != nullptr && aiConfig->Id() == aiConfigId) return aiConfig;
    aiConfig = GameConfig::GetDefinition<AIConfig>(DatabaseType::AiConfigs, aiConfigId);
    return aiConfig;
}

// The difficulty scales the configured interval, so a factor above 1 slows the admiral down: 4
// with a factor of 1.5 gives 6. Without a current run or a difficulty the factor stays 1.
float AIController::IntervalBetweenActions() {
    const AIConfig* config = AiConfiguration();
    if (config == nullptr) return 0.0f;
    float factor = 1.0f;
    if (pacedByDifficulty && CurrentRun::HasCurrentRun()) {
        if (const DifficultyConfiguration* difficulty = CurrentRun::Get()->CurrentDifficultyConfiguration()) {
            factor = difficulty->AiIntervalAdjustedFactor();
        }
    }
    return config->IntervalBetweenActions() * factor;
}

void AIController::Rebuild() {
    StopThinking();
    fleet.emplace(Team::enemy, true);
    oppositeFleet.emplace(Team::player, false);
    if (AiConfiguration() == nullptr) return;
    // Situations are dropped before the new ones are made: their action copies go with them.
    combatSituations.clear();
    occurringSituations.clear();
    for (const auto& behaviour : CombatBehaviours()) {
        if (behaviour && behaviour->Enabled())
            combatSituations.push_back(behaviour->InstantiateCombatSituation(*this));
    }
    hasCombatSituations = true;
    // No order outlives its fight: the copies that gave them are gone.
    actionsInProgress.clear();
    const float interval = IntervalBetweenActions();
    if (!timer.Start(interval)) {
        Engine::PlatformLog::Assert("AIController: the interval between actions must be positive, got " +
                                    std::to_string(interval));
        return;
    }
    enabled = true;
}

void AIController::StopThinking() {
    enabled = false;
    timer.Cancel();
}

Fleet& AIController::GetFleet(const IFleetMember& _member) {
    return TeamExtensions::IsAllyOf(_member.FleetTeam(), Team()) ? *fleet : *oppositeFleet;
}

// Relative to the member, not to the admiral: for a player unit the enemy fleet is the admiral's
// own. Rebuild must have filled both fleets.
Fleet& AIController::GetEnemyFleet(const IFleetMember& _member) {
    return TeamExtensions::IsEnemyOf(_member.FleetTeam(), Team()) ? *fleet : *oppositeFleet;
}

IFleetBattleship* AIController::BattleshipOf(const IFleetMember* _member) const {
    if (_member == nullptr || _member->FleetType() != FleetMemberType::Battleship) return nullptr;
    for (const std::optional<Fleet>* side : {&fleet, &oppositeFleet}) {
        if (side->has_value() && (*side)->Battleship() != nullptr && (*side)->BattleshipMember() == _member) {
            return (*side)->Battleship();
        }
    }
    return nullptr;
}

// Offensivity and Defensivity split one signed setting, so at most one of them is above zero: an
// Agressivity of 0.6 gives 0.6 and 0, and -0.4 gives 0 and 0.4. Cautiousness and Recklessness
// split the other setting in the same way.
float AIController::Offensivity() {
    const AIConfig* config = AiConfiguration();
    return config != nullptr ? std::max(0.0f, config->Agressivity()) : 0.0f;
}
float AIController::Defensivity() {
    const AIConfig* config = AiConfiguration();
    return config != nullptr ? std::abs(std::min(0.0f, config->Agressivity())) : 0.0f;
}
float AIController::Cautiousness() {
    const AIConfig* config = AiConfiguration();
    return config != nullptr ? std::max(0.0f, config->Cautiousness()) : 0.0f;
}
float AIController::Recklessness() {
    const AIConfig* config = AiConfiguration();
    return config != nullptr ? std::abs(std::min(0.0f, config->Cautiousness())) : 0.0f;
}

Tools::SeededRandomizer& AIController::Randomizer() const {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) {
        // Outside a fight nothing draws for real; a fixed stand-in keeps the step defined.
        static Tools::SeededRandomizer outsideFight(0);
        return outsideFight;
    }
    return battlefield->RandomizerForAi();
}

float AIController::Now() {
    return static_cast<float>(Engine::Time::TimeSinceStart());
}

void AIController::Update() {
    if (!enabled) return;
    Step(Engine::Time::DeltaTime());
}

void AIController::Step(float _scaledDelta) {
    if (!enabled) return;
    AbstractAdmiralController::Update();
    const int due = timer.Advance(_scaledDelta);
    // Several decisions can be due in one step; `enabled` is tested before each, so a StopThinking
    // during one cancels the rest.
    for (int i = 0; i < due && enabled; ++i) ChooseActionAndAct();
    if (Battlefield* battlefield = Battlefield::Instance()) {
        // Runs even when no decision is due, and after the decisions, so those see the time noted
        // by an earlier step. One squadron in skirmish is enough.
        if (const Battlefield::List* units = battlefield->GetList<HcoSquadron>(Team::player)) {
            for (const Battlefield::Entry& entry : *units) {
                const auto* squadron = dynamic_cast<const HcoSquadron*>(entry.get());
                if (squadron != nullptr && squadron->State() == HcoState::skirmish) {
                    lastPlayerSquadronAttackTime = Now();
                    break;
                }
            }
        }
    }
}

void AIController::MakeMultipleActionChoices(int _count) {
    for (int i = 0; i < _count; ++i) ChooseActionAndAct();
}

void AIController::ChooseActionAndAct() {
    if (!HasFleets()) return;
    ++stepCount;
    fleet->UpdateFleet(true);
    oppositeFleet->UpdateFleet(false);
    // Finished orders are dropped before the situations are evaluated, so a unit freed in this
    // step no longer counts as busy.
    UpdateUnitActions();
    const CombatSituationResult* result = ComputeTopPrioritySituation();
    Actions::AbstractCombatAction* action = ComputeBestPossibleAction(result);
    if (action == nullptr) return;
    IFleetMember* member = result->RelatedFleetMember();
    // When SaveAPForLater holds nothing is applied, and only a successful Apply is counted. The
    // choice is logged and announced in every case.
    if (!action->SaveAPForLater() && action->Apply(member)) action->CountExecution();
    CombatLogger::LogAction(*action, member);
    OnActionTaken.Raise(*this, *result, *action);
}

// The list holds at most one order per unit: a second one is logged and replaces the first, with a
// new start time.
void AIController::SetActionOnUnit(const std::shared_ptr<HcoSquadron>& _squadron,
                                   EndConditionCheck _callback) {
    if (!_squadron) return;
    const IFleetMember* member = _squadron.get();
    UnitAction entry{member, _squadron, std::move(_callback), Now()};
    const auto existing =
        std::find_if(actionsInProgress.begin(), actionsInProgress.end(),
                     [member](const UnitAction& _action) { return _action.member == member; });
    if (existing != actionsInProgress.end()) {
        Engine::PlatformLog::Assert(
            "Trying to set an action on an unit that already have an action in progress");
        *existing = std::move(entry);
        return;
    }
    actionsInProgress.push_back(std::move(entry));
}

bool AIController::UnitHasAction(const IFleetMember* _member) const {
    if (_member == nullptr) return false;
    return std::any_of(actionsInProgress.begin(), actionsInProgress.end(),
                       [_member](const UnitAction& _action) {
                           // The address alone is not enough: a dead squadron's entry stays until
                           // the next UpdateUnitActions, and a new unit could be given the same
                           // address.
                           return _action.member == _member && !_action.unit.expired();
                       });
}

// An order ends when its unit is gone or being removed, when its callback says so, or when it has
// run longer than ACTION_TIMEOUT. An order without a callback ends at its first check.
void AIController::UpdateUnitActions() {
    endedActions.clear();
    const float now = Now();
    for (std::size_t i = 0; i < actionsInProgress.size(); ++i) {
        UnitAction& action = actionsInProgress[i];
        const std::shared_ptr<HcoSquadron> unit = action.unit.lock();
        bool ended = !unit || unit->State() == HcoState::beingRemoved;
        if (!ended) {
            const bool done = action.actionEndedCb ? action.actionEndedCb(*unit) : true;
            ended = done || now - action.startedAt > ACTION_TIMEOUT;
        }
        if (ended) endedActions.push_back(i);
    }
    // Erasing from the back keeps the remaining indices right: with 1 and 3 to remove, erasing 1
    // first would shift entry 3 to index 2.
    for (auto it = endedActions.rbegin(); it != endedActions.rend(); ++it) {
        actionsInProgress.erase(actionsInProgress.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

// The tolerance grows with the larger value: at 100 it is about 0.0001, so 100 and 100.00005 count
// as equal. The tiny second term lets two zeros compare equal, as the test is strict.
bool AIController::Approximately(float _a, float _b) {
    return std::abs(_b - _a) < std::max(1e-6f * std::max(std::abs(_a), std::abs(_b)),
                                        std::numeric_limits<float>::denorm_min() * 8.0f);
}

// A negative result puts `_a` first, so sorting gives the highest priority first. The comparison
// is exact because approximate equality is not transitive and would break the ordering that
// std::stable_sort requires.
int AIController::CompareSituationsByPriority(const CombatSituationResult& _a,
                                              const CombatSituationResult& _b) {
    if (_a.Priority() > _b.Priority()) return -1;
    if (_a.Priority() < _b.Priority()) return 1;
    return 0;
}

const CombatSituationResult* AIController::ComputeTopPrioritySituation() {
    if (!hasCombatSituations) return nullptr;
    occurringSituations.clear();
    for (const auto& situation : combatSituations) {
        if (!situation) continue;
        fleet->EvaluateSituation(*situation, occurringSituations);
        oppositeFleet->EvaluateSituation(*situation, occurringSituations);
    }
    const CombatSituationResult* result = nullptr;
    if (!occurringSituations.empty()) {
        std::stable_sort(occurringSituations.begin(), occurringSituations.end(),
                         [](const CombatSituationResult& _a, const CombatSituationResult& _b) {
                             return CompareSituationsByPriority(_a, _b) < 0;
                         });
        const float top = occurringSituations.front().Priority();
        int tied = 1;
        for (std::size_t i = 1; i < occurringSituations.size(); ++i) {
            if (Approximately(top, occurringSituations[i].Priority())) ++tied;
        }
        // A lone leader uses no random number. With priorities 5, 5 and 3 two are tied and the
        // index must be 0 or 1, so this relies on Range excluding its upper bound.
        const int index = tied == 1 ? 0 : Randomizer().Range(0, tied);
        result = &occurringSituations[static_cast<std::size_t>(index)];
    }
    OnOccurringSituationsComputed.Raise(*this);
    return result;
}

// Counts the applicable reactions, draws n from 1 up to that count and returns the n-th applicable
// one: for applicable, not applicable, applicable and n = 2, the third is returned. With none
// applicable the loop finds no match and noCombatAction, already bound to the situation, is the
// answer.
Actions::AbstractCombatAction* AIController::ComputeBestPossibleAction(const CombatSituationResult* _result) {
    if (_result == nullptr) return nullptr;
    noCombatAction->Bind(&_result->Situation());
    if (!_result->HasReactions()) return noCombatAction.get();
    const auto& reactions = _result->Reactions();
    const int applicable =
        static_cast<int>(std::count_if(reactions.begin(), reactions.end(), [](const auto& _reaction) {
            return _reaction.applicabilityResult == ApplicabilityResult::Applicable;
        }));
    const int n = Randomizer().Range(1, applicable + 1);
    int seen = 0;
    for (const auto& reaction : reactions) {
        if (reaction.applicabilityResult != ApplicabilityResult::Applicable) continue;
        if (++seen == n) return reaction.action;
    }
    return noCombatAction.get();
}

}  // namespace Velmora::Fight::AI
