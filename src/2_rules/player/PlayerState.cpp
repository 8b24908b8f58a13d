/*
 * Keeps what the player has during a run (fuel, scrap, commandos, battleship, place on the sector
 * map, officers picked for dialogs) and converts it to and from the run's save record. Resource
 * changes go through one clamping helper that also keeps the totals and raises the events.
 * Payments and waiting for fuel are handed to the current run as outcomes instead of touching the
 * amounts here. Sun refuelling is steered by two running counters that one method updates after a
 * roll and another consults to force a result. Loading builds the battleship first and then fills
 * it in a fixed order, and saving walks the same parts back into the record.
 */
#include "2_rules/player/PlayerState.h"

#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/playerstatus/IPlayerBattleship.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/playerstatus/IDeployableOfficer.h"
#include "2_rules/playerstatus/IDeployableSquadron.h"
#include "2_rules/playerstatus/IDeployableWeapon.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/save/SerializableRunState.h"

#include <algorithm>
#include <string>

namespace Velmora::PlayerStatus {

namespace {

// The kind's name in reports ("Unknown" for a value outside the enumeration).
std::string TypeName(Outcomes::OutcomeItemType _type) {
    return std::string(Outcomes::OutcomeItemTypeExtensions::Name(_type));
}

// Null while no configuration is available; the refuel methods check for that and do nothing or
// return zero.
const UpgradeConfiguration* Upgrades() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? nullptr : &configuration->UpgradeConfiguration();
}

}  // namespace

// The starting amounts come from the configuration; 20 fuel and 10 commandos stand in when there
// is none.
PlayerState::PlayerState() {
    const Configuration* configuration = GameConfig::Configuration();
    fuel = configuration == nullptr ? 20 : configuration->FuelStart();
    commandos = configuration == nullptr ? 10 : configuration->CommandosStart();
}

PlayerState::~PlayerState() = default;

void PlayerState::CreateInitialPlayerBattleship(const Fight::BattleshipDefinition& _definition,
                                                Tools::SeededRandomizer& _randomizer) {
    IPlayerRun* run = IPlayerRun::Get();
    if (run == nullptr) {
        Engine::PlatformLog::Assert("No run to build the player's battleship");
        return;
    }
    battleship = run->CreateInitialPlayerBattleship(_definition, _randomizer);
    // Has to follow the assignment above, because the allowance is looked up by the new
    // battleship's refuel level.
    ResetAllowedConsecutiveMinRoll();
}

// Without a run the battleship stays unset, which CreateFromData() notices through a null
// Battleship() and turns into a failed load.
void PlayerState::CreateSavedPlayerBattleship(const Fight::BattleshipDefinition& _definition,
                                              int _loadedDifficulty) {
    IPlayerRun* run = IPlayerRun::Get();
    if (run == nullptr) {
        Engine::PlatformLog::Assert("No run to build the player's battleship");
        return;
    }
    battleship = run->CreateSavedPlayerBattleship(_definition, _loadedDifficulty);
}

// Null until a battleship has been created, so callers have to check.
std::shared_ptr<BattleshipState> PlayerState::Battleship() const {
    return battleship == nullptr ? nullptr : battleship->State();
}

// Shared by fuel, scrap and commandos. The totals take the requested change, the amount and the
// event take the clamped one. With 3 left and a change of -5, the lost total moves by -5, the
// amount drops to 0 and the event carries -3 and 0. Losses add up as a negative number.
void PlayerState::ChangeResource(int& _amount, int& _won, int& _lost, int _delta,
                                 const char* _negativeMessage, Engine::Event<int, int>& _event) {
    if (_delta >= 1)
        _won += _delta;
    else
        _lost += _delta;
    if (_amount + _delta < 0) _delta = -_amount;
    _amount += _delta;
    if (_amount < 0) {
        Engine::PlatformLog::Assert(_negativeMessage);
        _amount = 0;
    }
    // A change clamped to nothing, such as -2 on an amount of 0, raises no event.
    if (_delta != 0) _event.Raise(_delta, _amount);
}

void PlayerState::ChangeFuel(int _delta) {
    ChangeResource(fuel, totalFuelWon, totalFuelLost, _delta, "Fuel should never be negative", OnFuelChanged);
}

