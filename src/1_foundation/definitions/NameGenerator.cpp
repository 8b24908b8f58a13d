/*
 * Makes the names of people, planets, stations, stars and beacons from pools of raw entries, and
 * reads finished names back so they can be said in the language now in use. A raw entry is picked,
 * turned into a translation key and then into text; people and NPC names are drawn afresh each
 * time, while places and commandos walk through shuffled cycles. Reading back works the other way:
 * for each language it maps the finished texts to the keys they came from. The pools with their
 * tables, the cycles and the read-back maps are built on first use and kept until Reset. The order
 * of draws from the randomizer decides which names come out, so reordering them changes the
 * results.
 */
#include "1_foundation/definitions/NameGenerator.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/INamedSystem.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/SupportedLanguages.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/tools/TranslationPack.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>

namespace Velmora::Tools {

namespace {

using Internationalization::i18n;

// One cycled pool: its working copy and the position of the last pick.
struct NameCycle {
    // A copy of the pool, since shuffling reorders it in place and the pools themselves must keep
    // their order.
    std::vector<std::string> names;
    // Zero means the cycle is at its start, either fresh or after a full round, and makes the next
    // pick shuffle first.
    int index = 0;
};

// The cycled pools, in the order ResetNamesGeneration builds them.
struct NameCycles {
    // False until ResetNamesGeneration has copied the pools in; ReadyCycles tests it before
    // handing the cycles out.
    bool initialised = false;
    NameCycle planetNames;
    NameCycle systemNames;
    NameCycle stationNames;
    NameCycle commandoMaleNames;
    NameCycle commandoFemaleNames;
    NameCycle planetSuffix;
    NameCycle stationSuffix;
    NameCycle systemSuffix;
    NameCycle systemPrefix;
};

// The pools and the tables built from them, once per process (until Reset).
struct NameTables {
    NamePools pools;
    NameGenerator::NameTable firstNameListPerFactionPerGender;
    NameGenerator::NameTable lastNameListPerFaction;
    std::vector<std::string> defaultAllowedTitleKey;
    NameGenerator::NameTable specificTitleKeysPerFaction;
    NameGenerator::NameTable randomNameAliases;
    NameGenerator::NameTable speakerFactionAliases;
};

// Held by pointer so that null can mean "not built yet" and Reset can drop the tables; the next
// call of Tables then loads the pools again.
std::unique_ptr<NameTables>& TablesSlot() {
    static std::unique_ptr<NameTables> tables;
    return tables;
}

// The bare cycles, possibly still unfilled. ResetNamesGeneration must use this and not
// ReadyCycles, which would call it back.
NameCycles& Cycles() {
    static NameCycles cycles;
    return cycles;
}

// Problems are logged and never stop the program: an unreadable resource gives default-constructed
// pools, and faults in single fields are reported while the rest is still used.
NamePools LoadPools() {
    NamePools pools;
    const std::string fileName = std::string(NameGenerator::poolsResourcePath) + ".json";
    const auto json = Engine::Assets::LoadJson(NameGenerator::poolsResourcePath);
    if (json == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Error, fileName + ": the name pools could not be read");
        return pools;
    }
    std::vector<std::string> errors;
    Engine::JsonRecord::FromJson(*json, pools, &errors);
    for (const auto& error : errors)
        Engine::PlatformLog::Write(Engine::LogType::Error, fileName + ": " + error);
    // The count check only reports a difference; the pool is used at whatever size it was read. An
    // expected name that matches no pool is skipped.
    for (const auto& expected : NamePools::expectedCounts) {
        const auto* pool = pools.Pool(expected.pool);
        if (pool != nullptr && pool->size() != expected.count) {
            Engine::PlatformLog::Write(Engine::LogType::Error, fileName + ": " + std::string(expected.pool) +
                                                                   " holds " + std::to_string(pool->size()) +
                                                                   " entries instead of " +
                                                                   std::to_string(expected.count));
        }
    }
    return pools;
}

// Builds the tables at the first call. The references and pointers handed out from them hold until
// Reset destroys the tables.
NameTables& Tables() {
    auto& slot = TablesSlot();
    if (slot != nullptr) return *slot;
    slot = std::make_unique<NameTables>();
    NameTables& t = *slot;
    t.pools = LoadPools();
    const NamePools& p = t.pools;
    // Keys are "faction.gender" in lower case, as PickRandomFullNameForNpc builds them. Both
    // scrapper rows share one pool of roots, because GenerateScrapperName makes the difference
    // between the genders.
    t.firstNameListPerFactionPerGender = {
        {"scrapper.male", p.scrapperFirstNameRoot}, {"scrapper.female", p.scrapperFirstNameRoot},
        {"houseas.male", p.houseasMaleFirstName},   {"houseas.female", p.houseasFemaleFirstName},
        {"housekb.male", p.housekbMaleFirstName},   {"housekb.female", p.housekbFemaleFirstName},
        {"empire.male", p.malePersonFirstName},     {"empire.female", p.femalePersonFirstName},
        {"pirate.male", p.malePersonFirstName},     {"pirate.female", p.femalePersonFirstName},
        {"civilian.male", p.malePersonFirstName},   {"civilian.female", p.femalePersonFirstName},
        {"zavozad.male", p.zavozadMaleOnlyName},    {"zavozad.female", p.zavozadFemaleOnlyName},
        {"phalanx.male", p.phalanxMaleOnlyName},    {"phalanx.female", p.phalanxFemaleOnlyName},
        {"church.male", p.churchMaleOnlyName},      {"church.female", p.churchFemaleOnlyName},
    };
    // A faction without a row here has no last names, and its NPC names then go through
    // BuildSpecialNaming instead of the text that joins first and last name.
    t.lastNameListPerFaction = {
        {"houseas", p.houseasLastName}, {"housekb", p.housekbLastName}, {"empire", p.personLastName},
        {"pirate", p.personLastName},   {"civilian", p.personLastName},
    };
    t.defaultAllowedTitleKey = {"boss", "captain", "governor"};
    // These factions have titles of their own for "boss". Any other pair, such as
    // "houseas.captain", has no row and gets the generic title key.
    t.specificTitleKeysPerFaction = {
        {"houseas.boss", p.houseasBossTitle},
        {"housekb.boss", p.housekbBossTitle},
        {"scrapper.boss", p.scrapperBossTitle},
        {"church.boss", p.churchBossTitle},
    };
    // Read from value to key: "child.male" is found in the first list and gives "civilian.male".
    // The entries are in lower case because PickRandomFullNameForNpc lowers the speaker key before
    // it asks and the comparison is exact.
    t.randomNameAliases = {
        {"civilian.male",
         {"child.male", "civilian.young.male", "civilian.male.bara", "colonist.male",
          "colonist.male.flesheaten.after", "colonist.male.flesheaten.before",
          "civilian.male.flesheaten.after", "civilian.male.flesheaten.before",
          "civilian.male.migrantshipcaptain", "civilian.male.smuggler"}},
        {"civilian.female",
         {"civilian.female.slave", "child.female", "civilian.young.female", "civilian.female.asa",
          "colonist.female", "colonist.female.flesheaten.after", "colonist.female.flesheaten.before",
          "civilian.female.flesheaten.after", "civilian.female.flesheaten.before",
          "civilian.female.congresswoman", "civilian.female.smuggler"}},
        {"church.male", {"church.male.b"}},
    };
    t.speakerFactionAliases = {
        {"houseas", {}},
        {"housekb", {}},
        {"church", {"CHURCH.MALE.B"}},
        {"empire", {}},
        {"pirate", {"kyllumbarrezz.male", "PIRABEB"}},
        {"scrapper", {"cikk"}},
    };
    return t;
}

// A linear search with an exact, case-sensitive match. Null means the table has no such row, which
// callers treat as "this faction has none", not as an error.
const std::vector<std::string>* Find(const NameGenerator::NameTable& _table, std::string_view _key) {
    for (const auto& [key, list] : _table) {
        if (key == _key) return &list;
    }
    return nullptr;
}

bool ContainsIgnoringCase(std::string_view _text, std::string_view _part) {
    return Engine::AsciiText::ToLower(_text).find(Engine::AsciiText::ToLower(_part)) != std::string::npos;
}

// Only the name is lowered; the prefix goes into the key as it stands.
std::string Key(std::string_view _prefix, std::string_view _name) {
    return std::string(_prefix) + Engine::AsciiText::ToLower(_name);
}

// Each draw is made from the whole pool with no memory of earlier ones, so a name can come twice
// in a row. CyclePick is the one that spreads names out.
std::string Pick(const std::vector<std::string>& _pool, SeededRandomizer& _randomizer) {
    return ListExtensions::EPickOne(_pool, _randomizer);
}

// Fills the cycles at first use. The reference stays right after the reset because
// ResetNamesGeneration assigns to the same object.
NameCycles& ReadyCycles() {
    NameCycles& cycles = Cycles();
    if (!cycles.initialised) NameGenerator::ResetNamesGeneration();
    return cycles;
}

// Shuffles the cycle when it is at its start, then moves on by one: after a reset the first pick
// is position 1 of the new order and position 0 comes last.
std::string Advance(NameCycle& _cycle) {
    // An empty pool is reported and gives an empty name; without this return the remainder below
    // would divide by zero.
    if (_cycle.names.empty()) {
        Engine::PlatformLog::Assert("A name cycle has no names to give");
        return {};
    }
    // The step comes before the read. With the order a, b, c and index 0 the picks are b, c, a;
    // the last one brings the index back to 0, so the next pick through CyclePick starts with a
    // new shuffle.
    _cycle.index = (_cycle.index + 1) % static_cast<int>(_cycle.names.size());
    return _cycle.names[static_cast<std::size_t>(_cycle.index)];
}

// Kept apart from Advance so that PickRandomCommandoName can shuffle two cycles and then advance
// only one. A pool with a single entry never leaves index 0 and is shuffled at each pick.
void ShuffleAtStart(NameCycle& _cycle, SeededRandomizer& _randomizer) {
    if (_cycle.index == 0) ListExtensions::EShuffle(_cycle.names, _randomizer);
}

// Gives each position of the pool once per round. Across two rounds a repeat is possible: the name
// given last can land on position 1 of the next shuffle and come again at once.
std::string CyclePick(NameCycle& _cycle, SeededRandomizer& _randomizer) {
    ShuffleAtStart(_cycle, _randomizer);
    return Advance(_cycle);
}

// Returns the translated entry, or an empty string when the percentage test fails. The test comes
// first, so a failed one leaves the cycle where it was and uses up no entry.
std::string OptionalCyclePick(NameCycle& _cycle, float _percent, std::string_view _prefix,
                              SeededRandomizer& _randomizer) {
    if (!_randomizer.TestPercent(_percent)) return {};
    return i18n::t(Key(_prefix, CyclePick(_cycle, _randomizer)));
}

// The search must be for "female", since "female" also contains "male". Any key without it counts
// as male.
PersonGender GenderOf(std::string_view _genderKey) {
    return ContainsIgnoringCase(_genderKey, "female") ? PersonGender::Female : PersonGender::Male;
}

bool IsDefaultAllowedTitle(std::string_view _title) {
    const auto& allowed = Tables().defaultAllowedTitleKey;
    return std::find(allowed.begin(), allowed.end(), _title) != allowed.end();
}

// Empty parts are kept: "a..b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one element.
std::vector<std::string> Split(std::string_view _text, char _separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = _text.find(_separator, start);
        parts.emplace_back(
            _text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Looks an alias up in the lists and returns the key of the first row that holds it, the opposite
// direction from Find.
std::optional<std::string> FindInAliases(const NameGenerator::NameTable& _table, std::string_view _key) {
    for (const auto& [key, aliases] : _table) {
        if (std::find(aliases.begin(), aliases.end(), _key) != aliases.end()) return key;
    }
    return std::nullopt;
}

}  // namespace

// Finds a pool by the name that Visit gives it, so no second list of names has to be kept. Null
// means no field has that name; otherwise the pointer aims into this object.
const std::vector<std::string>* NamePools::Pool(std::string_view _name) const {
    const std::vector<std::string>* found = nullptr;
    auto visitor = [&](std::string_view _field, const std::vector<std::string>& _pool) {
        if (_field == _name) found = &_pool;
    };
    // Visit is not const, hence the cast. The visitor takes each pool as const and only stores its
    // address, so nothing is changed.
    const_cast<NamePools*>(this)->Visit(visitor);
    return found;
}

// Starts the cycles over from the pools' own order, so afterwards the names depend on the
// randomizer alone and not on earlier picks. The pools are not read again; that takes Reset.
void NameGenerator::ResetNamesGeneration() {
    const NamePools& p = Tables().pools;
    NameCycles& c = Cycles();
    // Replaces the whole struct, which also puts each index back to 0 and so brings on a shuffle
    // at the next pick.
    c = NameCycles{};
    c.planetNames.names = p.planetsName;
    c.systemNames.names = p.systemsName;
    c.stationNames.names = p.stationsName;
    c.commandoMaleNames.names = p.malePersonFirstName;
    c.commandoFemaleNames.names = p.femalePersonFirstName;
    c.planetSuffix.names = p.planetSuffix;
    c.stationSuffix.names = p.stationSuffix;
    c.systemSuffix.names = p.systemsSuffix;
    c.systemPrefix.names = p.systemsPrefix;
    c.initialised = true;
}

// The last name is drawn before the first; swapping the two gives other names for the same
// randomizer state.
std::string NameGenerator::PickRandomPersonName(SeededRandomizer& _randomizer, PersonGender _gender) {
    const std::string lastName = PickRandomLastName(_randomizer, _gender);
    const std::string firstName = _gender == PersonGender::Female ? PickRandomFemaleFirstName(_randomizer)
                                                                  : PickRandomMaleFirstName(_randomizer);
    return i18n::t("velx.generic.officer.name", {"FIRSTNAME", firstName, "LASTNAME", lastName});
}

// The gender does not narrow the pool; it only decides which translation of the picked name is
// used.
std::string NameGenerator::PickRandomLastName(SeededRandomizer& _randomizer, PersonGender _gender) {
    return GetLastNameTranslation(Pick(Tables().pools.personLastName, _randomizer), _gender);
}

std::string NameGenerator::PickRandomFemaleFirstName(SeededRandomizer& _randomizer) {
    return GetFirstNameTranslation(Pick(Tables().pools.femalePersonFirstName, _randomizer),
                                   PersonGender::Female);
}

std::string NameGenerator::PickRandomMaleFirstName(SeededRandomizer& _randomizer) {
    return GetFirstNameTranslation(Pick(Tables().pools.malePersonFirstName, _randomizer), PersonGender::Male);
}

// Both cycles get their shuffle before the coin is tossed. A cycle that is still at its start
// because the other one was chosen is therefore shuffled again on the next call, and moving the
// shuffle behind the toss would change the draws.
std::string NameGenerator::PickRandomCommandoName(SeededRandomizer& _randomizer) {
    NameCycles& cycles = ReadyCycles();
    ShuffleAtStart(cycles.commandoFemaleNames, _randomizer);
    ShuffleAtStart(cycles.commandoMaleNames, _randomizer);
    const bool female = _randomizer.Value() < 0.5f;
    const std::string name = Advance(female ? cycles.commandoFemaleNames : cycles.commandoMaleNames);
    return GetFirstNameTranslation(name, female ? PersonGender::Female : PersonGender::Male);
}

std::string NameGenerator::GetFirstNameTranslationKey(std::string_view _firstName, PersonGender _gender) {
    const std::string_view suffix =
        _gender == PersonGender::Female ? NAME_TRANSLATION_FEMALE_SUFFIX : NAME_TRANSLATION_MALE_SUFFIX;
    return std::string(FIRST_NAME_TRANSLATION_PREFFIX) + std::string(suffix) +
           Engine::AsciiText::ToLower(_firstName);
}

std::string NameGenerator::GetFirstNameTranslation(std::string_view _firstName, PersonGender _gender) {
    return i18n::t(GetFirstNameTranslationKey(_firstName, _gender));
}

// First names have a gendered key in all cases, but a last name gets the female key only if the
// pool of names with a female form lists it. The rest share one key for both genders. The name
// must be spelled as in the pool, since it is compared before it is lowered.
std::string NameGenerator::GetLastNameTranslationKey(std::string_view _lastName, PersonGender _gender) {
    const auto& genderized = Tables().pools.personLastNameThatShouldBeGenderized;
    if (_gender == PersonGender::Female &&
        std::find(genderized.begin(), genderized.end(), _lastName) != genderized.end()) {
        return std::string(LAST_NAME_TRANSLATION_PREFFIX) + std::string(NAME_TRANSLATION_FEMALE_SUFFIX) +
               Engine::AsciiText::ToLower(_lastName);
    }
    return Key(LAST_NAME_TRANSLATION_PREFFIX, _lastName);
}

std::string NameGenerator::GetLastNameTranslation(std::string_view _lastName, PersonGender _gender) {
    return i18n::t(GetLastNameTranslationKey(_lastName, _gender));
}

// Takes a key like "faction.gender" or "faction.gender.title" in any letter case. Returns nothing
// when the form is wrong, the title is not allowed or the faction and gender have no first names.
std::optional<std::string> NameGenerator::PickRandomFullNameForNpc(std::string_view _npcSpeakerKey,
                                                                   SeededRandomizer* _randomizer) {
    std::string speakerKey = Engine::AsciiText::ToLower(_npcSpeakerKey);
    // Must come before the split: "civilian.male.smuggler" would be refused for its third part,
    // but its alias turns it into "civilian.male", which has a valid form.
    if (const auto alias = GetAlias(speakerKey)) speakerKey = Engine::AsciiText::ToLower(*alias);

    const std::vector<std::string> parts = Split(speakerKey, '.');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    if (parts.size() == 3 && !IsDefaultAllowedTitle(parts[2])) return std::nullopt;

    // Used only when the caller passes no randomizer.
    SeededRandomizer fresh;
    SeededRandomizer& randomizer = _randomizer != nullptr ? *_randomizer : fresh;

    const std::string& faction = parts[0];
    const std::string& gender = parts[1];
    const std::string title = parts.size() == 3 ? parts[2] : std::string();
    const std::string key = faction + "." + gender;
    const PersonGender personGender = GenderOf(gender);

    std::optional<std::string> firstName;
    // This lookup also checks the gender, because a key such as "empire.other" has no row and
    // leaves the first name unset.
    if (const auto picked = PickRandomFirstNameForNpc(key, randomizer)) {
        // Scrapper roots are not translated here; GenerateScrapperName returns the finished name.
        firstName = key.find("scrapper.") != std::string::npos
                        ? GenerateScrapperName(*picked, gender, randomizer)
                        : GetFirstNameTranslation(*picked, personGender);
    }
    std::optional<std::string> lastName;
    if (const auto picked = PickRandomLastNameForNpc(faction, randomizer)) {
        lastName = GetLastNameTranslation(*picked, personGender);
    }
    // Checked only after the last name is drawn, so a key with a known faction but an unknown
    // gender still takes that draw from the caller's randomizer. Returning earlier would shift
    // what comes after.
    if (!firstName) return std::nullopt;

    // Without a last name the parts go to BuildSpecialNaming, which also gets the title because
    // church names depend on whether there is one.
    const std::string name =
        lastName ? i18n::t("velx.generic.officer.name", {"FIRSTNAME", *firstName, "LASTNAME", *lastName})
                 : BuildSpecialNaming(*firstName, faction, gender, randomizer, title);

    // A zavozad name already carries a title from BuildSpecialNaming, so it leaves here even when
    // the key names one. For "houseas.male.boss" the joined name goes on and is set into a title
    // text.
    if (title.empty() || !IsDefaultAllowedTitle(title) || faction.find("zavozad") != std::string::npos)
        return name;
    return i18n::t(PickTitleTranslationKeyForNpc(faction, gender, title, randomizer), {"name", name});
}

std::optional<std::string> NameGenerator::PickRandomFirstNameForNpc(std::string_view _factionAndGenderKey,
                                                                    SeededRandomizer& _randomizer) {
    const auto* list = Find(Tables().firstNameListPerFactionPerGender, _factionAndGenderKey);
    if (list == nullptr) return std::nullopt;
    return Pick(*list, _randomizer);
}

std::optional<std::string> NameGenerator::PickRandomLastNameForNpc(std::string_view _factionKey,
                                                                   SeededRandomizer& _randomizer) {
    const auto* list = Find(Tables().lastNameListPerFaction, _factionKey);
    if (list == nullptr) return std::nullopt;
    return Pick(*list, _randomizer);
}

// Makes a scrapper name out of a root by changing its letters. As an example, the root "krys" with
// the vowel o becomes "kros"; a female one with a inserted becomes "karos", doubling the last
// letter gives "kaross", and doubling the first vowel gives "kaaross".
std::string NameGenerator::GenerateScrapperName(std::string_view _scrapperRoot,
                                                std::string_view _scrapperGender,
                                                SeededRandomizer& _randomizer) {
    const bool female = ContainsIgnoringCase(_scrapperGender, "female");
    // Without a configuration the language counts as English, so the name is built from the root.
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    const SupportedLanguages language =
        configuration != nullptr ? configuration->CurrentLanguage() : SupportedLanguages::EN;
    // For these two languages a ready-made name is picked and translated, and the root is ignored.
    // The steps below edit Latin letters, and a freshly built name would have no translation key
    // to look up.
    if (language == SupportedLanguages::RU || language == SupportedLanguages::ZH) {
        const NamePools& p = Tables().pools;
        const std::string name =
            Pick(female ? p.scrapperFemaleFirstNamePreGenerated : p.scrapperMaleFirstNamePreGenerated,
                 _randomizer);
        return i18n::t(GetScrapperFirstNameTranslationKey(name, _scrapperGender));
    }

    static constexpr std::array<char, 5> vowels = {'a', 'e', 'i', 'o', 'u'};
    std::string name(_scrapperRoot);
    // One draw serves the whole name, so each y in the root becomes the same vowel.
    const char replacement = vowels[static_cast<std::size_t>(_randomizer.Range(0, 5))];
    std::replace(name.begin(), name.end(), 'y', replacement);
    if (female) {
        const char inserted = vowels[static_cast<std::size_t>(_randomizer.Range(0, 5))];
        // Goes in after the first letter; the minimum keeps the position valid for an empty root.
        name.insert(std::min<std::size_t>(1, name.size()), 1, inserted);
    }
    // The percentage test stands on the left so that it runs for an empty name too; the other
    // check keeps back() from being called on an empty string.
    if (_randomizer.TestPercent(SCRAPPER_LAST_CHAR_DOUBLE_PERCENT) && !name.empty())
        name.push_back(name.back());
    if (_randomizer.TestPercent(SCRAPPER_VOWEL_DOUBLE_PERCENT)) {
        // Looks at the name as changed so far, so for a female name with a consonant in front this
        // is the vowel inserted above. A name without a vowel stays as it is.
        const auto position = name.find_first_of("aeiou");
        if (position != std::string::npos) name.insert(position, 1, name[position]);
    }
    return name;
}

// The gender is compared case-sensitively, so it has to be in lower case, as
// PickRandomFullNameForNpc passes it.
std::string NameGenerator::GetScrapperFirstNameTranslationKey(std::string_view _name,
                                                              std::string_view _gender) {
    const std::string_view suffix = _gender.find("female") != std::string_view::npos
                                        ? NAME_TRANSLATION_FEMALE_SUFFIX
                                        : NAME_TRANSLATION_MALE_SUFFIX;
    return std::string(SCRAPPER_FIRST_NAME_TRANSLATION_PREFFIX) + std::string(suffix) +
           Engine::AsciiText::ToLower(_name);
}

// Handles names that have no last name. Zavozad puts a translated title in lower case before the
// name, and church sets the name into a title text.
std::string NameGenerator::BuildSpecialNaming(std::string_view _name, std::string_view _factionKey,
                                              std::string_view _genderKey, SeededRandomizer& _randomizer,
                                              std::string_view _titleKey) {
    const std::string prefix = std::string(TITLE_TRANSLATION_PREFFIX) + ".";
    if (_factionKey == "zavozad") {
        const std::string title = i18n::t(prefix + Pick(Tables().pools.zavozadDefaultTitle, _randomizer));
        return Engine::AsciiText::ToLower(title) + " " + std::string(_name);
    }
    // Only without a title in the key. For "church.male.boss" the name comes back bare and the
    // caller adds the boss title; adding one here as well would give the name two.
    if (_factionKey == "church" && _titleKey.empty()) {
        const std::string key = prefix + std::string(_factionKey) + "." + std::string(_genderKey) + "." +
                                Pick(Tables().pools.churchDefaultTitle, _randomizer);
        return i18n::t(key, {"name", _name});
    }
    return std::string(_name);
}

// For houseas, male and boss the key ends in "houseas.male." and an entry from that faction's boss
// titles. For empire, female and captain there is no such list, so it ends in
// "generic.female.captain" and nothing is drawn.
std::string NameGenerator::PickTitleTranslationKeyForNpc(std::string_view _factionKey,
                                                         std::string_view _genderKey,
                                                         std::string_view _genericTitleKey,
                                                         SeededRandomizer& _randomizer) {
    const std::string prefix = std::string(TITLE_TRANSLATION_PREFFIX) + ".";
    const std::string factionTitle = std::string(_factionKey) + "." + std::string(_genericTitleKey);
    if (const auto* titles = Find(Tables().specificTitleKeysPerFaction, factionTitle)) {
        return prefix + std::string(_factionKey) + "." + std::string(_genderKey) + "." +
               Pick(*titles, _randomizer);
    }
    return prefix + "generic." + std::string(_genderKey) + "." + std::string(_genericTitleKey);
}

// Expects a key already in lower case, since the lists are compared exactly.
std::optional<std::string> NameGenerator::GetAlias(std::string_view _npcSpeakerKey) {
    return FindInAliases(Tables().randomNameAliases, _npcSpeakerKey);
}

std::optional<std::string> NameGenerator::GetNarratorFactionAlias(std::string_view _npcSpeakerKey) {
    return FindInAliases(Tables().speakerFactionAliases, _npcSpeakerKey);
}

// Looks only at what stands before the first dot, so "Empire.Male.Boss" is judged by "empire"; a
// key with no dot is used whole. A valid faction name wins over the alias table.
std::optional<std::string> NameGenerator::GetNarratorFaction(std::string_view _npcSpeakerKey) {
    const std::string lower = Engine::AsciiText::ToLower(_npcSpeakerKey);
    const std::string head = lower.substr(0, lower.find('.'));
    if (!head.empty() && FactionNameExtensions::IsValid(head)) return head;
    return GetNarratorFactionAlias(head);
}

// The system matters only for beacons, whose text names it; the other categories ignore it, and a
// null is accepted.
std::string NameGenerator::GetRandomPOIName(Navigation::POICategory _category,
                                            const Navigation::INamedSystem* _system,
                                            SeededRandomizer& _randomizer) {
    switch (_category) {
        case Navigation::POICategory::Sun:
            return PickRandomSystemOrSunName(_randomizer);
        case Navigation::POICategory::Planet:
            return PickRandomPlanetName(_randomizer);
        case Navigation::POICategory::Station:
            return PickRandomStationName(_randomizer);
        case Navigation::POICategory::Beacon:
            return PickRandomBeaconName(_system, _randomizer);
    }
    return i18n::t("velx.exploration.navigationPanel.poi.unkown");
}

// Draws the name, then the suffix, then the prefix, each affix with its own chance. An empty affix
// means its chance failed, and each of the four combinations has its own text, which lets a
// language arrange the parts as it needs.
std::string NameGenerator::PickRandomSystemOrSunName(SeededRandomizer& _randomizer) {
    const std::string name =
        i18n::t(GetStarNameTranslationKey(CyclePick(ReadyCycles().systemNames, _randomizer)));
    const std::string suffix = PickRandomSystemSuffix(_randomizer);
    const std::string prefix = PickRandomSystemPreffix(_randomizer);
    if (prefix.empty() && suffix.empty()) return name;
    if (suffix.empty())
        return i18n::t("velx.generated.star.name.with.preffix", {"STARNAME", name, "STARPREFFIX", prefix});
    if (prefix.empty())
        return i18n::t("velx.generated.star.name.with.suffix", {"STARNAME", name, "STARSUFFIX", suffix});
    return i18n::t("velx.generated.star.name.with.preffix.and.suffix",
                   {"STARNAME", name, "STARPREFFIX", prefix, "STARSUFFIX", suffix});
}

// The name is translated before it is joined, so the text with the suffix receives finished words
// and not keys. MadeIn repeats this same joining to recognise the result.
std::string NameGenerator::PickRandomPlanetName(SeededRandomizer& _randomizer) {
    const std::string name =
        i18n::t(GetPlanetNameTranslationKey(CyclePick(ReadyCycles().planetNames, _randomizer)));
    const std::string suffix = PickRandomPlanetSuffix(_randomizer);
    if (suffix.empty()) return name;
    return i18n::t("velx.generated.planet.name.with.suffix", {"PLANETNAME", name, "PLANETSUFFIX", suffix});
}

std::string NameGenerator::PickRandomStationName(SeededRandomizer& _randomizer) {
    const std::string name =
        i18n::t(GetStationNameTranslationKey(CyclePick(ReadyCycles().stationNames, _randomizer)));
    const std::string suffix = PickRandomStationSuffix(_randomizer);
    if (suffix.empty()) return name;
    return i18n::t("velx.generated.station.name.with.suffix", {"STATIONNAME", name, "STATIONSUFFIX", suffix});
}

// Builds an id such as "KD-42": two capitals, a dash and a number, with the number drawn before
// the letters. BeaconIdsIn looks for exactly this shape, so a change to one needs a change to the
// other. Without a system the star name is empty.
std::string NameGenerator::PickRandomBeaconName(const Navigation::INamedSystem* _system,
                                                SeededRandomizer& _randomizer) {
    const int number = _randomizer.Range(1, 500);
    std::string id;
    id.push_back(static_cast<char>('A' + _randomizer.Range(0, 25)));
    id.push_back(static_cast<char>('A' + _randomizer.Range(0, 25)));
    id += "-" + std::to_string(number);
    const std::string starName = _system != nullptr ? _system->Name() : std::string();
    return i18n::t("velx.exploration.navigation.poi.name.beacon", {"ID", id, "STAR_NAME", starName});
}

namespace {

// Must stay the key that PickRandomBeaconName uses, as this text serves as the pattern when beacon
// names are read back.
constexpr std::string_view BEACON_KEY = "velx.exploration.navigation.poi.name.beacon";
// A name made in a language outside this list is recognised only while that language is the one in
// use, which ReadBackOrder adds itself.
constexpr std::array<SupportedLanguages, 7> READ_BACK_LANGUAGES = {
    SupportedLanguages::EN, SupportedLanguages::FR, SupportedLanguages::DE, SupportedLanguages::RU,
    SupportedLanguages::ZH, SupportedLanguages::ES, SupportedLanguages::JA};

// How a generated name is said again: its text's key alone, or a text whose variables take the
// texts of the parts' keys.
struct NameRecipe {
    // With no parts, this is the key of the name itself; otherwise it is the key of the text that
    // joins them.
    std::string textKey;
    // The variable names are views of string literals, so they stay valid as long as the stored
    // recipes; the keys are owned copies.
    std::vector<std::pair<std::string_view, std::string>> parts;  // variable, key
};

// The kinds of generated names read back: systems (and their suns), planets, stations.
enum class MadeKind { System = 0, Planet = 1, Station = 2 };

// What one language pack makes of the generator's parts, to read a name made in it back to them.
struct MadeInLanguage {
    // Indexed by MadeKind, so a new kind needs a larger array. Each map leads from a finished text
    // to its recipe.
    std::array<std::unordered_map<std::string, NameRecipe>, 3> names;
    // Beacons are matched against this raw text rather than listed, since their ids and star names
    // combine too freely. Empty when the pack has no such text.
    std::string beaconTemplate;
};

using KeyedTexts = std::vector<std::pair<std::string, std::string>>;  // key, text

// Pairs each pool entry's key with its text in the given pack. Entries without a translation there
// are left out, so no name is built from them. The key functions are the ones used for making
// names, which keeps the keys the same on both sides.
KeyedTexts TextsOf(const Internationalization::TranslationPack& _pack, const std::vector<std::string>& _pool,
                   std::string (*_keyOf)(std::string_view)) {
    KeyedTexts texts;
    for (const std::string& entry : _pool) {
        std::string key = _keyOf(entry);
        if (std::optional<std::string> text = i18n::TryTranslate(&_pack, key))
            texts.emplace_back(std::move(key), std::move(*text));
    }
    return texts;
}

// Every name of a name and an optional suffix: the name alone, or the text joining the two.
void AddWithSuffix(std::unordered_map<std::string, NameRecipe>& _names,
                   const Internationalization::TranslationPack& _pack, const KeyedTexts& _names_,
                   const KeyedTexts& _suffixes, std::string_view _textKey, std::string_view _nameVar,
                   std::string_view _suffixVar) {
    // The first recipe for a text is kept: try_emplace does not replace it when two combinations
    // read the same.
    for (const auto& [nameKey, nameText] : _names_) {
        _names.try_emplace(nameText, NameRecipe{nameKey, {}});
        for (const auto& [suffixKey, suffixText] : _suffixes) {
            const std::array<std::string_view, 4> vars = {_nameVar, nameText, _suffixVar, suffixText};
            if (std::optional<std::string> whole = i18n::TryTranslate(&_pack, _textKey, vars))
                _names.try_emplace(
                    std::move(*whole),
                    NameRecipe{std::string(_textKey), {{_nameVar, nameKey}, {_suffixVar, suffixKey}}});
        }
    }
}

// The packs' readings, each built at its first use (until Reset): a name's language is not saved
// with it.
std::map<SupportedLanguages, std::unique_ptr<MadeInLanguage>>& MadeInSlot() {
    static std::map<SupportedLanguages, std::unique_ptr<MadeInLanguage>> built;
    return built;
}

// Returns the read-back maps of one language, or null when its pack cannot be had. The first call
// for a language is the costly one because it builds each combination of its parts; later calls
// return the stored maps.
const MadeInLanguage* MadeIn(SupportedLanguages _language) {
    auto& built = MadeInSlot();
    if (auto found = built.find(_language); found != built.end()) return found->second.get();
    const std::shared_ptr<Internationalization::TranslationPack> pack =
        i18n::GetPack(SupportedLanguagesExtensions::GetKey(_language), std::nullopt);
    // A pack that cannot be read now is asked for again next time, not remembered as missing.
    if (pack == nullptr) return nullptr;
    // Taken only after the pack is known to exist, because indexing the map creates an entry, and
    // a null one would be returned as a result from then on.
    std::unique_ptr<MadeInLanguage>& made = built[_language];
    made = std::make_unique<MadeInLanguage>();
    const NamePools& pools = NameGenerator::Pools();
    using N = NameGenerator;
    AddWithSuffix(made->names[static_cast<std::size_t>(MadeKind::Station)], *pack,
                  TextsOf(*pack, pools.stationsName, &N::GetStationNameTranslationKey),
                  TextsOf(*pack, pools.stationSuffix, &N::GetStationSuffixTranslationKey),
                  "velx.generated.station.name.with.suffix", "STATIONNAME", "STATIONSUFFIX");
    AddWithSuffix(made->names[static_cast<std::size_t>(MadeKind::Planet)], *pack,
                  TextsOf(*pack, pools.planetsName, &N::GetPlanetNameTranslationKey),
                  TextsOf(*pack, pools.planetSuffix, &N::GetPlanetSuffixTranslationKey),
                  "velx.generated.planet.name.with.suffix", "PLANETNAME", "PLANETSUFFIX");
    // A system's name: the star's, with a prefix, a suffix, both or neither.
    auto& systems = made->names[static_cast<std::size_t>(MadeKind::System)];
    const KeyedTexts stars = TextsOf(*pack, pools.systemsName, &N::GetStarNameTranslationKey);
    const KeyedTexts prefixes = TextsOf(*pack, pools.systemsPrefix, &N::GetStarNamePreffixTranslationKey);
    const KeyedTexts suffixes = TextsOf(*pack, pools.systemsSuffix, &N::GetStarNameSuffixTranslationKey);
    AddWithSuffix(systems, *pack, stars, suffixes, "velx.generated.star.name.with.suffix", "STARNAME",
                  "STARSUFFIX");
    // The helper serves prefixes as well, since it only binds a second variable; where that part
    // stands in the name is up to the language's text.
    AddWithSuffix(systems, *pack, stars, prefixes, "velx.generated.star.name.with.preffix", "STARNAME",
                  "STARPREFFIX");
    constexpr std::string_view BOTH_KEY = "velx.generated.star.name.with.preffix.and.suffix";
    // The number of texts is the product of three lists: 100 stars with 10 prefixes and 10
    // suffixes would make up to 10,000. Keep this in mind when the pools grow.
    for (const auto& [starKey, starText] : stars) {
        for (const auto& [prefixKey, prefixText] : prefixes) {
            for (const auto& [suffixKey, suffixText] : suffixes) {
                const std::array<std::string_view, 6> vars = {"STARNAME", starText,     "STARPREFFIX",
                                                              prefixText, "STARSUFFIX", suffixText};
                if (std::optional<std::string> whole = i18n::TryTranslate(pack.get(), BOTH_KEY, vars))
                    systems.try_emplace(std::move(*whole), NameRecipe{std::string(BOTH_KEY),
                                                                      {{"STARNAME", starKey},
                                                                       {"STARPREFFIX", prefixKey},
                                                                       {"STARSUFFIX", suffixKey}}});
            }
        }
    }
    made->beaconTemplate = i18n::GetRawText(pack.get(), false, BEACON_KEY).value_or(std::string());
    return made.get();
}

// The languages to try, the one in use first: most names were made in it.
std::vector<SupportedLanguages> ReadBackOrder() {
    std::vector<SupportedLanguages> order;
    // A language key that is not recognised is passed over, and the fixed list is tried alone.
    if (const auto current = SupportedLanguagesExtensions::TryFromKey(i18n::Instance().LanguageKey()))
        order.push_back(*current);
    for (const SupportedLanguages language : READ_BACK_LANGUAGES)
        if (std::find(order.begin(), order.end(), language) == order.end()) order.push_back(language);
    return order;
}

// Builds the name in the language now in use, whatever language it was read in: each part is
// translated first and then set into the joining text.
std::string SayAgain(const NameRecipe& _recipe) {
    if (_recipe.parts.empty()) return i18n::t(_recipe.textKey);
    std::vector<std::string> texts;
    for (const auto& part : _recipe.parts) texts.push_back(i18n::t(part.second));
    // The views are taken only once the list of texts is complete. Adding a string afterwards
    // could move the others in memory and leave the earlier views pointing at nothing.
    std::vector<std::string_view> vars;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        vars.push_back(_recipe.parts[i].first);
        vars.push_back(texts[i]);
    }
    return i18n::t(_recipe.textKey, i18n::TransVars(vars.data(), vars.size()));
}

// Every "XY-123" of the text (two capitals, a dash, one to three digits), in order.
std::vector<std::string> BeaconIdsIn(std::string_view _text) {
    std::vector<std::string> ids;
    const auto upper = [](char _c) { return _c >= 'A' && _c <= 'Z'; };
    const auto digit = [](char _c) { return _c >= '0' && _c <= '9'; };
    // The bound leaves room for two capitals, a dash and one digit, the shortest id, so the reads
    // below stay inside the text. Texts of fewer than four characters skip the loop.
    for (std::size_t i = 0; i + 3 < _text.size(); ++i) {
        if (!upper(_text[i]) || !upper(_text[i + 1]) || _text[i + 2] != '-' || !digit(_text[i + 3])) continue;
        std::size_t end = i + 3;
        while (end < _text.size() && digit(_text[end])) ++end;
        // The whole run of digits is measured first, so "AB-1234" gives nothing instead of
        // "AB-123".
        if (end - (i + 3) <= 3) ids.emplace_back(_text.substr(i, end - i));
    }
    return ids;
}

// Whether the text is the language's beacon text with that id, whatever system it names.
bool IsBeaconText(std::string_view _text, const std::string& _template, const std::string& _id) {
    if (_template.empty()) return false;
    // Put in place of the star name to find where that name falls. The filled text is cut there,
    // and the parts before and after it are compared on their own.
    static constexpr std::string_view STAR_MARK = "\x01";
    const std::string filled = i18n::ReplaceVariables(
        _template, {}, 0, std::array<std::string_view, 4>{"ID", _id, "STAR_NAME", STAR_MARK});
    const std::size_t mark = filled.find(STAR_MARK);
    // The language's text does not mention the star, so the whole text has to match.
    if (mark == std::string::npos) return _text == filled;
    const std::string_view before = std::string_view(filled).substr(0, mark);
    const std::string_view after = std::string_view(filled).substr(mark + STAR_MARK.size());
    // The length check keeps the two parts from sharing characters: with "ab" before and "b"
    // after, the text "ab" would otherwise pass both tests.
    return _text.size() >= before.size() + after.size() && _text.starts_with(before) &&
           _text.ends_with(after);
}

}  // namespace

// Takes a finished name and returns it in the language now in use, or nothing when no language
// knows it. The category picks the map, so a planet's name is not found among stations. The match
// is exact, letter case included.
std::optional<std::string> NameGenerator::ReadNameAgain(Navigation::POICategory _category,
                                                        std::string_view _made) {
    MadeKind kind = MadeKind::System;
    switch (_category) {
        case Navigation::POICategory::Sun:
            kind = MadeKind::System;
            break;
        case Navigation::POICategory::Planet:
            kind = MadeKind::Planet;
            break;
        case Navigation::POICategory::Station:
            kind = MadeKind::Station;
            break;
        // Beacons end up here too; their names go through ReadBeaconNameAgain, which needs the
        // star's name as well.
        default:
            return std::nullopt;
    }
    const std::string made(_made);
    for (const SupportedLanguages language : ReadBackOrder()) {
        const MadeInLanguage* pack = MadeIn(language);
        if (pack == nullptr) continue;
        const auto& names = pack->names[static_cast<std::size_t>(kind)];
        // The first language that knows the text decides. As the language in use comes first, its
        // own reading goes before that of another language with the same text.
        if (const auto found = names.find(made); found != names.end()) return SayAgain(found->second);
    }
    return std::nullopt;
}

// Keeps only the id from the old text. The star's name is not read out of it but given by the
// caller, who can have it translated already.
std::optional<std::string> NameGenerator::ReadBeaconNameAgain(std::string_view _made,
                                                              std::string_view _starName) {
    const std::vector<std::string> ids = BeaconIdsIn(_made);
    // Leaves before any language's maps are built, so a text without an id costs little.
    if (ids.empty()) return std::nullopt;
    for (const SupportedLanguages language : ReadBackOrder()) {
        const MadeInLanguage* made = MadeIn(language);
        if (made == nullptr) continue;
        // A star's name may itself hold something shaped like an id, so each candidate is tried
        // until one fits the language's beacon text.
        for (const std::string& id : ids) {
            if (IsBeaconText(_made, made->beaconTemplate, id))
                return i18n::t(BEACON_KEY, {"ID", id, "STAR_NAME", _starName});
        }
    }
    return std::nullopt;
}

// Empty when the chance fails, which the caller takes as "no suffix". The key prefix is the same
// as in GetPlanetSuffixTranslationKey, which lets the read-back find the suffix again.
std::string NameGenerator::PickRandomPlanetSuffix(SeededRandomizer& _randomizer) {
    return OptionalCyclePick(ReadyCycles().planetSuffix, PLANET_SUFFIX_PERCENT,
                             PLANET_SUFFIX_NAME_TRANSLATION_PREFFIX, _randomizer);
}

std::string NameGenerator::PickRandomStationSuffix(SeededRandomizer& _randomizer) {
    return OptionalCyclePick(ReadyCycles().stationSuffix, STATION_SUFFIX_PERCENT,
                             STATION_SUFFIX_NAME_TRANSLATION_PREFFIX, _randomizer);
}

std::string NameGenerator::PickRandomSystemSuffix(SeededRandomizer& _randomizer) {
    return OptionalCyclePick(ReadyCycles().systemSuffix, SYSTEM_SUFFIX_PERCENT,
                             STAR_NAME_SUFFIX_TRANSLATION_PREFFIX, _randomizer);
}

std::string NameGenerator::PickRandomSystemPreffix(SeededRandomizer& _randomizer) {
    return OptionalCyclePick(ReadyCycles().systemPrefix, SYSTEM_PREFIX_PERCENT,
                             STAR_NAME_PREFFIX_TRANSLATION_PREFFIX, _randomizer);
}

// Making names and reading them back both rely on these key functions. TextsOf takes them by
// pointer, so they must keep the form of one string view in and one string out.
std::string NameGenerator::GetPlanetNameTranslationKey(std::string_view _name) {
    return Key(PLANET_NAME_TRANSLATION_PREFFIX, _name);
}
std::string NameGenerator::GetPlanetSuffixTranslationKey(std::string_view _name) {
    return Key(PLANET_SUFFIX_NAME_TRANSLATION_PREFFIX, _name);
}
std::string NameGenerator::GetStarNameTranslationKey(std::string_view _name) {
    return Key(STAR_NAME_TRANSLATION_PREFFIX, _name);
}
std::string NameGenerator::GetStarNamePreffixTranslationKey(std::string_view _name) {
    return Key(STAR_NAME_PREFFIX_TRANSLATION_PREFFIX, _name);
}
std::string NameGenerator::GetStarNameSuffixTranslationKey(std::string_view _name) {
    return Key(STAR_NAME_SUFFIX_TRANSLATION_PREFFIX, _name);
}
std::string NameGenerator::GetStationNameTranslationKey(std::string_view _name) {
    return Key(STATION_NAME_TRANSLATION_PREFFIX, _name);
}
std::string NameGenerator::GetStationSuffixTranslationKey(std::string_view _name) {
    return Key(STATION_SUFFIX_NAME_TRANSLATION_PREFFIX, _name);
}

// This and the table accessors below load the pools if needed. Do not keep the references across
// Reset, which destroys what they refer to.
const NamePools& NameGenerator::Pools() {
    return Tables().pools;
}
const NameGenerator::NameTable& NameGenerator::FirstNameListPerFactionPerGender() {
    return Tables().firstNameListPerFactionPerGender;
}
const NameGenerator::NameTable& NameGenerator::LastNameListPerFaction() {
    return Tables().lastNameListPerFaction;
}
const std::vector<std::string>& NameGenerator::DefaultAllowedTitleKey() {
    return Tables().defaultAllowedTitleKey;
}
const NameGenerator::NameTable& NameGenerator::SpecificTitleKeysPerFaction() {
    return Tables().specificTitleKeysPerFaction;
}
const NameGenerator::NameTable& NameGenerator::RandomNameAliases() {
    return Tables().randomNameAliases;
}
const NameGenerator::NameTable& NameGenerator::SpeakerFactionAliases() {
    return Tables().speakerFactionAliases;
}
// Shows the order as it stands now without advancing it; before the first pick this is still the
// order of the pool.
const std::vector<std::string>& NameGenerator::ShuffledPlanetNames() {
    return ReadyCycles().planetNames.names;
}
// The position of the last pick. It is 0 both before the first pick and after the last one of a
// round.
int NameGenerator::PlanetNameIndex() {
    return ReadyCycles().planetNames.index;
}

// Drops the read-back maps along with the pools because their recipes are built from pool entries;
// maps left over would still describe the old ones. Everything is built again at its next use.
void NameGenerator::Reset() {
    TablesSlot().reset();
    Cycles() = NameCycles{};
    MadeInSlot().clear();
}

}  // namespace Velmora::Tools
