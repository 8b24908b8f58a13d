/*
 * Turns the live game state into key and value payloads for telemetry events. The Add functions
 * each write one group of fields into a payload they are handed and leave their group out when the
 * run, ship or player it reads from is absent. The event functions share one static payload: they
 * clear it, add the groups that event needs, then set the event's own keys, so it holds one event
 * at a time. InstallRunHooks connects run start, run game over and outcome results to their
 * builders through AnalyticsHooks.
 */
#include "4_game/diagnostics/AnalyticsHelper.h"

#include "3_services/platform/AnalyticsHooks.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/SquadronType.h"
#include "1_foundation/definitions/UpgradeTypeExtensions.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <sys/utsname.h>

#include <cmath>
#include <string>

namespace Velmora::Platform {

namespace {

constexpr std::string_view kLogContext = "Analytics";

// Joins the event's name and the suffix as they are, so the suffix brings its own underscore:
// run_game_over with "_type" gives "run_game_over_type".
std::string Key(AnalyticsEventType _type, std::string_view _suffix) {
    return std::string(ToString(_type)) + std::string(_suffix);
}

// Changes only the ASCII letters a to z, whatever the locale; digits, punctuation and the bytes of
// multi-byte characters pass through. "Normal" becomes "NORMAL".
std::string Upper(std::string_view _text) {
    std::string upper(_text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view PlayModeName(PlayMode _mode) {
    switch (_mode) {
        case PlayMode::Normal:
            return "Normal";
        case PlayMode::Demo:
            return "Demo";
        case PlayMode::Beta:
            return "Beta";
    }
    // A value outside the enum reads as normal play, where the other name functions below give an
    // empty name.
    return "Normal";
}

std::string_view SystemTypeName(Navigation::SystemType _type) {
    switch (_type) {
        case Navigation::SystemType::Normal:
            return "Normal";
        case Navigation::SystemType::Enter:
            return "Enter";
        case Navigation::SystemType::Exit:
            return "Exit";
    }
    // Reached only by a value outside the cases above. The switch has no default label, so a
    // compiler that checks enum switches can point out a newly added type.
    return {};
}

std::string_view CategoryName(Navigation::POICategory _category) {
    using Navigation::POICategory;
    switch (_category) {
        case POICategory::Sun:
            return "Sun";
        case POICategory::Planet:
            return "Planet";
        case POICategory::Station:
            return "Station";
        case POICategory::Beacon:
            return "Beacon";
    }
    return {};
}

// These strings go into the payload as values, so changing one changes the reported data even
// though the enum stays the same.
std::string_view ContextName(Outcomes::OutcomeContext _context) {
    using C = Outcomes::OutcomeContext;
    switch (_context) {
        case C::Unknown:
            return "Unknown";
        case C::ExpeditionSuccess:
            return "ExpeditionSuccess";
        case C::ExpeditionFailure:
            return "ExpeditionFailure";
        case C::EventOutcome:
            return "EventOutcome";
        case C::FightDefeat:
            return "FightDefeat";
        case C::FightVictory:
            return "FightVictory";
        case C::FightVictoryInHostilePOI:
            return "FightVictoryInHostilePOI";
        case C::PrepareToFight:
            return "PrepareToFight";
        case C::ExpeditionRetreatWithoutScrap:
            return "ExpeditionRetreatWithoutScrap";
        case C::ExpeditionRetreatWithoutInjured:
            return "ExpeditionRetreatWithoutInjured";
        case C::ShopBuy:
            return "ShopBuy";
        case C::Upgrade:
            return "Upgrade";
        case C::MoveBetweenPoi:
            return "MoveBetweenPoi";
        case C::MoveBetweenSystem:
            return "MoveBetweenSystem";
        case C::WaitAndRefuel:
            return "WaitAndRefuel";
        case C::SunRefuel:
            return "SunRefuel";
        case C::ShopSell:
            return "ShopSell";
        case C::ExpeditionSkillBuy:
            return "ExpeditionSkillBuy";
    }
    return {};
}

// The operating system's name, release and machine ("Linux 6.1.0 x86_64").
std::string OsDescription() {
    utsname name{};
    // uname returns nonzero on failure, and the fields are then not relied on; the plain system
    // name stands in for the full description.
    if (uname(&name) != 0) return "Linux";
    // The first field is made a std::string because the fields are char arrays, which + cannot
    // join to one another.
    return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

// Works before a configuration exists: the language is then UNKNOWN, and that value's key is the
// name returned.
std::string LanguageName() {
    const Configuration* configuration = GameConfig::Configuration();
    const Tools::SupportedLanguages language =
        configuration != nullptr ? configuration->CurrentLanguage() : Tools::SupportedLanguages::UNKNOWN;
    return std::string(Tools::SupportedLanguagesExtensions::GetKey(language));
}

PlayMode CurrentPlayMode() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal;
}

// Widens to the 64-bit type that the payload's whole numbers use. OutcomeResult reads its sums
// back as exactly this type, so a number stored as another type would not be found there.
std::int64_t Number(int _value) {
    return static_cast<std::int64_t>(_value);
}

// The player's position, none while it is not set (asking the player state for an unset one is
// a reported fault there, and a report is made at any moment).
const Navigation::NavigationSystem* CurrentSystemOf(const PlayerStatus::PlayerState& _player) {
    return _player.CurrentSystemIsInitialized() ? _player.CurrentSystem() : nullptr;
}
const Navigation::POI* CurrentPOIOf(const PlayerStatus::PlayerState& _player) {
    return _player.CurrentPOIInitialized() ? _player.CurrentPOI() : nullptr;
}

}  // namespace

// Built on the first call and kept until the program ends. The reference stays valid, but its
// contents last only until the next event function clears them, so copy the payload to keep it.
AnalyticsPayload& AnalyticsHelper::Data() {
    static AnalyticsPayload payload;
    return payload;
}

// --- Field groups

void AnalyticsHelper::AddMetaData(AnalyticsPayload& _data) {
    _data.Set("meta_playmode", Upper(PlayModeName(CurrentPlayMode())));
    _data.Set("meta_resolution_width", Number(Engine::Device::ScreenWidth()));
    _data.Set("meta_resolution_height", Number(Engine::Device::ScreenHeight()));
    _data.Set("meta_os", OsDescription());
    _data.Set("meta_game_lang", Upper(LanguageName()));
}

void AnalyticsHelper::AddGameProgressionData(AnalyticsPayload& _data) {
    const RunState* run = GameState::CurrentRunState();
    if (run == nullptr) return;
    _data.Set("progression_current_sector_number", Number(run->SectorNumber()));
    // Whole seconds, halves to even.
    const double elapsed = Engine::Time::UnscaledTime() - static_cast<double>(run->RunStartingTime());
    // Rounding comes before the cast because the cast alone drops the fraction: 12.7 seconds would
    // be 12 instead of 13. Under the default rounding mode 12.5 gives 12 and 13.5 gives 14.
    _data.Set("progression_elapsed_time_since_run_start", static_cast<std::int64_t>(std::nearbyint(elapsed)));
    const PlayerStatus::PlayerState& player = run->PlayerState();
    _data.Set("progression_run_poi_visited_count", Number(player.totalRunDifferentPoiVisited));
    _data.Set("progression_sector_poi_visited_count", Number(player.totalSectorDifferentPoiVisited));
}

// Counts the squadrons by type in one pass. HasBattleship is asked before the ship is fetched, and
// the local shared pointer keeps the ship alive while its lists are read.
void AnalyticsHelper::AddUnitsData(AnalyticsPayload& _data) {
    if (!GameState::HasBattleship()) return;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    if (battleship == nullptr) return;
    int fighters = 0, drones = 0, cruisers = 0, frigates = 0;
    for (const auto& squadron : battleship->Squadrons()) {
        // An empty entry in the squadron list counts towards no type.
        if (squadron == nullptr) continue;
        switch (squadron->Type()) {
            case Fight::SquadronType::fighter:
                ++fighters;
                break;
            case Fight::SquadronType::drone:
                ++drones;
                break;
            case Fight::SquadronType::cruiser:
                ++cruisers;
                break;
            case Fight::SquadronType::frigate:
                ++frigates;
                break;
            // Squadrons of any other type are left out, so the four counts can add up to less than
            // the number of squadrons.
            default:
                break;
        }
    }
    _data.Set("units_fighter_count", Number(fighters));
    _data.Set("units_drone_count", Number(drones));
    _data.Set("units_cruiser_count", Number(cruisers));
    _data.Set("units_frigate_count", Number(frigates));
    _data.Set("units_weapon_count", static_cast<std::int64_t>(battleship->Weapons().size()));
    _data.Set("units_officer_count", static_cast<std::int64_t>(battleship->Officers().size()));
}

void AnalyticsHelper::AddCurrentResourcesData(AnalyticsPayload& _data) {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) return;
    _data.Set("resources_scrap_count", Number(player->Scrap()));
    _data.Set("resources_commandos_count", Number(player->Commandos()));
    _data.Set("resources_fuel_count", Number(player->Fuel()));
}

// Won and lost totals are kept as separate fields and not netted, so the movement over the run
// stays visible even when the two are equal.
void AnalyticsHelper::AddTotalVariationResourcesData(AnalyticsPayload& _data) {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) return;
    _data.Set("resources_scrap_run_won_count", Number(player->totalScrapWon));
    _data.Set("resources_scrap_run_lost_count", Number(player->totalScrapLost));
    _data.Set("resources_fuel_run_won_count", Number(player->totalFuelWon));
    _data.Set("resources_fuel_run_lost_count", Number(player->totalFuelLost));
    _data.Set("resources_commandos_run_won_count", Number(player->totalCommandosWon));
    _data.Set("resources_commandos_run_lost_count", Number(player->totalCommandosLost));
}

// System and point are checked separately, so a player in a system but at no point still gets the
// system's type. Without a point, the fields after it are left out.
void AnalyticsHelper::AddCurrentPositionData(AnalyticsPayload& _data) {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr) return;
    if (const Navigation::NavigationSystem* system = CurrentSystemOf(*player))
        _data.Set("generic_current_system_type",
                  AnalyticsEnumValue{std::string(SystemTypeName(system->Type()))});
    const Navigation::POI* poi = CurrentPOIOf(*player);
    if (poi == nullptr) return;
    _data.Set("generic_current_poi_category", AnalyticsEnumValue{std::string(CategoryName(poi->Category()))});
    _data.Set("generic_current_poi_threat_level",
              AnalyticsEnumValue{std::string(ToString(poi->AlertLevel()))});
    // The key is set only when the point has an event; an event "x" that was done is stored as "x
    // (done)". The inner parentheses are needed because + binds tighter than the conditional
    // operator.
    if (poi->EventId()) _data.Set("Last Event Id", *poi->EventId() + (poi->EventWasDone() ? " (done)" : ""));
}