void PlayerState::ChangeScrap(int _delta) {
    ChangeResource(scrap, totalScrapWon, totalScrapLost, _delta, "Scrap should never be negative",
                   OnScrapChanged);
}

void PlayerState::ChangeCommandos(int _delta) {
    ChangeResource(commandos, totalCommandosWon, totalCommandosLost, _delta,
                   "Commandos should never be negative", OnCommandosChanged);
}

// Sets loaded amounts directly: no event is raised and the won and lost totals do not move.
// Negative values from the record become 0.
void PlayerState::RestoreResources(int _fuel, int _scrap, int _commandos) {
    fuel = std::max(0, _fuel);
    scrap = std::max(0, _scrap);
    commandos = std::max(0, _commandos);
}

// A price equal to the scrap in hand is accepted. The scrap is not reduced here: the run receives
// an outcome of minus the price, so a price of 30 becomes a scrap item of -30.
bool PlayerState::TryPayScrap(int _price, Outcomes::OutcomeContext _spendingContext) {
    if (scrap < _price) return false;
    IPlayerRun* run = IPlayerRun::Get();
    if (run == nullptr) {
        // Without a run no outcome can carry the payment: it is refused rather than lost.
        Engine::PlatformLog::Assert("TryPayScrap needs a run in progress");
        return false;
    }
    run->CreateSimpleOutcomeAndApply(_spendingContext, Outcomes::OutcomeItemType::Scrap, -_price);
    // Only spending in the upgrade context plays the purchase sound.
    if (_spendingContext == Outcomes::OutcomeContext::Upgrade)
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Buy_Item);
    return true;
}

int PlayerState::GetAmount(Outcomes::OutcomeItemType _type) const {
    switch (_type) {
        case Outcomes::OutcomeItemType::Fuel:
            return fuel;
        case Outcomes::OutcomeItemType::Scrap:
            return scrap;
        case Outcomes::OutcomeItemType::Commando:
            return commandos;
        // For the hull the amount is the number of unbroken parts, and 0 without a battleship.
        case Outcomes::OutcomeItemType::HullChange:
            return battleship == nullptr ? 0 : battleship->UnbrokenHullPartCount();
        default:
            Engine::PlatformLog::Assert("Unimplemented GetAmount for type " + TypeName(_type));
            return 0;
    }
}

// Tells whether the player could accept a result, without applying any of it. The two quantities
// ask for that many unwrecked squadrons and uninjured officers; a quantity below 1 asks for
// nothing. The item loop goes on after a refusal, so unsupported item types further down are still
// reported.
bool PlayerState::CanWillinglyApplyOutcome(const Outcomes::OutcomeResult& _result, int _wreckedConditionQty,
                                           int _hurtConditionQty) const {
    bool answer = true;
    if (_wreckedConditionQty >= 1)
        answer = battleship != nullptr && battleship->UnwreckedSquadronCount() >= _wreckedConditionQty;
    if (_hurtConditionQty >= 1 && answer)
        answer = battleship != nullptr && battleship->UninjuredOfficerCount() >= _hurtConditionQty;
    using T = Outcomes::OutcomeItemType;
    for (const Outcomes::OutcomeItem& item : _result.OutcomeItems()) {
        const T type = static_cast<T>(item.type);
        switch (type) {
            case T::Fuel:
            case T::Scrap:
            case T::Commando:
                // Spending down to exactly 0 is allowed: with 4 fuel, an item of -4 passes and one
                // of -5 does not.
                if (answer) answer = GetAmount(type) + item.amount >= 0;
                break;
            case T::HullChange:
                // Stricter than the resources, since at least one hull part has to remain: with 3
                // unbroken parts, -2 passes and -3 does not.
                if (answer) answer = GetAmount(type) + item.amount > 0;
                break;
            // These kinds never refuse the result by themselves; squadron and officer needs are
            // covered by the two quantities checked before the loop.
            case T::Fight:
            case T::WreckSquadron:
            case T::HurtOfficer:
                break;
            case T::Event:
            case T::BattleshipWeapon:
            case T::Officer:
            case T::Squadron:
            case T::KillOfficer:
                Engine::PlatformLog::Assert(TypeName(type) + ": Not implemented yet");
                answer = false;
                break;
            default:
                Engine::PlatformLog::Assert("Unknown outcome type :" + TypeName(type));
                answer = false;
                break;
        }
    }
    return answer;
}

