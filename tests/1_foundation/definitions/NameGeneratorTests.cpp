/*
 * Checks name generation against the shipped content: the translation keys that picks build, the
 * shuffled name cycles, speaker names by faction and title, beacon identifiers and the fallbacks
 * for unreadable pools. The generator, the translation packs and the asset cache keep static
 * state, so the fixture clears them on both sides of a test and sets the content root again.
 * Randomness enters through a SeededRandomizer, and many tests compare its GenerationCount with an
 * exact number. Those counts are part of the contract: a pick that takes one draw more or less
 * shifts whatever is picked later from the same randomizer.
 */
#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace Velmora {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Tools::NameGenerator;
using Tools::NamePools;
using Tools::SeededRandomizer;
using Tools::Internationalization::i18n;

// The shipped pools and language packs, with the name tables and cycles forgotten around each test.
class NameGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // Sets the content root as well as clearing state, because the missing-pools test points the
    // root at another directory and that setting outlives the test. Running it from TearDown too
    // keeps the changed root and the stored language away from whatever runs next in the same
    // process.
    static void ResetAll() {
        NameGenerator::Reset();
        i18n::Reset();
        TestSupport::ConfiguredGame::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    }
    static bool Contains(const std::vector<std::string>& _list, const std::string& _value) {
        return std::find(_list.begin(), _list.end(), _value) != _list.end();
    }
};

TEST_F(NameGeneratorTest, ShippedPoolsHoldTheFixedCountsAndTranslateInEveryPack) {
    // The capture has to be open before Pools() is called: SetUp has just forgotten the tables, so
    // this call is the one that loads them and logs any trouble with their content.
    TestSupport::LogCapture log;
    const NamePools& pools = NameGenerator::Pools();
    EXPECT_THAT(log.others, ::testing::IsEmpty());
    for (const auto& expected : NamePools::expectedCounts) {
        const auto* pool = pools.Pool(expected.pool);
        // Fatal on purpose, since the size check below dereferences the pointer; a pool name the
        // lookup does not know ends the test here.
        ASSERT_NE(pool, nullptr) << expected.pool;
        EXPECT_EQ(pool->size(), expected.count) << expected.pool;
    }
    // find_first_of takes its argument as a set of letters, not as a word. The letter y counts as
    // a vowel: a root like Brykk has no other, and mangling replaces that y.
    for (const auto& root : pools.scrapperFirstNameRoot) {
        EXPECT_NE(root.find_first_of("yaeiou"), std::string::npos) << root;
    }

    // Every key a pick can build.
    std::vector<std::string> keys = {"velx.generic.officer.name",
                                     "velx.generated.star.name.with.preffix",
                                     "velx.generated.star.name.with.suffix",
                                     "velx.generated.star.name.with.preffix.and.suffix",
                                     "velx.generated.planet.name.with.suffix",
                                     "velx.generated.station.name.with.suffix",
                                     "velx.exploration.navigation.poi.name.beacon",
                                     "velx.exploration.navigationPanel.poi.unkown"};
    // Table keys end in the gender, and whatever does not end in ".female" is taken as male.
    // Scrapper entries are skipped because their keys come from a different function, used further
    // down.
    for (const auto& [key, names] : NameGenerator::FirstNameListPerFactionPerGender()) {
        if (key.starts_with("scrapper.")) continue;
        const auto gender = key.ends_with(".female") ? PersonGender::Female : PersonGender::Male;
        for (const auto& name : names)
            keys.push_back(NameGenerator::GetFirstNameTranslationKey(name, gender));
    }
    // Both genders are asked for because the female key differs only for last names listed as
    // having a female form. For the others the same key is added twice, which merely repeats a
    // lookup.
    for (const auto& [faction, names] : NameGenerator::LastNameListPerFaction()) {
        for (const auto& name : names) {
            keys.push_back(NameGenerator::GetLastNameTranslationKey(name, PersonGender::Male));
            keys.push_back(NameGenerator::GetLastNameTranslationKey(name, PersonGender::Female));
        }
    }
    for (const auto& name : pools.scrapperMaleFirstNamePreGenerated)
        keys.push_back(NameGenerator::GetScrapperFirstNameTranslationKey(name, "male"));
    for (const auto& name : pools.scrapperFemaleFirstNamePreGenerated)
        keys.push_back(NameGenerator::GetScrapperFirstNameTranslationKey(name, "female"));
    for (const auto* gender : {"male", "female"}) {
        for (const auto& title : NameGenerator::DefaultAllowedTitleKey())
            keys.push_back(std::string("speakertitle.generic.") + gender + "." + title);
        // Only the part of the table key before its first dot goes into the translation key. If
        // there is no dot, find returns npos and substr keeps the whole text as the faction.
        for (const auto& [factionTitle, titles] : NameGenerator::SpecificTitleKeysPerFaction()) {
            const std::string faction = factionTitle.substr(0, factionTitle.find('.'));
            for (const auto& title : titles)
                keys.push_back("speakertitle." + faction + "." + gender + "." + title);
        }
        for (const auto& title : pools.churchDefaultTitle)
            keys.push_back(std::string("speakertitle.church.") + gender + "." + title);
    }
    // These titles get no faction or gender segment here, so the pool entry itself has to carry
    // the rest of the key after "speakertitle.".
    for (const auto& title : pools.zavozadDefaultTitle) keys.push_back("speakertitle." + title);
    for (const auto& name : pools.planetsName)
        keys.push_back(NameGenerator::GetPlanetNameTranslationKey(name));
    for (const auto& name : pools.planetSuffix)
        keys.push_back(NameGenerator::GetPlanetSuffixTranslationKey(name));
    for (const auto& name : pools.systemsName) keys.push_back(NameGenerator::GetStarNameTranslationKey(name));
    for (const auto& name : pools.systemsPrefix)
        keys.push_back(NameGenerator::GetStarNamePreffixTranslationKey(name));
    for (const auto& name : pools.systemsSuffix)
        keys.push_back(NameGenerator::GetStarNameSuffixTranslationKey(name));
    for (const auto& name : pools.stationsName)
        keys.push_back(NameGenerator::GetStationNameTranslationKey(name));
    for (const auto& name : pools.stationSuffix)
        keys.push_back(NameGenerator::GetStationSuffixTranslationKey(name));

    // A missing pack is fatal because its pointer is used right below, while a missing key is not,
    // so one run lists all the gaps in all six languages.
    for (const auto* language : {"EN", "FR", "DE", "RU", "ZH", "ES"}) {
        const auto pack = i18n::GetPack(language, std::nullopt);
        ASSERT_NE(pack, nullptr) << language;
        for (const auto& key : keys)
            EXPECT_TRUE(i18n::TryTranslate(pack.get(), key).has_value()) << language << " " << key;
    }
}