// The run and sector seeds are written whenever there is a run; the system and point seeds only
// once that part of the position is set.
void AnalyticsHelper::AddSeedData(AnalyticsPayload& _data) {
    const RunState* run = GameState::CurrentRunState();
    if (run == nullptr) return;
    _data.Set("generic_current_run_seed", Number(run->CurrentRunRandomizer().Seed()));
    _data.Set("generic_current_sector_seed", Number(run->CurrentSectorRandomizer().Seed()));
    const PlayerStatus::PlayerState& player = run->PlayerState();
    if (const Navigation::NavigationSystem* system = CurrentSystemOf(player))
        _data.Set("generic_current_system_seed", Number(system->Randomizer().Seed()));
    if (const Navigation::POI* poi = CurrentPOIOf(player))
        _data.Set("generic_current_poi_seed", Number(poi->Randomizer().Seed()));
}

void AnalyticsHelper::AddUpgradeData(AnalyticsPayload& _data) {
    if (!GameState::HasBattleship()) return;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    const PlayerStatus::UpgradeModel* upgrades = battleship != nullptr ? battleship->UpgradeModel() : nullptr;
    if (upgrades == nullptr) return;
    // Keys are built from the type names, so a type added to All gets its own field here without
    // further change.
    for (const PlayerStatus::UpgradeType type : PlayerStatus::UpgradeTypeExtensions::All) {
        _data.Set("upgrade_" + std::string(PlayerStatus::UpgradeTypeExtensions::Name(type)),
                  Number(upgrades->GetUpgradeCurrentLevel(type)));
    }
}