// The answer arrives through the callback, either at once or after the player closes the panel, so
// callers must not assume it has run when this returns.
void PlayerState::CheckFuelBeforeConsumption(std::function<void(bool)> _callback, int _fuelAmount,
                                             bool _lastFuelTriggerConfirm) {
    IPlayerRun* run = IPlayerRun::Get();
    // The warning appears when less than 1 fuel would remain: with 3 fuel, using 3 asks first and
    // using 2 does not. With the flag off, or without a run to show the panel, the move is
    // confirmed straight away.
    if (fuel - _fuelAmount < 1 && _lastFuelTriggerConfirm && run != nullptr) {
        run->ShowConfirmPanel("velx.ui.warning", "velx.exploration.fuel.lastWarning",
                              "global.labels.continue", "global.buttons.cancel.label",
                              [callback = std::move(_callback)](bool _answer) {
                                  if (callback) callback(_answer);
                              });
        // The callback has been moved into the panel's handler by now, so falling through to the
        // direct call below would be wrong.
        return;
    }
    if (_callback) _callback(true);
}

// Asks the run for an outcome of 1 fuel. The event is raised at the end whether or not there is a
// run.
void PlayerState::TriggerWaitForFuel() {
    if (IPlayerRun* run = IPlayerRun::Get())
        run->CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext::WaitAndRefuel,
                                         Outcomes::OutcomeItemType::Fuel, 1);
    else
        Engine::PlatformLog::Assert("TriggerWaitForFuel needs a run in progress");
    OnWaitForFuel.Raise();
}

// Rolls only; the counters behind forced refuels are left alone, and UpdateFromSunRefuelRolls() is
// the call that records a roll. The out value is zeroed first, so the early return leaves both
// results at 0.
int PlayerState::GenerateFuel(Tools::SeededRandomizer& _randomizer, int& _fuelGeneratedByUpgrade) const {
    _fuelGeneratedByUpgrade = 0;
    const UpgradeConfiguration* upgrades = Upgrades();
    if (upgrades == nullptr || battleship == nullptr) return 0;
    return upgrades->RollRefuelValues(battleship->RefuelLevel(), _randomizer, _fuelGeneratedByUpgrade,
                                      battleship->HasUpgradedFuel());
}

// Replaces a random sun refuel with a fixed one when luck has strayed too far, and returns false
// when a normal roll should be made. The run of minimum rolls is tested first, then too much luck,
// then too little. Both out values are 0 whenever the answer is false.
bool PlayerState::ShouldForceSunRefuel(int& _baseFuel, int& _additionalFuel) {
    _baseFuel = 0;
    _additionalFuel = 0;
    const UpgradeConfiguration* upgrades = Upgrades();
    if (battleship == nullptr || upgrades == nullptr) return false;
    const int minRefuel = battleship->MinPossibleRefuel();
    const int maxAdditional = battleship->MaxPossibleAdditionalRefuel();
    // The allowance of minimum rolls is used up, so the result is made one better than the
    // minimum. With a minimum of 2 it gives 2 plus 1 additional, or a base of 3 when the
    // battleship can get no additional fuel. Resetting the allowance keeps the next call from
    // forcing this again.
    if (sunRefuelAllowedMinRoll < 1) {
        _baseFuel = minRefuel;
        _additionalFuel = std::min(1, maxAdditional);
        if (_additionalFuel == 0) _baseFuel += 1;
        ResetAllowedConsecutiveMinRoll();
        return true;
    }
    // The player is ahead of the average by more than the configured distance, so the bare minimum
    // is given.
    if (sunRefuelAverageDist > static_cast<float>(upgrades->SunRefuelMaxAverageDist())) {
        _baseFuel = minRefuel;
        _additionalFuel = 0;
        return true;
    }
    // The player is behind the average, so the best additional fuel is given on top of the minimum
    // base. With no additional fuel possible, the base rises to its maximum instead, or the help
    // would amount to a minimum roll.
    if (sunRefuelAverageDist < static_cast<float>(upgrades->SunRefuelMinAverageDist())) {
        _baseFuel = minRefuel;
        _additionalFuel = maxAdditional;
        if (_additionalFuel == 0) _baseFuel = battleship->MaxPossibleBaseRefuel();
        return true;
    }
    return false;
}