// The cycle steps forward before it reads, so the first name comes from position 1. The 77 names
// are then read from positions 1 to 76 and last from 0, and the pick that starts from 0 is the one
// that shuffles.
TEST_F(NameGeneratorTest, PlanetCycleGivesEveryNameOnceThenReshuffles) {
    NameGenerator::ResetNamesGeneration();
    SeededRandomizer randomizer(42);
    const std::string first = NameGenerator::PickRandomPlanetName(randomizer);
    ASSERT_EQ(NameGenerator::PlanetNameIndex(), 1);
    // Kept as a copy, because it is compared with the generator's own list both before and after
    // the reshuffle.
    const std::vector<std::string> order = NameGenerator::ShuffledPlanetNames();
    // Only the start is compared, as a picked planet name may carry a suffix after the pool name.
    EXPECT_THAT(first, StartsWith(order[1]));

    std::set<std::string> seen = {order[1]};
    for (int i = 1; i < 77; ++i) {
        NameGenerator::PickRandomPlanetName(randomizer);
        // The index is read after the pick, when it points at the name just used. Collecting pool
        // names rather than returned names keeps suffixes from hiding a repeat.
        seen.insert(order[static_cast<std::size_t>(NameGenerator::PlanetNameIndex())]);
    }
    EXPECT_EQ(seen.size(), 77u);
    EXPECT_EQ(NameGenerator::PlanetNameIndex(), 0);  // position 0 came last
    // Coming back to position 0 does not shuffle by itself; the order stays as it was until the
    // next pick.
    EXPECT_EQ(NameGenerator::ShuffledPlanetNames(), order);

    const int before = randomizer.GenerationCount();
    NameGenerator::PickRandomPlanetName(randomizer);  // the 78th reshuffles: 77 draws, then the suffix
    EXPECT_GE(randomizer.GenerationCount() - before, 78);
    EXPECT_EQ(NameGenerator::PlanetNameIndex(), 1);
    EXPECT_NE(NameGenerator::ShuffledPlanetNames(), order);
}

