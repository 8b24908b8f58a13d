/*
 * Fixes the exact texts that event tags are compared with, and holds the event definitions
 * together with a program-wide import flag. EventDefinition reads a scenery tag by its id,
 * compares the value with the constants here, then puts "foreground-", "middleground-" or
 * "background-" in front of it to find a prefab or an ambiance. Changing a text therefore changes
 * both which tags match and which definitions are looked up. The constants view string literals,
 * so they stay valid for the whole run. The import flag belongs to no database object: the calls
 * that set and clear it act on every user at once.
 */
#pragma once

#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/definitions/SimulationEventStub.h"

#include <array>
#include <string_view>
#include <vector>

namespace Velmora::Events {

// The events met at points of interest, and the vocabulary of their tags. Tags are written as an
// id alone or as id=value; the TAG_VALUE_ constants are values of the id of their group, the other
// constants whole tags (a text that converts to a Tools::Tag where one is expected).
class EventDatabase : public GenericDatabase<EventDefinition> {
public:
    std::string_view ClassName() const override { return "EventDatabase"; }

    // --- Background -----------------------------------------------------------------------------
    static constexpr std::string_view TAG_BACKGROUND = "background";
    // Repeats the id and TAG_VALUE_BACKGROUND_SUN_ANY in one text. The two spellings are separate
    // literals, so a change to one has to be made in the other as well.
    static constexpr std::string_view TAG_BACKGROUND_SUN_ANY = "background=sun-any";
    // The whole-tag form, which ForceNothingAtBackground passes to HasTag. The value form below is
    // for code that has already read the value of the "background" tag.
    static constexpr std::string_view TAG_BACKGROUND_NOTHING = "background=nothing";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_NOTHING = "nothing";
    // Serves as a filter rather than as the id of one sun: the sun lookup turns it into
    // "background-sun-any" and lets the randomizer take part in the choice.
    static constexpr std::string_view TAG_VALUE_BACKGROUND_SUN_ANY = "sun-any";
    // The planet values reach the system ambiance as filter ids in the same way: "planet-ice"
    // becomes "background-planet-ice". The ambiance's planets must answer to that filter,
    // otherwise the event gets no planet and the lookup reports it.
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_ANY = "planet-any";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_HABITABLE = "planet-habitable";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_HABITABLE_WITHOUT_CITY =
        "planet-habitable-without-city";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_WITH_CITY = "planet-with-city";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_MEGACITY = "planet-megacity";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_ICE = "planet-ice";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_SAND = "planet-sand";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_VOLCANO = "planet-volcano";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_WATER = "planet-water";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_FOREST = "planet-forest";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_GASEOUS = "planet-gaseous";
    static constexpr std::string_view TAG_VALUE_BACKGROUND_PLANET_ROCK = "planet-rock";
    // Every TAG_VALUE_BACKGROUND_ constant, once each. The size is written by hand: an extra entry
    // without a larger size does not compile, while a size larger than the list leaves empty views
    // at the end.
    static constexpr std::array<std::string_view, 14> TAG_VALUES_BACKGROUND_ALL = {
        TAG_VALUE_BACKGROUND_NOTHING,
        TAG_VALUE_BACKGROUND_SUN_ANY,
        TAG_VALUE_BACKGROUND_PLANET_ANY,
        TAG_VALUE_BACKGROUND_PLANET_HABITABLE,
        TAG_VALUE_BACKGROUND_PLANET_HABITABLE_WITHOUT_CITY,
        TAG_VALUE_BACKGROUND_PLANET_WITH_CITY,
        TAG_VALUE_BACKGROUND_PLANET_MEGACITY,
        TAG_VALUE_BACKGROUND_PLANET_ICE,
        TAG_VALUE_BACKGROUND_PLANET_SAND,
        TAG_VALUE_BACKGROUND_PLANET_VOLCANO,
        TAG_VALUE_BACKGROUND_PLANET_WATER,
        TAG_VALUE_BACKGROUND_PLANET_FOREST,
        TAG_VALUE_BACKGROUND_PLANET_GASEOUS,
        TAG_VALUE_BACKGROUND_PLANET_ROCK};

    static constexpr std::array<std::string_view, 2> EVENT_FORCING_BLUE_SYSTEMS_AFTER_FOLDER = {
        "invisible-folder_event", "invisible-folder-b_event"};