// Records a refuel for ShouldForceSunRefuel(). A minimum result uses up one of the allowed minimum
// rolls and any other result restores the allowance: starting from 2, two minimum rolls in a row
// bring it to 0 and the next check forces a better one.
void PlayerState::UpdateFromSunRefuelRolls(int _fuelGenerated) {
    const UpgradeConfiguration* upgrades = Upgrades();
    if (battleship == nullptr || upgrades == nullptr) return;
    if (_fuelGenerated == battleship->MinPossibleRefuel())
        --sunRefuelAllowedMinRoll;
    else
        ResetAllowedConsecutiveMinRoll();
    // A running sum of the differences from the expected refuel, not a mean. With an average of
    // 2.5, results of 4 and then 2 add 1.5 and -0.5 and leave it 1 higher.
    sunRefuelAverageDist +=
        static_cast<float>(_fuelGenerated) - upgrades->ComputeAverageRefuel(battleship->RefuelLevel());
}

// The allowance depends on the refuel level, taken as 0 while there is no battleship. Without a
// configuration the old value stays.
void PlayerState::ResetAllowedConsecutiveMinRoll() {
    const UpgradeConfiguration* upgrades = Upgrades();
    if (upgrades == nullptr) return;
    sunRefuelAllowedMinRoll =
        upgrades->GetMaxConsecutiveMin(battleship == nullptr ? 0 : battleship->RefuelLevel());
}

// Setting the same descriptor again raises nothing. The field is stored before the event, so
// listeners that ask the player see the new fight; they receive null when the descriptor is
// cleared.
void PlayerState::SetCurrentFightDescriptor(std::shared_ptr<FightDescriptor> _descriptor) {
    if (_descriptor == currentFightDescriptor) return;
    currentFightDescriptor = std::move(_descriptor);
    OnFightChanged.Raise(currentFightDescriptor.get());
}

// Counts officers, so one officer adds at most 1 for the skill.
int PlayerState::GetOfficerSkillsCount(Expedition::OfficerSkill _skill) const {
    if (battleship == nullptr) return 0;
    int count = 0;
    for (const auto& officer : battleship->Officers())
        if (officer != nullptr && officer->HasSkill(_skill, true)) ++count;
    return count;
}

// Takes the first match in the battleship's officer order and passes over officers already picked
// with SelectHeroForDialog(), so repeated picks bring different officers. Null once no unpicked
// officer has the skill.
std::shared_ptr<OfficerState> PlayerState::GetOfficerWithSkill(Expedition::OfficerSkill _skill) const {
    if (battleship == nullptr) return nullptr;
    for (const auto& officer : battleship->Officers()) {
        if (officer == nullptr || !officer->HasSkill(_skill, true)) continue;
        if (std::find(selectedHeroes.begin(), selectedHeroes.end(), officer) != selectedHeroes.end())
            continue;
        return officer;
    }
    return nullptr;
}

// Picks pile up: the newest is what SelectedHero() returns, and the earlier ones still keep their
// officers out of GetOfficerWithSkill().
void PlayerState::SelectHeroForDialog(std::shared_ptr<OfficerState> _officer) {
    selectedHeroes.push_back(std::move(_officer));
}

std::shared_ptr<OfficerState> PlayerState::SelectedHero() const {
    return selectedHeroes.empty() ? nullptr : selectedHeroes.back();
}

namespace {

// A weak view of a place of the sector map. The map owns its systems and points through shared
// pointers; anything else (a detached test object) cannot be stood on and is reported.
template <class Place>
std::weak_ptr<Place> Observe(Place* _place) {
    // Null means no place and is not reported.
    if (_place == nullptr) return {};
    // weak_from_this() gives an empty pointer for an object that no shared pointer owns, which is
    // how a detached place is recognised.
    std::weak_ptr<Place> observed = _place->weak_from_this();
    if (observed.expired())
        Engine::PlatformLog::Assert(
            "The player can only stand on a system or point of interest of a sector map");
    return observed;
}

}  // namespace

// The lock lasts only for this statement, so the returned pointer is good only while the map keeps
// the system alive and should not be stored. Once the map is gone the result is null, which is
// reported except in confined mode.
Navigation::NavigationSystem* PlayerState::CurrentSystem() const {
    Navigation::NavigationSystem* system = currentSystem.lock().get();
    if (system == nullptr && !GameConfig::GameInConfinedMode()) {
        Engine::PlatformLog::Assert(
            "There should never be a case where there are no current system defined.");
    }
    return system;
}

