#pragma once

#include "4_game/fight/admirals/ai/Fleet.h"
#include "4_game/fight/admirals/ai/RepeatingGameTimer.h"
#include "4_game/fight/admirals/ai/UnitAction.h"
#include "4_game/fight/admirals/ai/actions/NoCombatAction.h"
#include "4_game/fight/admirals/ai/situations/CombatSituationResult.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include "1_foundation/engine/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight {
class HcoSquadron;
class HexCellObject;
class IFleetBattleship;
class IFleetMember;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI {

class AIConfig;

namespace Situations {
class AbstractCombatSituation;
class AICombatBehaviour;
}  // namespace Situations

// The enemy admiral. On a repeating timer of fight clock it refreshes its picture of both fleets,
// drops unit orders that ended, gathers every combat situation occurring for any member of either
// fleet, takes the one of top priority (a draw among ties) and applies one of its applicable
// reactions picked uniformly (priorities only order them). It changes nothing in the fight itself:
// every order goes through the admiral-controller operations, like the player's. Its character and
// interval come from an AIConfig definition, its combat behaviours from the behaviour sets given
// per configuration id.
class AIController : public AbstractAdmiralController {
public:
    static constexpr float MIN_TIME_BEFORE_NOTICING = Fleet::MIN_TIME_BEFORE_NOTICING;
    static constexpr float ACTION_TIMEOUT = 15.0f;
    using Behaviours = std::vector<std::shared_ptr<const Situations::AICombatBehaviour>>;

    Engine::Event<AIController&> OnOccurringSituationsComputed;
    Engine::Event<AIController&, const Situations::CombatSituationResult&, Actions::AbstractCombatAction&>
        OnActionTaken;

    AIController();
    ~AIController() override;

    PlayerStatus::Team Team() const override { return PlayerStatus::Team::enemy; }

    void SetConfigId(std::string _configId) { aiConfigId = std::move(_configId); }
    const std::string& ConfigId() const { return aiConfigId; }
    // Off, the interval between actions is the configuration's own at every difficulty.
    void SetPacedByDifficulty(bool _paced) { pacedByDifficulty = _paced; }
    // The combat behaviours, in order, of the configuration of that id; without them the
    // configuration's own list is taken from the shipped behaviour assets.
    void SetCombatBehaviours(const std::string& _configId, Behaviours _behaviours);
    const Behaviours& CombatBehaviours();

    void Init() override;
    void Rebuild();
    void StopThinking();
    bool Enabled() const { return enabled; }
    // The configuration in use, or null (asserting outside confined mode when no id is set).
    const AIConfig* AiConfiguration();
    // The configuration's interval scaled by the run's difficulty (unless unpaced), in seconds of
    // fight clock.
    float IntervalBetweenActions();
    const RepeatingGameTimer& Timer() const { return timer; }

    // The per-frame step: the base's planned orders, the decision steps now due on the fight clock
    // and the watch for player squadrons in melee.
    void Update() override;
    // The same with an explicit scaled frame time.
    void Step(float _scaledDelta);

    Fleet& GetFleet() { return *fleet; }
    Fleet& GetOppositeFleet() { return *oppositeFleet; }
    bool HasFleets() const { return fleet.has_value() && oppositeFleet.has_value(); }
    // The member's own fleet, and the fleet hostile to it.
    Fleet& GetFleet(const IFleetMember& _member);
    Fleet& GetEnemyFleet(const IFleetMember& _member);
    // The battleship a battleship member stands for, in either fleet; null for anything else.
    IFleetBattleship* BattleshipOf(const IFleetMember* _member) const;

    float Offensivity();
    float Defensivity();
    float Cautiousness();
    float Recklessness();
    Tools::SeededRandomizer& Randomizer() const;
    // The fight clock: scaled game time in seconds.
    static float Now();

    void MakeMultipleActionChoices(int _count);
    void ChooseActionAndAct();
    // How many decision steps have begun since the controller was made; what an action found in
    // one step is told apart from a later step's by it.
    long long StepCount() const { return stepCount; }
    void SetActionOnUnit(const std::shared_ptr<HcoSquadron>& _squadron, EndConditionCheck _callback);
    bool UnitHasAction(const IFleetMember* _member) const;
    void UpdateUnitActions();
    const std::vector<UnitAction>& ActionsInProgress() const { return actionsInProgress; }
    const Situations::CombatSituationResult* ComputeTopPrioritySituation();
    Actions::AbstractCombatAction* ComputeBestPossibleAction(
        const Situations::CombatSituationResult* _result);
    static int CompareSituationsByPriority(const Situations::CombatSituationResult& _a,
                                           const Situations::CombatSituationResult& _b);
    // Whether two priorities are equal within a relative tolerance of one millionth.
    static bool Approximately(float _a, float _b);

    const std::vector<Situations::CombatSituationResult>& OccurringSituations() const {
        return occurringSituations;
    }
    const std::vector<std::unique_ptr<Situations::AbstractCombatSituation>>& CombatSituations() const {
        return combatSituations;
    }
    bool HasCombatSituations() const { return hasCombatSituations; }
    float LastPlayerSquadronAttackTime() const { return lastPlayerSquadronAttackTime; }

    // The orders given through the admiral base, for the actions.
    using AbstractAdmiralController::BattleshipStateForFight;

private:
    std::string aiConfigId;
    bool pacedByDifficulty = true;
    const AIConfig* aiConfig = nullptr;
    std::map<std::string, Behaviours, std::less<>> behavioursByConfig;
    std::optional<Fleet> fleet;
    std::optional<Fleet> oppositeFleet;
    std::vector<std::unique_ptr<Situations::AbstractCombatSituation>> combatSituations;
    bool hasCombatSituations = false;
    std::vector<Situations::CombatSituationResult> occurringSituations;
    std::vector<UnitAction> actionsInProgress;
    std::vector<std::size_t> endedActions;
    std::unique_ptr<Actions::NoCombatAction> noCombatAction;
    RepeatingGameTimer timer;
    float lastPlayerSquadronAttackTime = 0.0f;
    long long stepCount = 0;
    bool enabled = false;
};

}  // namespace Velmora::Fight::AI