// --- Events

void AnalyticsHelper::GameLaunched() {
    Data().Clear();
    AddMetaData(Data());
}

// The new run must already be the current one when this is called; otherwise AddSeedData adds
// nothing and the payload stays empty.
void AnalyticsHelper::Runstart() {
    Data().Clear();
    AddSeedData(Data());
}

// Call it while the ended run is still current, since its progression is read from there. The
// type's text is copied, so the view need not outlive the call.
void AnalyticsHelper::RunGameOver(std::string_view _gameOverType) {
    Data().Clear();
    AddGameProgressionData(Data());
    AddCurrentResourcesData(Data());
    Data().Set(Key(AnalyticsEventType::run_game_over, "_type"),
               AnalyticsEnumValue{std::string(_gameOverType)});
}

// Records one outcome as the player's current resources, its scrap equivalent, its context and one
// summed amount per item type. The resources are those at the moment of the call.
void AnalyticsHelper::OutcomeResult(const Outcomes::OutcomeResult& _result) {
    using Outcomes::OutcomeItemType;
    AnalyticsPayload& data = Data();
    data.Clear();
    AddCurrentResourcesData(data);
    data.Set(Key(AnalyticsEventType::outcome_result, "_equivalent_scrap_earned"),
             Number(_result.EquivalentScrapValue()));
    data.Set(Key(AnalyticsEventType::outcome_result, "_context"),
             AnalyticsEnumValue{std::string(ContextName(_result.OutcomeResultContext()))});
    // Tells an outcome with at least one reportable item from one with none; the amounts can't
    // show this, as they may add up to zero.
    bool counted = false;
    for (const Outcomes::OutcomeItem& item : _result.OutcomeItems()) {
        // Fight and event items get no delta field and don't make the outcome count as reportable.
        if (item.type == OutcomeItemType::Fight || item.type == OutcomeItemType::Event) continue;
        counted = true;
        const std::string key = Key(AnalyticsEventType::outcome_result, "_delta_") +
                                std::string(Outcomes::OutcomeItemTypeExtensions::Name(item.type));
        // Several items may share a type, so the amount already stored is added to. Amounts 5 and
        // -2 of one type store 0 + 5 = 5, then 5 - 2 = 3. This relies on the clear above, or sums
        // would carry over from the previous outcome.
        const AnalyticsValue* present = data.Find(key);
        const std::int64_t before = present != nullptr && std::holds_alternative<std::int64_t>(*present)
                                        ? std::get<std::int64_t>(*present)
                                        : 0;
        data.Set(key, before + item.amount);
    }
    // With no items, or only fight and event ones, the resources and context set above are dropped
    // too, and the payload ends empty.
    if (!counted) data.Clear();
}