Navigation::POI* PlayerState::CurrentPOI() const {
    Navigation::POI* poi = currentPOI.lock().get();
    if (poi == nullptr && !GameConfig::GameInConfinedMode()) {
        Engine::PlatformLog::Assert("There should never be a case where there are no current POI defined.");
    }
    return poi;
}

// For loading: the place is set without marking it visited, counting it, raising events or
// scheduling a save, all of which belong to a real move.
void PlayerState::RestorePosition(Navigation::NavigationSystem* _system, Navigation::POI* _poi) {
    currentSystem = Observe(_system);
    currentPOI = Observe(_poi);
}

// Moving to the system already occupied does nothing. A real move drops the current point of
// interest, which has to be chosen again with ChangeCurrentPOI(), and the visit is marked before
// the save is scheduled. Listeners are told last and get null when the system is cleared.
void PlayerState::ChangeCurrentSystem(Navigation::NavigationSystem* _system) {
    if (_system == currentSystem.lock().get()) return;
    currentSystem = Observe(_system);
    currentPOI.reset();
    if (_system != nullptr) _system->SetVisited();
    if (IPlayerRun* run = IPlayerRun::Get()) run->ScheduleSave();
    OnCurrentSystemChanged.Raise(_system);
}

void PlayerState::ChangeCurrentPOI(Navigation::POI* _poi) {
    if (_poi == currentPOI.lock().get()) return;
    currentPOI = Observe(_poi);
    // Clearing the point ends here, with no event and no save.
    if (_poi == nullptr) return;
    IPlayerRun* run = IPlayerRun::Get();
    const bool inPremises = run != nullptr && run->IsInStoryPremises();
    // Has to be tested before the visited flag is set below, or no point would ever count as new.
    // A first visit inside story premises is left out of both totals but is still marked visited.
    if (!_poi->visited && !inPremises) {
        ++totalRunDifferentPoiVisited;
        ++totalSectorDifferentPoiVisited;
    }
    _poi->visited = true;
    _poi->GenerateShopContentOnPOIIfNeeded();
    if (run != nullptr) run->PrepareStoryDialog();
    _poi->RefreshEvent(false);
    // Raised after the shop content, story dialog and event have been handled, so listeners find
    // the point ready.
    TriggerPoiChangeEvent();
    if (run != nullptr) run->ScheduleSave();
}

// Can also be called alone to announce the current point again; nothing is raised when there is
// none.
void PlayerState::TriggerPoiChangeEvent() {
    if (Navigation::POI* poi = currentPOI.lock().get()) OnCurrentPoiChanged.Raise(poi);
}

// Clears the sector's own count and leaves the run's total going. The place is dropped directly,
// so no change events are raised; the new sector then sets its own.
void PlayerState::ResetForNewSector() {
    dialogBookmark.reset();
    returnsFromFight = false;
    totalSectorDifferentPoiVisited = 0;
    currentSystem.reset();
    currentPOI.reset();
}

// --- Run document

