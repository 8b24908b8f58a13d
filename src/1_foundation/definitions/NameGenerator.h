#pragma once

#include "1_foundation/definitions/NamePools.h"
#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/definitions/PersonGender.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Navigation {
class INamedSystem;
}

namespace Velmora::Tools {

class SeededRandomizer;

// Makes the procedural names of the game: generic officers' full names, commandos' first names,
// the names of speakers in dialogs (by faction, gender and an optional title, scrappers' names
// mangled letter by letter) and the names of suns, planets, stations and beacons.
//
// Names come from the word pools of "definitions/NamePools" (read once, at first use) and become
// display text through text keys. Every pick uses the caller's randomizer and takes the draws
// stated below, since saved runs replay them. Planets, systems, stations, their suffixes and
// prefixes and commando names are drawn from cycles: each entry comes once per cycle, in an order
// shuffled when the cycle starts. The cycles are process-wide and restart with
// ResetNamesGeneration at each run preparation.
class NameGenerator {
public:
    static constexpr std::string_view FIRST_NAME_TRANSLATION_PREFFIX = "velx.generated.firstname.";
    static constexpr std::string_view LAST_NAME_TRANSLATION_PREFFIX = "velx.generated.lastname.";
    static constexpr std::string_view NAME_TRANSLATION_MALE_SUFFIX = "male.";
    static constexpr std::string_view NAME_TRANSLATION_FEMALE_SUFFIX = "female.";
    static constexpr std::string_view SCRAPPER_FIRST_NAME_TRANSLATION_PREFFIX =
        "velx.generated.scrapper.firstname.";
    static constexpr std::string_view TITLE_TRANSLATION_PREFFIX = "speakertitle";
    static constexpr float SCRAPPER_VOWEL_DOUBLE_PERCENT = 0.25f;
    static constexpr float SCRAPPER_LAST_CHAR_DOUBLE_PERCENT = 0.25f;
    static constexpr std::string_view PLANET_NAME_TRANSLATION_PREFFIX = "velx.planet.name.";
    static constexpr std::string_view PLANET_SUFFIX_NAME_TRANSLATION_PREFFIX = "velx.planet.suffix.name.";
    static constexpr std::string_view STAR_NAME_TRANSLATION_PREFFIX = "velx.star.name.";
    static constexpr std::string_view STAR_NAME_PREFFIX_TRANSLATION_PREFFIX = "velx.star.preffix.name.";
    static constexpr std::string_view STAR_NAME_SUFFIX_TRANSLATION_PREFFIX = "velx.planet.suffix.name.";
    static constexpr std::string_view STATION_NAME_TRANSLATION_PREFFIX = "velx.station.name.";
    static constexpr std::string_view STATION_SUFFIX_NAME_TRANSLATION_PREFFIX = "velx.station.suffix.name.";
    static constexpr float SYSTEM_PREFIX_PERCENT = 0.3f;
    static constexpr float SYSTEM_SUFFIX_PERCENT = 0.15f;
    static constexpr float PLANET_SUFFIX_PERCENT = 0.9f;
    static constexpr float STATION_SUFFIX_PERCENT = 0.8f;

    static constexpr std::string_view poolsResourcePath = "definitions/NamePools";

    using NameTable = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // --- Cycles
    // Fresh, unshuffled copies of the cycled pools, every cycle back at its start. A pick from a
    // cycle before the first reset resets first.
    static void ResetNamesGeneration();

    // --- Officers and commandos
    // A full officer name: the last name (one draw), then the first name (one draw).
    static std::string PickRandomPersonName(SeededRandomizer& _randomizer, PersonGender _gender);
    static std::string PickRandomLastName(SeededRandomizer& _randomizer, PersonGender _gender);
    static std::string PickRandomFemaleFirstName(SeededRandomizer& _randomizer);
    static std::string PickRandomMaleFirstName(SeededRandomizer& _randomizer);
    // A commando's translated first name: both commando cycles are shuffled when at their start,
    // one draw picks the gender, then that gender's cycle moves on.
    static std::string PickRandomCommandoName(SeededRandomizer& _randomizer);

    static std::string GetFirstNameTranslationKey(std::string_view _firstName, PersonGender _gender);
    static std::string GetFirstNameTranslation(std::string_view _firstName, PersonGender _gender);
    // The female form's key for the listed last names of a woman, else the plain key.
    static std::string GetLastNameTranslationKey(std::string_view _lastName, PersonGender _gender);
    static std::string GetLastNameTranslation(std::string_view _lastName, PersonGender _gender);