// No ResetNamesGeneration call here, unlike in the neighbouring cycle tests: SetUp has dropped the
// cycles, so each of these picks must prepare its own cycle without raising an assert.
TEST_F(NameGeneratorTest, CyclesResetThemselvesBeforeTheFirstReset) {
    SeededRandomizer randomizer(3);
    TestSupport::LogCapture log;
    EXPECT_FALSE(NameGenerator::PickRandomStationName(randomizer).empty());
    EXPECT_FALSE(NameGenerator::PickRandomSystemOrSunName(randomizer).empty());
    EXPECT_FALSE(NameGenerator::PickRandomCommandoName(randomizer).empty());
    EXPECT_THAT(log.asserts, ::testing::IsEmpty());
}

TEST_F(NameGeneratorTest, SameSeedsGiveTheSameNamesAfterAReset) {
    auto roll = [] {
        // The cycles are static and survive between the two rolls. Without this reset the second
        // roll would carry on where the first stopped and give other names despite the equal seed.
        NameGenerator::ResetNamesGeneration();
        SeededRandomizer randomizer(2024);
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i) {
            // The five kinds of pick share one randomizer, so a change in the draws of one of them
            // alters the names that follow as well.
            names.push_back(NameGenerator::PickRandomSystemOrSunName(randomizer));
            names.push_back(NameGenerator::PickRandomPlanetName(randomizer));
            names.push_back(NameGenerator::PickRandomStationName(randomizer));
            names.push_back(NameGenerator::PickRandomCommandoName(randomizer));
            names.push_back(NameGenerator::PickRandomPersonName(randomizer, PersonGender::Female));
        }
        // With the draw count as the last entry, the comparison also fails when two rolls give
        // equal names but use up different numbers of draws.
        names.push_back(std::to_string(randomizer.GenerationCount()));
        return names;
    };
    EXPECT_EQ(roll(), roll());
}

TEST_F(NameGeneratorTest, PersonNamesTakeTwoDrawsAndGenderizeListedLastNames) {
    SeededRandomizer randomizer(7);
    const std::string name = NameGenerator::PickRandomPersonName(randomizer, PersonGender::Male);
    EXPECT_EQ(randomizer.GenerationCount(), 2);
    EXPECT_THAT(name, ::testing::MatchesRegex("[A-Za-z]+ [A-Za-z]+"));

    // Novak is listed with a female form, so its female key gains a "female" segment and
    // translates to Novakova; the male key has no gender segment. Thorne is not listed and keeps
    // the plain key for a woman. First-name keys, in contrast, name the gender.
    EXPECT_EQ(NameGenerator::GetLastNameTranslationKey("Novak", PersonGender::Female),
              "velx.generated.lastname.female.novak");
    EXPECT_EQ(NameGenerator::GetLastNameTranslationKey("Novak", PersonGender::Male),
              "velx.generated.lastname.novak");
    EXPECT_EQ(NameGenerator::GetLastNameTranslationKey("Thorne", PersonGender::Female),
              "velx.generated.lastname.thorne");
    EXPECT_EQ(NameGenerator::GetLastNameTranslation("Novak", PersonGender::Female), "Novakova");
    EXPECT_EQ(NameGenerator::GetFirstNameTranslationKey("Ada", PersonGender::Female),
              "velx.generated.firstname.female.ada");

    // The commando cycles shuffle both genders first (107 + 117 draws), then one draw picks the gender.
    SeededRandomizer commandos(9);
    EXPECT_FALSE(NameGenerator::PickRandomCommandoName(commandos).empty());
    // 225 draws in total. The name itself costs none, because it is read from the list that has
    // just been shuffled.
    EXPECT_EQ(commandos.GenerationCount(), 107 + 117 + 1);
    // The gender not picked is still at its start, so the next name shuffles it again.
    NameGenerator::PickRandomCommandoName(commandos);
    // The second pick brings the count to 333 or 343, depending on which gender's list is shuffled
    // again.
    EXPECT_THAT(commandos.GenerationCount(), AnyOf(225 + 107 + 1, 225 + 117 + 1));
}

TEST_F(NameGeneratorTest, SpeakerKeysThatDoNotResolveGetNoName) {
    SeededRandomizer randomizer(1);
    // In order: no gender, one part too many, a title that does not resolve, an unknown faction
    // and an empty key. Each has to give nullopt rather than a partial name.
    for (const char* key :
         {"civilian", "civilian.male.boss.extra", "civilian.male.pilot", "robot.male", ""}) {
        EXPECT_EQ(NameGenerator::PickRandomFullNameForNpc(key, &randomizer), std::nullopt) << key;
    }
    // Without a randomizer a fresh one is used.
    EXPECT_TRUE(NameGenerator::PickRandomFullNameForNpc("empire.female").has_value());
}