    // --- Middle ground --------------------------------------------------------------------------
    static constexpr std::string_view TAG_MIDDLEGROUND = "middleground";
    static constexpr std::string_view TAG_MIDDLEGROUND_BEACON = "middleground=beacon";
    // Asked for as a whole by ForceNothingAtMiddleGround, while GetSpaceMiddleObjectPrefab
    // compares the bare value below.
    static constexpr std::string_view TAG_MIDDLEGROUND_NOTHING = "middleground=nothing";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_NOTHING = "nothing";
    // Gives no middle-ground prefab, just as "nothing" does, but it is a different tag from the
    // one ForceNothingAtMiddleGround asks for. The two values are therefore not interchangeable.
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_HIDDEN = "hidden";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_BEACON = "beacon";
    // The middle ground keeps its "-damaged" ending: this value becomes the filter
    // "middleground-beacon-damaged", apart from "middleground-beacon". Only battleships in the
    // foreground have the ending removed.
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_BEACON_DAMAGED = "beacon-damaged";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_UNKNOWN_OBJECT = "unknown-object";
    // The beginning shared by the six ad-beacon values that follow. It is meant for matching the
    // start of a value, so it has no entry in the list of all values.
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_PREFIX = "ad-beacon";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_HOUSEKB = "ad-beacon-housekb";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_HOUSEAS = "ad-beacon-houseas";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_CHURCH = "ad-beacon-church";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_EMPIRE = "ad-beacon-empire";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_SCRAPPER = "ad-beacon-scrapper";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_AD_BEACON_PIRATE = "ad-beacon-pirate";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_SATELLITE = "artificial-satellite";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_SATELLITE_DAMAGED =
        "artificial-satellite-damaged";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_POD_ESCAPE = "escape-pod";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_CONTAINERS_DAMAGED = "containers-damaged";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_STATION_ANY = "station-any";
    // The whole-tag twin of the value above. The station tags exist in both forms, and each pair
    // must keep the same text after the "=".
    static constexpr std::string_view TAG_MIDDLEGROUND_STATION_ANY = "middleground=station-any";
    static constexpr std::string_view TAG_MIDDLEGROUND_STATION_ANY_DAMAGED =
        "middleground=station-any-damaged";
    static constexpr std::string_view TAG_MIDDLEGROUND_STATION_IMPERIAL = "middleground=station-imperial";
    static constexpr std::string_view TAG_MIDDLEGROUND_STATION_IMPERIAL_DAMAGED =
        "middleground=station-imperial-damaged";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_STATION_ANY_DAMAGED = "station-any-damaged";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_STATION_IMPERIAL = "station-imperial";
    static constexpr std::string_view TAG_VALUE_MIDDLEGROUND_STATION_IMPERIAL_DAMAGED =
        "station-imperial-damaged";
    // Every middle-ground value but "unknown-object" and the bare ad-beacon prefix.
    static constexpr std::array<std::string_view, 18> TAG_VALUES_MIDDLEGROUND_ALL = {
        TAG_VALUE_MIDDLEGROUND_NOTHING,
        TAG_VALUE_MIDDLEGROUND_HIDDEN,
        TAG_VALUE_MIDDLEGROUND_BEACON,
        TAG_VALUE_MIDDLEGROUND_AD_BEACON_CHURCH,
        TAG_VALUE_MIDDLEGROUND_AD_BEACON_EMPIRE,
        TAG_VALUE_MIDDLEGROUND_AD_BEACON_PIRATE,
        TAG_VALUE_MIDDLEGROUND_AD_BEACON_HOUSEAS,
        TAG_VALUE_MIDDLEGROUND_AD_BEACON_HOUSEKB,
        TAG_VALUE_MIDDLEGROUND_AD_BEACON_SCRAPPER,
        TAG_VALUE_MIDDLEGROUND_SATELLITE,
        TAG_VALUE_MIDDLEGROUND_POD_ESCAPE,
        TAG_VALUE_MIDDLEGROUND_CONTAINERS_DAMAGED,
        TAG_VALUE_MIDDLEGROUND_STATION_ANY,
        TAG_VALUE_MIDDLEGROUND_STATION_ANY_DAMAGED,
        TAG_VALUE_MIDDLEGROUND_STATION_IMPERIAL,
        TAG_VALUE_MIDDLEGROUND_STATION_IMPERIAL_DAMAGED,
        TAG_VALUE_MIDDLEGROUND_SATELLITE_DAMAGED,
        TAG_VALUE_MIDDLEGROUND_BEACON_DAMAGED};

    // --- Fortress: the stronghold seen behind everything else while the event plays --------------
    static constexpr std::string_view TAG_FORTRESS = "fortress";