namespace {

std::string Quoted(std::string_view _text) {
    return "\"" + std::string(_text) + "\"";
}

// Only reports; the restoring loops then skip the entry and go on with the next one.
void ReportMissingDefinition(std::string_view _key) {
    Engine::PlatformLog::Assert("Unable to find definition " + Quoted(_key) + " when loading save");
}

// The position, in `_docks`, of the dock whose current deployable is built on `_state`; -1 when
// none holds it.
template <class Deployable, class State, class Accessor>
int DockIndexOf(const std::vector<BattleshipState::DockPtr>& _docks, const State& _state, Accessor _stateOf) {
    for (std::size_t i = 0; i < _docks.size(); ++i) {
        // The cast gives null for an empty dock and for a deployable of another kind, and both are
        // passed over.
        const auto* deployable = dynamic_cast<const Deployable*>(_docks[i]->CurrentDeployable());
        // Compares addresses, not contents, so two units built from the same definition are told
        // apart.
        if (deployable != nullptr && &_stateOf(*deployable) == &_state) return static_cast<int>(i);
    }
    return -1;
}

// Recreates the saved squadrons one by one. An entry whose definition is not found is reported and
// left out, so the battleship may end up with fewer squadrons than the record lists.
void RestoreSquadrons(BattleshipState& _battleship, const Serialization::SerializableRunState& _record) {
    for (const Serialization::SerializableSquadronState& entry : _record.squadrons) {
        const std::string key = entry.squadronKey.value_or(std::string());
        const auto* definition =
            GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, key);
        if (definition == nullptr) {
            ReportMissingDefinition(key);
            continue;
        }
        if (definition->IsProcedural()) {
            // The generated clone carries the saved abilities; the shared template never changes.
            std::shared_ptr<Fight::SquadronDefinition> generated =
                definition->CreateRandomSquadronDefinition(entry.seed, false);
            generated->SetOverrideAbilityIndex(entry.ability1OverrideIndex, entry.ability2OverrideIndex);
            // The local shared pointer ends with this block while the raw definition pointer is
            // used after it, so the generated definition is handed to the battleship first.
            _battleship.KeepGeneratedDefinition(generated);
            definition = generated.get();
        }
        // An unreadable guid does not cost the player the squadron: it is reported and a new one
        // takes its place.
        std::optional<Engine::Guid> guid = Engine::Guid::Parse(entry.guid.value_or(std::string()));
        if (!guid) {
            Engine::PlatformLog::Assert("Unreadable unit guid " + Quoted(entry.guid.value_or(std::string())) +
                                        " of squadron " + Quoted(key) + " when loading save");
            guid = Engine::Guid::NewGuid();
        }
        _battleship.AddSquadronState(*definition, entry.isWrecked, entry.dockIndex, *guid);
    }
}

// Works like RestoreSquadrons(), but the dock needs its type as well as its index, because
// officers sit in the support docks of several rooms and index 0 exists in more than one of them.
void RestoreOfficers(BattleshipState& _battleship, const Serialization::SerializableRunState& _record) {
    for (const Core::SerializableOfficerState& entry : _record.officers) {
        const auto* definition =
            GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, entry.officerKey);
        if (definition == nullptr) {
            ReportMissingDefinition(entry.officerKey);
            continue;
        }
        if (definition->IsProcedural()) {
            std::shared_ptr<Fight::OfficerDefinition> generated =
                definition->CreateRandomOfficerDefinition(entry.seed, std::nullopt, nullptr);
            generated->SetOverrideAbilityIndex(entry.abilityOverrideIndex);
            _battleship.KeepGeneratedDefinition(generated);
            definition = generated.get();
        }
        _battleship.AddOfficerState(*definition, entry.isInjured, entry.dockIndex,
                                    static_cast<Fight::DockType>(entry.dockType));
    }
}

void RestoreAuxiliarySystems(BattleshipState& _battleship,
                             const Serialization::SerializableRunState& _record) {
    for (const SerializableAuxSysState& entry : _record.auxiliarySystems) {
        const auto* definition = GameConfig::GetDefinition<AuxiliarySystemDefinition>(
            DatabaseType::AuxiliarySystems, entry.auxSysKey);
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Unable to find auxiliary system definition " +
                                        Quoted(entry.auxSysKey) + " when loading save");
            continue;
        }
        // The system is created from its definition's type and only then given its saved
        // parameter; when nothing was added there is nothing to load.
        if (std::shared_ptr<AuxiliarySystem> added = _battleship.AddAuxiliarySystem(definition->Type()))
            added->Load(entry.paramInt1);
    }
}

}  // namespace

