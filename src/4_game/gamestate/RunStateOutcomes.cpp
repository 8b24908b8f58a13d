/*
 * Applies outcomes to the run, rolls what a won or surrendered fight pays and works out what a
 * fight changed. Ordinary victories and surrenders build a filter id from the sector number, roll
 * an outcome through it and adapt the result to the sector; a victory in the exit system looks up
 * one definition by its id. SavePreFightState has to run before GetPostFightResults, which
 * compares that snapshot with the run as it stands.
 */
#include "4_game/gamestate/RunState.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/save/SerializableRunState.h"
#include "3_services/platform/AnalyticsHooks.h"
#include "4_game/gamestate/FightResults.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/OutcomeApplication.h"

#include <memory>
#include <string>

// Outcome application and fight results of the run.

namespace Velmora {

namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItemType;
using Outcomes::OutcomeResult;

}  // namespace

void RunState::ApplyOutcome(const OutcomeResult& _outcomeResult) {
    // Listeners are told before anything changes, so they see the state the outcome starts from.
    if (OnResourcesGenerated.HandlerCount() > 0 && _outcomeResult.HasResources())
        OnResourcesGenerated.Raise(_outcomeResult);
    if (OnFightGenerated.HandlerCount() > 0 && _outcomeResult.HasGeneratedFight())
        OnFightGenerated.Raise(_outcomeResult.GeneratedFight()->GetFightData());
    if (OnEventGenerated.HandlerCount() > 0 && _outcomeResult.HasGeneratedEvent())
        OnEventGenerated.Raise(_outcomeResult.GeneratedEventId());

    if (PlayerStatus::PlayerState* player = GameState::PlayerState())
        OutcomeApplication::ApplyResources(_outcomeResult, *player);
    // The player state above comes from GameState, the battleship from PlayerBattleship(). Either
    // may be missing, and the other part is still applied.
    if (const std::shared_ptr<PlayerStatus::BattleshipState> battleship = PlayerBattleship()) {
        OutcomeApplication::ApplyToBattleship(_outcomeResult, *battleship, GameState::CurrentSaveState(),
                                              tier2OfficerGotCount);
    }

    if (_outcomeResult.WillChangeAlert()) {
        // Changes add up: 2 and then 1 leave the total 3 higher. The total belongs to this run,
        // while the seen flag is cleared on the current run.
        alertChangesRegistered += _outcomeResult.AlertChangeAmount();
        if (RunState* current = GameState::CurrentRunState()) current->alertChangesSeen = false;
    }
    Platform::AnalyticsHooks::OutcomeResult(_outcomeResult);
}

// The outcome goes to the current run, which need not be this object; with no current run the
// result is built and dropped.
void RunState::CreateSimpleOutcomeAndApply(OutcomeContext _outcomeContext, OutcomeItemType _outcomeItemType,
                                           int _amount) {
    OutcomeResult result(_outcomeContext);
    result.Add(_outcomeItemType, _amount);
    if (RunState* current = GameState::CurrentRunState()) current->ApplyOutcome(result);
}

// Sector numbers below 1 share the first sector's id: 0 and -2 both give "fight-outcome-sector-1",
// while 3 gives "fight-outcome-sector-3".
std::string RunState::GetFightOutcomeId(int _sectorNumber) {
    return "fight-outcome-sector-" + std::to_string(_sectorNumber < 1 ? 1 : _sectorNumber);
}

std::string RunState::GetSurrenderOutcomeId(int _sectorNumber) {
    return "fight-surrender-outcome-sector-" + std::to_string(_sectorNumber < 1 ? 1 : _sectorNumber);
}

namespace {

// The outcome picked through the tag-filter definition and rolled in the victory context; an empty
// victory result after the lookup's report when the filter finds none.
OutcomeResult RollFromFilterId(const std::string& _filterId, Tools::SeededRandomizer& _randomizer) {
    // The same randomizer serves the pick here and then the roll below, so changing the order or
    // number of draws changes what a given seed yields.
    const auto* outcome = GameConfig::GetDefinitionFromFilterId<Outcomes::OutcomeDefinition>(
        DatabaseType::Outcomes, _filterId, _randomizer);
    if (outcome == nullptr) {
        Engine::PlatformLog::Assert("No fight reward found through the filter \"" + _filterId + "\"");
        return OutcomeResult(OutcomeContext::FightVictory);
    }
    return outcome->ComputeResult(_randomizer, OutcomeContext::FightVictory);
}

}  // namespace

OutcomeResult RunState::GetFightOutcomeResult(Tools::SeededRandomizer& _randomizer,
                                              std::string_view /*_source*/) {
    if (CurrentSystemIsExit()) {
        const RunState* current = GameState::CurrentRunState();
        // The current run's sector number is preferred to this object's own, and unlike in the
        // fight ids it is not raised to 1.
        const std::string id =
            "sector-reward-" + std::to_string(current != nullptr ? current->sectorNumber : sectorNumber);
        const auto* outcome =
            GameConfig::GetDefinition<Outcomes::OutcomeDefinition>(DatabaseType::Outcomes, id);
        if (outcome == nullptr) {
            Engine::PlatformLog::Assert("No sector reward outcome \"" + id + "\"");
            return OutcomeResult(OutcomeContext::FightVictory);
        }
        // Returned as rolled, without the sector adaptation that rewards in other systems go
        // through.
        return outcome->ComputeResult(_randomizer, OutcomeContext::FightVictory);
    }
    return GetAdaptedOutcomeForCurrentSector(RollFromFilterId(GetFightOutcomeId(sectorNumber), _randomizer));
}

OutcomeResult RunState::GetSurrenderOutcomeResult(Tools::SeededRandomizer& _randomizer,
                                                  std::string_view /*_source*/) {
    return GetAdaptedOutcomeForCurrentSector(
        RollFromFilterId(GetSurrenderOutcomeId(sectorNumber), _randomizer));
}

OutcomeResult RunState::GetAdaptedOutcomeForCurrentSector(const OutcomeResult& _result) const {
    const Configuration* configuration = GameConfig::Configuration();
    // A missing configuration gives a factor of 0 instead of stopping the reward.
    const float factor = configuration != nullptr
                             ? configuration->FightConfiguration().AdditionalRewardFactorBySector()
                             : 0.0f;
    return FightResults::AdaptOutcomeForSector(_result, sectorNumber, factor);
}

// Each call replaces the earlier snapshot. It is a full save document, so playerState must be set
// here too.
void RunState::SavePreFightState() {
    preFightState = std::make_shared<Serialization::SerializableRunState>(ToSerializableData());
}

// The snapshot is kept after the comparison, so asking again measures from the same starting
// point. Without one, the answer is an empty result in the Unknown context.
Outcomes::OutcomeResult RunState::GetPostFightResults() {
    if (preFightState == nullptr) {
        Engine::PlatformLog::Assert("The fight's cost is asked without a snapshot taken when it was set up");
        return Outcomes::OutcomeResult(Outcomes::OutcomeContext::Unknown);
    }
    const Serialization::SerializableRunState post = ToSerializableData();
    return FightResults::CompareRunDocuments(*preFightState, post);
}

}  // namespace Velmora