TEST_F(NameGeneratorTest, SpeakerNamesFollowFactionAndTitle) {
    const auto& pools = NameGenerator::Pools();
    // The pattern has to match the whole name, and draws is the exact number of random numbers the
    // pick may use, title included.
    struct Case {
        const char* key;
        std::string pattern;
        int draws;
    };
    // A title chosen from several costs one draw, so a housekb boss needs three: title, first name
    // and last name. Captain is the single choice and costs none, leaving two. The mixed-case
    // Empire key shows that speaker keys are accepted in any case.
    const std::vector<Case> cases = {
        // An alias is named like the key it borrows from: first and last name.
        {"civilian.male.smuggler", "[A-Za-z]+ [A-Za-z]+", 2},
        {"Empire.Female.Captain", "Captain [A-Za-z]+ [A-Za-z]+", 2},
        // A church speaker without a title gets a church title around the name.
        {"church.female", "(Abbess|Deaconess|Prioress) [A-Za-z]+", 2},
        {"church.male.boss", "(Bishop|Cardinal) [A-Za-z]+", 2},
        // The pragmah title is lower-cased and put in front; the key's title adds nothing.
        {"zavozad.male.boss", "elder [A-Za-z]+", 2},
        {"housekb.male.boss", "(Warlord|Baron) [A-Za-z]+ [A-Za-z]+", 3},
        {"houseas.female.captain", "Captain [A-Za-z]+ [A-Za-z]+", 2},
        {"phalanx.female", "[A-Za-z]+", 1},
    };
    for (const auto& c : cases) {
        // Several seeds are needed because some patterns allow alternative titles, while the draw
        // count must stay the same whichever one is chosen.
        for (int seed = 1; seed <= 20; ++seed) {
            SeededRandomizer randomizer(seed);
            const auto name = NameGenerator::PickRandomFullNameForNpc(c.key, &randomizer);
            ASSERT_TRUE(name.has_value()) << c.key;
            EXPECT_THAT(*name, ::testing::MatchesRegex(c.pattern)) << c.key << " gave " << *name;
            EXPECT_EQ(randomizer.GenerationCount(), c.draws) << c.key;
        }
    }
    SeededRandomizer randomizer(5);
    // houseas has no captain title of its own, so the generic one is used. With nothing to choose
    // from, the randomizer is not touched.
    EXPECT_EQ(NameGenerator::PickTitleTranslationKeyForNpc("houseas", "female", "captain", randomizer),
              "speakertitle.generic.female.captain");
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    EXPECT_THAT(NameGenerator::PickTitleTranslationKeyForNpc("housekb", "male", "boss", randomizer),
                AnyOf("speakertitle.housekb.male." + pools.housekbBossTitle[0],
                      "speakertitle.housekb.male." + pools.housekbBossTitle[1]));
}

TEST_F(NameGeneratorTest, ScrapperNamesAreMangledRootsOrReadyNamesInRussian) {
    for (int seed = 1; seed <= 30; ++seed) {
        SeededRandomizer male(seed);
        // The y gives way to one or two vowels and the closing consonants may gain one more, so
        // Brakk and Braikkk both fit. Three draws are used whatever the outcome.
        const std::string name = NameGenerator::GenerateScrapperName("Brykk", "male", male);
        EXPECT_EQ(male.GenerationCount(), 3);
        EXPECT_EQ(name.find('y'), std::string::npos) << name;
        EXPECT_THAT(name, ::testing::MatchesRegex("Br[aeiou]{1,2}kkk?")) << name;

        SeededRandomizer female(seed);
        // The female form takes one draw more than the male one and puts vowels after the first
        // consonant: Garom, for instance, fits the pattern.
        const std::string femaleName = NameGenerator::GenerateScrapperName("Grom", "female", female);
        EXPECT_EQ(female.GenerationCount(), 4);
        EXPECT_THAT(femaleName, ::testing::MatchesRegex("G[aeiou]{1,2}r[aeiou]{0,2}o?mm?")) << femaleName;
    }

    TestSupport::ConfiguredGame game;
    // The stored language decides how a scrapper is named. With RU selected the mangled root gives
    // way to an entry of the ready-made list, which is what the loop below checks.
    Engine::StoredSettings::SetString("SelectedLanguage", "RU");
    const auto& ready = NameGenerator::Pools().scrapperMaleFirstNamePreGenerated;
    for (int seed = 1; seed <= 10; ++seed) {
        SeededRandomizer randomizer(seed);
        const auto name = NameGenerator::PickRandomFullNameForNpc("scrapper.male", &randomizer);
        ASSERT_TRUE(name.has_value());
        EXPECT_TRUE(Contains(ready, *name)) << *name;  // the root was drawn, then a ready name
        // Exactly two, so no mangling draws are spent on the root that is thrown away.
        EXPECT_EQ(randomizer.GenerationCount(), 2);
    }
}