    // --- Foreground -----------------------------------------------------------------------------
    static constexpr std::string_view TAG_FOREGROUND = "foreground";
    // Despite its prefix, it is used as a piece of text: NeedDamagedBattleship looks for it
    // anywhere in the foreground value. "battleship-church" contains it and "civilianship-cargo"
    // does not, which keeps civilian ships out of the damaged battleship handling.
    static constexpr std::string_view TAG_BATTLESHIP = "battleship";
    // Includes the hyphen, so removing it from "battleship-pirate-damaged" leaves
    // "battleship-pirate" with no stray "-" that would spoil the prefab id.
    static constexpr std::string_view DAMAGED_SUFFIX = "-damaged";
    static constexpr std::string_view BOSS_SUFFIX = "-boss";
    static constexpr std::string_view TAG_FOREGROUND_NOTHING = "foreground=nothing";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_NOTHING = "nothing";
    // Leads to a null foreground prefab like "nothing", yet ForceNothingAtForeground asks for the
    // "nothing" tag, not this one.
    static constexpr std::string_view TAG_VALUE_FOREGROUND_HIDDEN = "hidden";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSEAS = "battleship-houseas";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSEAS_BOSS =
        "battleship-houseas-boss";
    // The constant is spelled HOUSKB but its text is "housekb", the same as in the ad-beacon
    // values. Tags and prefab ids depend on the text.
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSKB = "battleship-housekb";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSKB_BOSS = "battleship-housekb-boss";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_CHURCH = "battleship-church";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_CHURCH_BOSS = "battleship-church-boss";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_SCRAPPER = "battleship-scrapper";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_SCRAPPER_BOSS =
        "battleship-scrapper-boss";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_PIRATE = "battleship-pirate";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_EMPIRE = "battleship-empire";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_EMPIRE_BOSS = "battleship-empire-boss";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_ZAVOZAD = "battleship-pragmah";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_PHALANX = "battleship-phalanx";
    // A request for a draw, not the name of a ship: GetSpaceFrontObjectPrefab replaces it with an
    // entry of TAG_VALUES_FOREGROUND_BATTLESHIP_ANY before it builds the prefab id.
    static constexpr std::string_view TAG_VALUE_FOREGROUND_BATTLESHIP_ANY = "battleship-any";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN = "civilianship";
    // A complete value with its own prefab, "foreground-civilianship-damaged". The ending is kept
    // because the text does not contain "battleship".
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN_DAMAGED = "civilianship-damaged";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN_DESTROYED = "civilianship-destroyed";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN_CARGO = "civilianship-cargo";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN_CARGO_DAMAGED =
        "civilianship-cargo-damaged";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN_TANKER = "civilianship-tanker";
    static constexpr std::string_view TAG_VALUE_FOREGROUND_CIVILIAN_TANKER_DAMAGED =
        "civilianship-tanker-damaged";
    static constexpr std::array<std::string_view, 6> TAG_VALUES_FOREGROUND_BATTLESHIP_ANY = {
        TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSEAS, TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSKB,
        TAG_VALUE_FOREGROUND_BATTLESHIP_CHURCH,  TAG_VALUE_FOREGROUND_BATTLESHIP_SCRAPPER,
        TAG_VALUE_FOREGROUND_BATTLESHIP_PIRATE,  TAG_VALUE_FOREGROUND_BATTLESHIP_EMPIRE};
    // Every TAG_VALUE_FOREGROUND_ constant, once each. Damaged battleships are not listed:
    // "battleship-church-damaged" is absent, and only its cleaned form "battleship-church" is
    // found here. Damaged civilian ships are listed, since those are values in their own right.
    static constexpr std::array<std::string_view, 23> TAG_VALUES_FOREGROUND_ALL = {
        TAG_VALUE_FOREGROUND_NOTHING,
        TAG_VALUE_FOREGROUND_HIDDEN,
        TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSEAS,
        TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSEAS_BOSS,
        TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSKB,
        TAG_VALUE_FOREGROUND_BATTLESHIP_HOUSKB_BOSS,
        TAG_VALUE_FOREGROUND_BATTLESHIP_CHURCH,
        TAG_VALUE_FOREGROUND_BATTLESHIP_CHURCH_BOSS,
        TAG_VALUE_FOREGROUND_BATTLESHIP_SCRAPPER,
        TAG_VALUE_FOREGROUND_BATTLESHIP_SCRAPPER_BOSS,
        TAG_VALUE_FOREGROUND_BATTLESHIP_PIRATE,
        TAG_VALUE_FOREGROUND_BATTLESHIP_EMPIRE,
        TAG_VALUE_FOREGROUND_BATTLESHIP_EMPIRE_BOSS,
        TAG_VALUE_FOREGROUND_BATTLESHIP_ZAVOZAD,
        TAG_VALUE_FOREGROUND_BATTLESHIP_PHALANX,
        TAG_VALUE_FOREGROUND_BATTLESHIP_ANY,
        TAG_VALUE_FOREGROUND_CIVILIAN,
        TAG_VALUE_FOREGROUND_CIVILIAN_DAMAGED,
        TAG_VALUE_FOREGROUND_CIVILIAN_DESTROYED,
        TAG_VALUE_FOREGROUND_CIVILIAN_CARGO,
        TAG_VALUE_FOREGROUND_CIVILIAN_CARGO_DAMAGED,
        TAG_VALUE_FOREGROUND_CIVILIAN_TANKER,
        TAG_VALUE_FOREGROUND_CIVILIAN_TANKER_DAMAGED};