// Builds a player from a run record, or returns null with the reason in _error when that pointer
// is given. Only the battleship is essential: a missing definition or a battleship that cannot be
// built ends the load, while unknown squadrons, weapons without a key, officers and auxiliary
// systems are skipped.
std::unique_ptr<PlayerState> PlayerState::CreateFromData(const Serialization::SerializableRunState& _record,
                                                         std::string* _error) {
    auto player = std::make_unique<PlayerState>();
    player->RestoreResources(_record.fuelAmount, _record.scrapAmount, _record.commandoAmount);

    const std::string battleshipId = _record.battleshipId.value_or(std::string());
    const auto* definition =
        GameConfig::GetDefinition<Fight::BattleshipDefinition>(DatabaseType::Battleships, battleshipId);
    if (definition == nullptr) {
        const std::string message =
            "Unable to find battleship definition " + Quoted(battleshipId) + " when loading save";
        if (_record.Loader() != nullptr) _record.Loader()->LogError("battleshipId", message);
        Engine::PlatformLog::Assert(message);
        if (_error != nullptr) *_error = message;
        return nullptr;
    }
    player->CreateSavedPlayerBattleship(*definition, static_cast<int>(_record.difficulty));
    const std::shared_ptr<BattleshipState> battleship = player->Battleship();
    if (battleship == nullptr) {
        if (_error != nullptr) *_error = "No battleship was built for " + Quoted(battleshipId);
        return nullptr;
    }

    // The upgrades go in before the units are added and before the hull part count is read further
    // down; a record without an upgrade list loads as an empty one.
    if (UpgradeModel* upgrades = battleship->UpgradeModel())
        upgrades->LoadFromData(_record.upgrades.items.value_or(std::vector<SerializableUpgradeItemState>{}));
    battleship->hasUpgradedFuel = _record.hasUpgradedFuel;
    player->totalSectorDifferentPoiVisited = _record.totalSectorDifferentPoiVisited;

    // Squadrons, weapons and officers are all added between this call and EndBulkLoad(). The loops
    // skip bad entries with continue, and a return added in between would leave the bulk load
    // open.
    battleship->BeginBulkLoad();
    RestoreSquadrons(*battleship, _record);
    for (const Serialization::SerializableWeaponState& entry : _record.weapons) {
        if (!entry.weaponKey) {
            ReportMissingDefinition("");
            continue;
        }
        battleship->AddBattleshipWeaponState(*entry.weaponKey, entry.dockIndex);
    }
    RestoreOfficers(*battleship, _record);
    battleship->EndBulkLoad();

    // The hull is damaged by breaking parts one at a time. A record with 12 lost bars on a hull of
    // 10 breaks 10, and a negative count breaks none.
    if (BattleshipLife* life = battleship->BattleshipLife()) {
        // No more bars break than the hull has.
        const int broken = std::min(_record.hullBarLost, life->GetHullPartCount());
        for (int i = 0; i < broken; ++i) life->DestroyHullPart();
    }
    if (_record.inhibitedFightLeft >= 1) battleship->AddInhibitedFights(_record.inhibitedFightLeft);

    RestoreAuxiliarySystems(*battleship, _record);
    // Replaces the definition's mutator, deactivating it first, so its effects never apply twice.
    if (_record.mutator) battleship->SetMutator(_record.mutator->auxSysKey, _record.mutator->paramInt1);
    battleship->docksInitialized = _record.docksInitialized;
    return player;
}