TEST_F(NameGeneratorTest, BeaconIdentifiersUseTwoLettersFromAToYAndANumberBelow500) {
    const Navigation::NavigationSystem system("Vega");
    const std::regex pattern("Beacon ([A-Y]{2})-([0-9]+) of Vega");
    std::set<char> letters;
    for (int seed = 1; seed <= 300; ++seed) {
        SeededRandomizer randomizer(seed);
        const std::string name =
            NameGenerator::GetRandomPOIName(Navigation::POICategory::Beacon, &system, randomizer);
        std::smatch match;
        // Fatal, because the capture groups read below are only meaningful after a successful
        // match.
        ASSERT_TRUE(std::regex_match(name, match, pattern)) << name;
        const int number = std::stoi(match[2]);
        EXPECT_GE(number, 1);
        EXPECT_LT(number, 500);
        letters.insert(match[1].str()[0]);
        // One draw for each letter and one for the number.
        EXPECT_EQ(randomizer.GenerationCount(), 3);
    }
    EXPECT_EQ(letters.count('Z'), 0u);
    SeededRandomizer randomizer(1);
    // The value 7 is a category without a naming rule. The system pointer is null here, so this
    // path must answer without reading it.
    EXPECT_EQ(NameGenerator::GetRandomPOIName(static_cast<Navigation::POICategory>(7), nullptr, randomizer),
              "Unknown");
}

TEST_F(NameGeneratorTest, SpeakerKeyLookups) {
    EXPECT_EQ(NameGenerator::GetAlias("church.male.b"), "church.male");
    EXPECT_EQ(NameGenerator::GetAlias("child.female"), "civilian.female");
    EXPECT_EQ(NameGenerator::GetAlias("Child.female"), std::nullopt);  // ordinal comparison
    EXPECT_EQ(NameGenerator::GetNarratorFactionAlias("cikk"), "scrapper");
    // Unlike GetAlias, this lookup ignores case, so Pirate resolves. It also follows faction
    // aliases, which turns cikk into scrapper.
    EXPECT_EQ(NameGenerator::GetNarratorFaction("Pirate.male.boss"), "pirate");
    EXPECT_EQ(NameGenerator::GetNarratorFaction("cikk.male"), "scrapper");
    EXPECT_EQ(NameGenerator::GetNarratorFaction("nobody"), std::nullopt);
    EXPECT_EQ(NameGenerator::GetNarratorFaction(""), std::nullopt);
}

TEST_F(NameGeneratorTest, MissingPoolsAreReportedAndPicksStaySafe) {
    // Moved after SetUp has emptied the caches, so the first pick below tries to load from this
    // directory and fails.
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    TestSupport::LogCapture log;
    log.Expect("Missing asset \"definitions/NamePools\"");
    log.Expect("definitions/NamePools.json: the name pools could not be read");
    log.Expect("Given enumerable should not be empty", 2);
    log.Expect("Missing asset \"LanguagePacks/EN_TranslationPack\"");
    log.Expect("Unable to find translation pack EN in LanguagePacks/");
    log.Expect("No translation pack found at \"LanguagePacks/\" path for");
    // With no pools to pick from, the chosen first and last names are empty, which is why these
    // keys end in a bare dot.
    log.Expect("Unable to find key: 'velx.generated.firstname.male.' from");
    log.Expect("Unable to find key: 'velx.generated.lastname.' from");
    log.Expect("Unable to find key: 'velx.generic.officer.name' from");
    log.Expect("A name cycle has no names to give", 2);
    log.Expect("Unable to find key: 'velx.planet.name.' from language '' in");
    log.Expect("Unable to find key: 'velx.planet.suffix.name.' from");
    log.Expect("Unable to find key:");
    SeededRandomizer randomizer(1);
    // "MT:" marks a key without a translation. The name template itself is missing here, so its
    // key is the whole result; value_or turns a nullopt into a readable mismatch instead of an
    // invalid access.
    EXPECT_EQ(NameGenerator::PickRandomFullNameForNpc("empire.male", &randomizer).value_or("?"),
              "MT:velx.generic.officer.name");
    EXPECT_THAT(log.others, ::testing::Contains(HasSubstr("definitions/NamePools.json")));
    EXPECT_THAT(NameGenerator::PickRandomPlanetName(randomizer), StartsWith("MT:"));
}

}  // namespace
}  // namespace Velmora