    // --- Speakers of dialogs
    // A speaker's display name from a key "faction.gender" or "faction.gender.title", or nothing
    // when the key does not resolve. Without a randomizer a freshly seeded one is used.
    static std::optional<std::string> PickRandomFullNameForNpc(std::string_view _npcSpeakerKey,
                                                               SeededRandomizer* _randomizer = nullptr);
    // Untranslated picks from the faction tables (one draw), or nothing for an unknown key.
    static std::optional<std::string> PickRandomFirstNameForNpc(std::string_view _factionAndGenderKey,
                                                                SeededRandomizer& _randomizer);
    static std::optional<std::string> PickRandomLastNameForNpc(std::string_view _factionKey,
                                                               SeededRandomizer& _randomizer);
    // A scrapper name made from a root; ready names in Russian and Chinese.
    static std::string GenerateScrapperName(std::string_view _scrapperRoot, std::string_view _scrapperGender,
                                            SeededRandomizer& _randomizer);
    static std::string GetScrapperFirstNameTranslationKey(std::string_view _name, std::string_view _gender);
    // The name decorated for factions without last names (pragmah, church).
    static std::string BuildSpecialNaming(std::string_view _name, std::string_view _factionKey,
                                          std::string_view _genderKey, SeededRandomizer& _randomizer,
                                          std::string_view _titleKey);
    static std::string PickTitleTranslationKeyForNpc(std::string_view _factionKey,
                                                     std::string_view _genderKey,
                                                     std::string_view _genericTitleKey,
                                                     SeededRandomizer& _randomizer);
    // The speaker key whose name the given key borrows, or nothing.
    static std::optional<std::string> GetAlias(std::string_view _npcSpeakerKey);
    // The faction a named speaker belongs to, or nothing.
    static std::optional<std::string> GetNarratorFactionAlias(std::string_view _npcSpeakerKey);
    // The faction in front of the key's first dot, else the faction the speaker belongs to.
    static std::optional<std::string> GetNarratorFaction(std::string_view _npcSpeakerKey);

    // --- Points of interest
    // A name for a point of interest of that kind; a beacon names its system.
    static std::string GetRandomPOIName(Navigation::POICategory _category,
                                        const Navigation::INamedSystem* _system,
                                        SeededRandomizer& _randomizer);
    static std::string PickRandomSystemOrSunName(SeededRandomizer& _randomizer);
    static std::string PickRandomPlanetName(SeededRandomizer& _randomizer);
    static std::string PickRandomStationName(SeededRandomizer& _randomizer);
    // "XY-123" in the beacon text, with the system's name.
    static std::string PickRandomBeaconName(const Navigation::INamedSystem* _system,
                                            SeededRandomizer& _randomizer);
    // A generated name of a system (or its sun), planet or station, kept in the language it was
    // made in, read again in the language in use: the text is matched against what each language
    // pack makes of the generator's parts (names, prefixes, suffixes), so a name saved in any
    // language reads anew. A beacon's text is read back to its "XY-123" and names `_starName`, its
    // system as shown now. Nothing when no pack makes that text (a name given by other means).
    static std::optional<std::string> ReadNameAgain(Navigation::POICategory _category,
                                                    std::string_view _made);
    static std::optional<std::string> ReadBeaconNameAgain(std::string_view _made, std::string_view _starName);
    // With their probability (one draw) a translated pick from their cycle, else the empty text.
    static std::string PickRandomPlanetSuffix(SeededRandomizer& _randomizer);
    static std::string PickRandomStationSuffix(SeededRandomizer& _randomizer);
    static std::string PickRandomSystemSuffix(SeededRandomizer& _randomizer);
    static std::string PickRandomSystemPreffix(SeededRandomizer& _randomizer);

    static std::string GetPlanetNameTranslationKey(std::string_view _name);
    static std::string GetPlanetSuffixTranslationKey(std::string_view _name);
    static std::string GetStarNameTranslationKey(std::string_view _name);
    static std::string GetStarNamePreffixTranslationKey(std::string_view _name);
    static std::string GetStarNameSuffixTranslationKey(std::string_view _name);
    static std::string GetStationNameTranslationKey(std::string_view _name);
    static std::string GetStationSuffixTranslationKey(std::string_view _name);

    // --- Tables
    static const NamePools& Pools();
    static const NameTable& FirstNameListPerFactionPerGender();
    static const NameTable& LastNameListPerFaction();
    static const std::vector<std::string>& DefaultAllowedTitleKey();
    static const NameTable& SpecificTitleKeysPerFaction();
    static const NameTable& RandomNameAliases();
    static const NameTable& SpeakerFactionAliases();
    // The cycle of planet names as it stands, and its index (tests and tools).
    static const std::vector<std::string>& ShuffledPlanetNames();
    static int PlanetNameIndex();

    // Forgets the pools, the tables, the cycles and the packs' readings of made names; the next use
    // reads them again (tests).
    static void Reset();
};

}  // namespace Velmora::Tools