// The counterpart of CreateFromData(): copies the player into the record and changes nothing in
// the player.
void PlayerState::FillSerialisableData(Serialization::SerializableRunState& _record) const {
    _record.fuelAmount = fuel;
    _record.scrapAmount = scrap;
    _record.commandoAmount = commandos;
    // The entries below are appended, so a record that is filled twice would list each unit double
    // without these clears.
    _record.squadrons.clear();
    _record.weapons.clear();
    _record.officers.clear();
    _record.totalSectorDifferentPoiVisited = totalSectorDifferentPoiVisited;

    const std::shared_ptr<BattleshipState> ship = Battleship();
    // Without a battleship the resources are still saved, and the upgrades are written as a list
    // that is present but empty.
    if (ship == nullptr) {
        _record.upgrades = SerializableUpgradeState{std::vector<SerializableUpgradeItemState>{}};
        return;
    }
    _record.battleshipId = ship->BattleShipId();

    for (const std::shared_ptr<SquadronState>& squadron : ship->Squadrons()) {
        Serialization::SerializableSquadronState& entry = _record.squadrons.emplace_back();
        entry.squadronKey = squadron->Id();
        entry.isWrecked = squadron->Wrecked();
        // Stays -1 for a squadron that sits in no dock.
        entry.dockIndex = DockIndexOf<Fight::IDeployableSquadron>(
            ship->SquadronDocks(), *squadron,
            [](const Fight::IDeployableSquadron& _d) -> const SquadronState& { return _d.SquadronState(); });
        const Fight::SquadronDefinition* definition = squadron->GetDefinition();
        // The seed lets loading generate the same procedural definition again; it is 0 when there
        // is no definition.
        entry.seed = definition != nullptr ? definition->GenericSeed() : 0;
        entry.guid = squadron->Guid().ToString();
        entry.ability1OverrideIndex = -1;
        entry.ability2OverrideIndex = -1;
        // Abilities are written only for generated definitions, where loading puts them back over
        // the regenerated ones. With a single ability the second index stays -1.
        if (definition != nullptr && definition->IsProcedural()) {
            const auto abilities = definition->Abilities();
            if (abilities.size() >= 1) entry.ability1OverrideIndex = static_cast<int>(abilities[0]);
            if (abilities.size() >= 2) entry.ability2OverrideIndex = static_cast<int>(abilities[1]);
        }
    }

    for (const std::shared_ptr<BattleshipWeaponState>& weapon : ship->Weapons()) {
        Serialization::SerializableWeaponState& entry = _record.weapons.emplace_back();
        entry.weaponKey = weapon->Id();
        entry.dockIndex = DockIndexOf<Fight::IDeployableWeapon>(
            ship->WeaponDocks(), *weapon,
            [](const Fight::IDeployableWeapon& _d) -> const BattleshipWeaponState& {
                return _d.WeaponState();
            });
    }

    struct SupportRoom {
        BattleshipRoom room;
        Fight::DockType dockType;
    };
    // Pairs each room searched below with the dock type that RestoreOfficers() hands back to the
    // battleship.
    constexpr SupportRoom supportRooms[] = {{BattleshipRoom::Hull, Fight::DockType::supportHull},
                                            {BattleshipRoom::Squadrons, Fight::DockType::supportSquadron},
                                            {BattleshipRoom::Weapons, Fight::DockType::supportWeapon}};
    for (const std::shared_ptr<OfficerState>& officer : ship->Officers()) {
        Core::SerializableOfficerState& entry = _record.officers.emplace_back();
        entry.officerKey = officer->Id();
        entry.isInjured = officer->Damaged();
        const Fight::OfficerDefinition* definition = officer->GetDefinition();
        entry.seed = definition != nullptr ? definition->GenericSeed() : 0;
        // An officer found in no support dock is saved with index -1, and the type beside it is
        // then just a filler.
        entry.dockIndex = -1;
        entry.dockType = static_cast<int>(Fight::DockType::supportWeapon);
        // The search ends at the first room holding the officer. One in the second squadron
        // support dock is saved as index 1 with type supportSquadron.
        for (const SupportRoom& support : supportRooms) {
            const std::vector<BattleshipState::DockPtr>* docks = ship->GetSupportDocksOfRoom(support.room);
            if (docks == nullptr) continue;
            const int index = DockIndexOf<Fight::IDeployableOfficer>(
                *docks, *officer,
                [](const Fight::IDeployableOfficer& _d) -> const OfficerState& { return _d.OfficerState(); });
            if (index < 0) continue;
            entry.dockIndex = index;
            entry.dockType = static_cast<int>(support.dockType);
            break;
        }
        entry.growingLevel = 0;
        entry.abilityOverrideIndex = definition != nullptr && definition->IsProcedural()
                                         ? static_cast<int>(definition->OfficerAbillity())
                                         : -1;
    }

    // Saved as the number of broken parts: 10 parts with 7 unbroken give 3, and loading breaks 3
    // again.
    if (const BattleshipLife* life = ship->BattleshipLife())
        _record.hullBarLost = life->GetHullPartCount() - life->GetNonBrokenHullPartCount();
    _record.inhibitedFightLeft = ship->InhibitedFightLeft();
    // A battleship without an upgrade model writes an empty list, so the record holds a list
    // either way.
    _record.upgrades = SerializableUpgradeState{ship->UpgradeModel() != nullptr
                                                    ? ship->UpgradeModel()->ToSerializableData()
                                                    : std::vector<SerializableUpgradeItemState>{}};
    _record.auxiliarySystems = ship->AuxiliarySystems().ToSerializableData();
    if (const std::shared_ptr<AuxiliarySystem>& mutator = ship->Mutator())
        _record.mutator = SerializableAuxSysState{mutator->Id(), mutator->ParamInt1()};
    _record.docksInitialized = ship->docksInitialized;
    _record.hasUpgradedFuel = ship->hasUpgradedFuel;
}

}  // namespace Velmora::PlayerStatus