// A null event is logged and the function returns before the clear, so the shared payload keeps
// what it held.
void AnalyticsHelper::EventShown(const Events::EventDefinition* _event) {
    if (_event == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Assert, "AnalyticsHelper.EventShown with null event",
                                   kLogContext);
        return;
    }
    AnalyticsPayload& data = Data();
    data.Clear();
    AddGameProgressionData(data);
    data.Set(Key(AnalyticsEventType::event_shown, "_eventId"), _event->Id());
    // Each tag is looked up on its own and its flag is set whether or not the tag is there, so an
    // event can have several true flags or none.
    data.Set(Key(AnalyticsEventType::event_shown, "_isRisky"), _event->HasTag("risky"));
    data.Set(Key(AnalyticsEventType::event_shown, "_isConditional"), _event->HasTag("condition"));
    data.Set(Key(AnalyticsEventType::event_shown, "_isForcedFight"), _event->HasTag("forced-fight"));
    data.Set(Key(AnalyticsEventType::event_shown, "_isNothing"), _event->HasTag("nothing"));
    data.Set(Key(AnalyticsEventType::event_shown, "_isSpecial"), _event->HasTag("special"));
}

// Reports the ship's units alone; without a battleship the payload is left empty.
void AnalyticsHelper::LeaveResourcesSummary() {
    Data().Clear();
    AddUnitsData(Data());
}

// Adds to the payload it is given without clearing it, so fields already there under other keys
// remain. The groups use distinct keys and can run in any order. Upgrade levels are not among
// them; AddUpgradeData adds those.
void AnalyticsHelper::AddFullPlayerData(AnalyticsPayload& _data) {
    AddMetaData(_data);
    AddGameProgressionData(_data);
    AddUnitsData(_data);
    AddCurrentResourcesData(_data);
    AddTotalVariationResourcesData(_data);
    AddCurrentPositionData(_data);
    AddSeedData(_data);
}

void AnalyticsHelper::Send(AnalyticsEventType /*_eventType*/, const AnalyticsPayload& /*_data*/) {}

// From this call on, the three run hooks lead to the builders above. The other event functions are
// not part of the sink and have to be called directly.
void AnalyticsHelper::InstallRunHooks() {
    AnalyticsHooks::Sink sink;
    // The lambdas capture nothing, so the sink can outlive this function without holding a
    // dangling reference.
    sink.runStart = [] { Runstart(); };
    sink.runGameOver = [](std::string_view _type) { RunGameOver(_type); };
    sink.outcomeResult = [](const Outcomes::OutcomeResult& _result) { OutcomeResult(_result); };
    AnalyticsHooks::Install(std::move(sink));
}

}  // namespace Velmora::Platform