    // --- Marks and conditions -------------------------------------------------------------------
    static constexpr std::string_view TAG_RISKY = "risky";
    // The bare id shared by the invisibility, story and quest tags below. Reading a value by id
    // gives only the first tag of that id, so IsQuest and HasStoryTag ask for the whole tag
    // instead.
    static constexpr std::string_view TAG_SPECIAL = "special";
    // A tag standing alone, distinct from the "nothing" values of the three scenery ids.
    static constexpr std::string_view TAG_NOTHING = "nothing";
    static constexpr std::string_view TAG_SCENE = "scene";
    // This bare tag is what makes IsBossEvent true. A foreground ending in "-boss" only chooses a
    // ship and does not mark the event.
    static constexpr std::string_view TAG_BOSS = "boss";
    static constexpr std::string_view TAG_FORCED_FIGHT = "forced-fight";
    static constexpr std::string_view TAG_INVISIBILITY = "special=invisibility";
    static constexpr std::string_view TAG_POSITIVE = "outcome=positive";
    static constexpr std::string_view TAG_NEGATIVE = "outcome=negative";
    static constexpr std::string_view TAG_STORY = "special=story";
    static constexpr std::string_view TAG_LOCAL_RULER_POLICE = "local-ruler=police";
    static constexpr std::string_view TAG_FORCE_POI_NAME = "force-poi-name";
    // The id of the skill conditions below. Its values are not limited to skills: CanKillPlayer
    // also looks for tags such as "condition=resources-lose-hull-s".
    static constexpr std::string_view TAG_CONDITION = "condition";
    static constexpr std::string_view TAG_CONDITION_DEMOLITION = "condition=skill-demolition";
    static constexpr std::string_view TAG_CONDITION_FIGHT = "condition=skill-fight";
    static constexpr std::string_view TAG_CONDITION_HACK = "condition=skill-hack";
    static constexpr std::string_view TAG_CONDITION_ENGINEERING = "condition=skill-engineering";
    static constexpr std::string_view TAG_CONDITION_ERUDITION = "condition=skill-erudition";
    static constexpr std::string_view TAG_CONDITION_PERSUASION = "condition=skill-persuasion";
    static constexpr std::string_view TAG_CONDITION_SHARPSENSES = "condition=skill-sharpsenses";
    static constexpr std::string_view TAG_CONDITION_DISCRETION = "condition=skill-discretion";
    static constexpr std::string_view TAG_CONDITION_PILOTING = "condition=skill-piloting";
    static constexpr std::string_view TAG_WITH_QUEST = "with-quest";
    static constexpr std::string_view TAG_IS_QUEST = "special=quest";

    // The import tooling's counts of event kinds; no game operation reads them.
    std::vector<SimulationEventStub>& EventSimulationStubs() { return eventSimulationStubs; }

    // Whether the import tooling is reading event files.
    static bool IsInImportMode() { return ImportMode(); }
    // Call it before reading event files and CleanAfterImporting afterwards, also when the import
    // fails, or the mode stays on. The flag does not count calls: with nested imports, the first
    // clean-up ends the mode for the outer one too.
    static void InitBeforeImporting() { ImportMode() = true; }
    static void CleanAfterImporting() { ImportMode() = false; }

private:
    // Returns a reference to one function-local variable, so the setter calls above can assign
    // through it and the header needs no separate definition in a source file. It starts false:
    // the game is out of import mode until told otherwise.
    static bool& ImportMode() {
        static bool isInImportMode = false;
        return isInImportMode;
    }

    // Belongs to each database object, unlike the import flag. EventSimulationStubs hands it out
    // for writing, and adding entries can move the stored ones, so references to elements should
    // not be kept across an addition.
    std::vector<SimulationEventStub> eventSimulationStubs;
};

}  // namespace Velmora::Events
