/*
 * Officers are rolled here from JSON templates and a seed, and the results are checked against a
 * golden file, a hand replay of the draws and single rules. The fixture clears the shared state
 * (name generator, language packs, configured game, assets) around each test, and a test that
 * needs a configuration installs its own ConfiguredGame before it rolls. The order and number of
 * draws is the contract under test: an extra draw shifts everything rolled after it for the same
 * seed. Reports made on fallback paths are taken from a LogCapture and compared as text.
 */
#include "DefinitionsTestSupport.h"
#include "FakeCurrentRun.h"
#include "TuningTestSupport.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/GenericOfficerRandomizer.h"
#include "1_foundation/definitions/IBattleshipOfficers.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Velmora {
namespace {

using Expedition::OfficerSkill;
using Fight::OfficerDefinition;
using InfoPanels::OfficerAbilityType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using TestSupport::LogCapture;
using TestSupport::RecordFromJson;
using Tools::SeededRandomizer;

// A battleship whose officers hold the given abilities.
class FakeBattleship : public IBattleshipOfficers {
public:
    explicit FakeBattleship(std::vector<OfficerAbilityType> _abilities) : abilities(std::move(_abilities)) {}
    // Counts repeats too: a list holding one ability twice gives 2, and an ability not in the list
    // gives 0.
    int CountOfficerWithAbility(OfficerAbilityType _type) const override {
        return static_cast<int>(std::count(abilities.begin(), abilities.end(), _type));
    }
    std::vector<OfficerAbilityType> abilities;
};

// Fields missing from the JSON keep the record's defaults. A template without "lifeMax" therefore
// still has life, which the override test below relies on.
OfficerDefinition Template(std::string_view _json) {
    return RecordFromJson<OfficerDefinition>(_json);
}

// The shipped content and language packs, with every static forgotten around each test.
class OfficerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // Runs before the test as well as after it, so state left behind by code outside this fixture
    // cannot reach the first roll. The content root is set on both passes.
    static void ResetAll() {
        Tools::NameGenerator::Reset();
        Tools::Internationalization::i18n::Reset();
        TestSupport::ConfiguredGame::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    }
    // The capture lives just as long as the load, so what the loader logs stays apart from the
    // capture a test opens afterwards.
    static std::shared_ptr<Configuration> ShippedConfiguration() {
        LogCapture log;
        return ConfigurationLoader::Load("Configuration");
    }
};

// Enums are written as their integer values, so renumbering a job, skill, ability or gender
// changes the golden text even when the draws are the same. Skills keep the order in which the
// officer holds them. The name goes last because it may contain spaces.
std::string Describe(const OfficerDefinition& _officer) {
    std::ostringstream line;
    line << "job " << static_cast<int>(_officer.Job()) << " skills";
    for (const auto skill : _officer.Skills()) line << ' ' << static_cast<int>(skill);
    line << " | " << _officer.Height() << " | " << _officer.Weight() << " | " << _officer.Age()
         << " | ability " << static_cast<int>(_officer.OfficerAbillity()) << " | gender "
         << static_cast<int>(_officer.Gender()) << " | life " << _officer.FullLife() << " | look "
         << _officer.PrefabSeed() << " | " << _officer.I18nName();
    return line.str();
}

// Pins the complete outcome of the shipped procedural templates, 200 rolls for each: 100 from the
// seed alone and 100 with a faction and a battleship. A change to the shipped templates or names
// alters the text just as a change to the roll does.
TEST_F(OfficerTest, ProceduralRollsMatchTheCommittedGoldenFile) {
    TestSupport::ConfiguredGame game(ShippedConfiguration());
    const auto* officers = GameConfig::GetDatabase<Fight::OfficerDatabase>(DatabaseType::Officers);
    ASSERT_NE(officers, nullptr);

    std::ostringstream rolled;
    LogCapture log;
    // The count follows from the loop below. Seeds 1 to 100 modulo 8 give the remainders 1 to 4
    // thirteen times and 0, 5, 6 and 7 twelve times, so 24 is twelve rolls in each of two
    // templates. Changing the seed range moves this number.
    log.Expect("Unimplemented GetOfficerAbilityForFaction pragmah", 24);
    log.Expect("Unimplemented GetOfficerAbilityForFaction phalanx", 24);
    int templates = 0;
    for (const auto& entry : officers->Entries()) {
        if (entry == nullptr || !entry->IsProcedural()) continue;
        ++templates;
        for (int seed = 1; seed <= 100; ++seed) {
            rolled << entry->Id() << ' ' << seed << ": "
                   << Describe(*entry->CreateRandomOfficerDefinition(seed)) << '\n';
        }
        // Crews of each faction, in the second sector, for a battleship holding a hull repairer.
        TestSupport::FakeCurrentRun run;
        // The run is scoped to one template, so it is gone again before the next template makes
        // its seed-only rolls.
        run.sector = 2;
        const FakeBattleship battleship({OfficerAbilityType::repairHull});
        for (int seed = 1; seed <= 100; ++seed) {
            // Walks through the faction numbers 0 to 7 as the seed rises: seed 7 gives 7, seed 8
            // gives 0, seed 9 gives 1.
            const auto faction = static_cast<FactionName>(seed % 8);
            rolled << entry->Id() << ' ' << seed << " faction " << static_cast<int>(faction) << ": "
                   << Describe(*entry->CreateRandomOfficerDefinition(seed, faction, &battleship)) << '\n';
        }
    }
    // Guards against an empty pass: with no procedural entries the loop would roll nothing, and a
    // golden file written from that would match.
    EXPECT_GE(templates, 3);
    // Only the factions without a row of their own report.
    for (const auto& message : log.asserts)
        EXPECT_THAT(message, HasSubstr("Unimplemented GetOfficerAbilityForFaction"));

    const std::filesystem::path golden =
        std::filesystem::path(VELMORA_TEST_DATA_DIR) / "officers" / "procedural-rolls.txt";
    // Just the presence of the variable counts, whatever its value. The temporary stream closes at
    // the end of its statement, so the read below finds the whole text, and an updating run
    // compares the rolls with what it has just written.
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden) << rolled.str();
    }
    std::ifstream file(golden);
    // Stops here, since going on without the file would bury the cause under a difference of the
    // whole text.
    ASSERT_TRUE(file.good()) << golden << " is missing; run with VELMORA_UPDATE_GOLDEN=1 to write it";
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(rolled.str(), expected.str()) << "a procedural officer roll changed its draws";
}

// Replays the roll's draws by hand: job, skills child, (second-tier child), three measures,
// (ability child or direct draw), (laser focus skill), gender, name child, look.
TEST_F(OfficerTest, RollTakesItsDrawsInTheFixedOrder) {
    struct Case {
        const char* json;
        // Picks the older roll, which draws the ability straight from the officer's own generator
        // where the current one hands that step to a child generator.
        bool preV300;
    };
    // The cases cover the branches that change the number of draws: one or two tiers, an authored
    // or a rolled ability, and the older roll. In t4 the ability 9 is laserFocus, so its life goes
    // from 10 to 8 and it ends with four skills: two for the job, one for the tier, one for the
    // focus.
    const Case cases[] = {
        {R"({"id": "t1", "tags": ["procedural", "tier=1"]})", false},
        {R"({"id": "t2", "tags": ["procedural", "tier=2"]})", false},
        {R"({"id": "t3", "tags": ["procedural", "tier=1"], "officerAbillity": 3})", false},
        {R"({"id": "t4", "tags": ["procedural", "tier=2"], "officerAbillity": 9, "lifeMax": 10})", false},
        {R"({"id": "t5", "tags": ["procedural", "tier=2"]})", true},
    };
    for (const Case& c : cases) {
        const OfficerDefinition officerTemplate = Template(c.json);
        for (int seed = 1; seed <= 40; ++seed) {
            LogCapture log;
            // No configuration is installed in this test, so a roll that looks for one logs this
            // message. Whether that happens depends on the ability rolled, hence allowed and not
            // expected.
            log.Allow("Unable to find ConfigurationHolder in the scene");
            const auto officer = c.preV300 ? officerTemplate.CreateRandomOfficerDefinition_PreV300(seed)
                                           : officerTemplate.CreateRandomOfficerDefinition(seed);
            EXPECT_THAT(log.TakeAsserts(), IsEmpty()) << c.json;

            // Starts from the same seed as the roll under test. From here on the statements must
            // stay in this order, because each result depends on how many draws came before it.
            SeededRandomizer r(seed);
            // The upper bound is exclusive for integers, so this gives the jobs 0 to 2.
            const auto job = static_cast<Expedition::OfficerJob>(r.Range(0, 3));
            // Making a child costs the parent exactly one draw. However many draws the skills then
            // take from the child, the measures that follow stay at the same place in the parent's
            // sequence.
            SeededRandomizer skillsChild = r.CreateChild();
            auto skills = Expedition::SkillsAndJobs::PickRandomSkillsForJob(job, &skillsChild);
            if (officerTemplate.IsSecondTier()) {
                SeededRandomizer child = r.CreateChild();
                // The skills already held are passed in so that the new one differs from them.
                skills.push_back(Expedition::SkillsAndJobs::GetOtherRandomSkill(child, skills));
            }
            const std::string height = std::to_string(r.Range(145, 220)) + " cm";
            const std::string weight = std::to_string(r.Range(50, 100)) + " kg";
            const std::string age = std::to_string(r.Range(20, 80)) + " years";
            OfficerAbilityType ability = officerTemplate.OfficerAbillity();
            // An authored ability skips this block without taking a draw, so gender, name and look
            // come one draw earlier than for a rolled ability.
            if (ability == OfficerAbilityType::none) {
                if (c.preV300) {
                    // Starts at 1 to leave out none, and the exclusive bound makes 18 the highest
                    // ability this can give.
                    ability = static_cast<OfficerAbilityType>(r.Range(1, 19));
                } else {
                    SeededRandomizer child = r.CreateChild();
                    ability = OfficerDefinition::GenerateAbilityType(child, std::nullopt, nullptr);
                }
            }
            float life = officerTemplate.FullLife();
            if (ability == OfficerAbilityType::laserFocus) {
                // Draws from the parent and not from a child, so for laserFocus officers the
                // gender, name and look are shifted as well.
                skills.push_back(Expedition::SkillsAndJobs::GetOtherRandomSkill(r, skills));
                // The cost that applies when no configuration is installed;
                // LaserFocusAddsASkillAndCostsLife sets a different one.
                life -= 2.0f;
            }
            const PersonGender gender = r.Value() < 0.5f ? PersonGender::Female : PersonGender::Male;
            // Read before the child is made: the count so far plus one is the number of the draw
            // that CreateChild is about to take.
            const int nameDraw = r.GenerationCount() + 1;
            SeededRandomizer nameChild = r.CreateChild();
            const std::string name = Tools::NameGenerator::PickRandomPersonName(nameChild, gender);
            // The last draw of the roll. The officer keeps it as its prefab seed, while the seed
            // passed in is kept separately as the generic seed.
            const int look = r.IntValue();

            EXPECT_EQ(officer->Job(), job);
            EXPECT_EQ(std::vector<OfficerSkill>(officer->Skills().begin(), officer->Skills().end()), skills);
            EXPECT_EQ(officer->Height(), height);
            EXPECT_EQ(officer->Weight(), weight);
            EXPECT_EQ(officer->Age(), age);
            EXPECT_EQ(officer->OfficerAbillity(), ability);
            EXPECT_FLOAT_EQ(officer->FullLife(), life);
            EXPECT_EQ(officer->Gender(), gender);
            EXPECT_EQ(officer->I18nName(), name);
            EXPECT_EQ(officer->PrefabSeed(), look);
            EXPECT_EQ(officer->GenericSeed(), seed);
            EXPECT_TRUE(officer->IsProcedural());
            EXPECT_TRUE(officer->Description().empty());
            const std::size_t expectedSkills = (officerTemplate.IsSecondTier() ? 3u : 2u) +
                                               (ability == OfficerAbilityType::laserFocus ? 1u : 0u);
            EXPECT_EQ(officer->Skills().size(), expectedSkills);
            // An authored ability makes no ability child: the name comes from the 7th draw.
            if (std::string_view(c.json).find("\"t3\"") != std::string_view::npos) {
                // Counted out: job 1, skills child 2, height, weight and age 3 to 5, gender 6,
                // name 7. A first-tier officer with a rolled ability has the ability child as draw
                // 6, which moves the name to 8, or later with laserFocus.
                EXPECT_EQ(nameDraw, 7);
            }
        }
    }
}

TEST_F(OfficerTest, MeasuresStayBelowTheirUpperBounds) {
    const OfficerDefinition officerTemplate = Template(R"({"id": "t", "tags": ["procedural"]})");
    int tallest = 0;
    for (int seed = 1; seed <= 2000; ++seed) {
        const auto officer = officerTemplate.CreateRandomOfficerDefinition(seed);
        // The measures are texts such as "180 cm"; stoi reads the leading digits and stops at the
        // space.
        const int height = std::stoi(officer->Height());
        const int weight = std::stoi(officer->Weight());
        const int age = std::stoi(officer->Age());
        tallest = std::max(tallest, height);
        EXPECT_TRUE(height >= 145 && height < 220) << height;
        EXPECT_TRUE(weight >= 50 && weight < 100) << weight;
        EXPECT_TRUE(age >= 20 && age < 80) << age;
    }
    // The bounds alone would also pass for a range that is too narrow. Over 2000 seeds at least
    // one height has to land in the top five values, 215 to 219.
    EXPECT_GE(tallest, 215);
}

TEST_F(OfficerTest, LaserFocusAddsASkillAndCostsLife) {
    auto configuration = std::make_shared<Configuration>();
    Engine::JsonRecord::FromJson(
        *Engine::ParseJson(R"({"officerConfiguration": {"focusLifeToSubstract": 3}})", "inline"),
        *configuration);
    // Has to be in place before the roll, which reads the cost from the configured game. The 3
    // differs from the cost of 2 used without a configuration, so the result shows that the
    // setting was read: 8 - 3 = 5.
    TestSupport::ConfiguredGame game(configuration);
    const OfficerDefinition officerTemplate =
        Template(R"({"id": "t", "tags": ["procedural", "tier=1"], "officerAbillity": 9, "lifeMax": 8})");
    const auto officer = officerTemplate.CreateRandomOfficerDefinition(11);
    // Two skills for the job plus the one that laserFocus adds; tier=1 brings no further skill.
    EXPECT_EQ(officer->Skills().size(), 3u);
    EXPECT_FLOAT_EQ(officer->FullLife(), 5.0f);
    EXPECT_FLOAT_EQ(officerTemplate.FullLife(), 8.0f);  // the template is untouched
}

TEST_F(OfficerTest, FactionCrewAbilities) {
    // Scrappers in the first sector of the first chapter never get the recycler.
    std::map<OfficerAbilityType, int> seen;
    for (int seed = 1; seed <= 400; ++seed) {
        SeededRandomizer randomizer(seed);
        seen[OfficerDefinition::GetOfficerAbilityForFaction(FactionName::scrapper, randomizer, nullptr, 1,
                                                            1)]++;
        // One draw even though an ability is barred: the barred one is left out of the choice and
        // not rolled again until another turns up.
        EXPECT_EQ(randomizer.GenerationCount(), 1);
    }
    EXPECT_EQ(seen.count(OfficerAbilityType::squadronRecycler), 0u);
    // With 400 seeds the four abilities left to scrappers all turn up, so this checks the full set
    // and not just the missing recycler.
    EXPECT_EQ(seen.size(), 4u);
    seen.clear();
    for (int seed = 1; seed <= 400; ++seed) {
        SeededRandomizer randomizer(seed);
        // Only the last argument differs from the loop above, and that alone brings the recycler
        // back.
        seen[OfficerDefinition::GetOfficerAbilityForFaction(FactionName::scrapper, randomizer, nullptr, 1,
                                                            2)]++;
    }
    // In a map, count tells whether the key is present: 1 means rolled at least once, not exactly
    // once.
    EXPECT_EQ(seen.count(OfficerAbilityType::squadronRecycler), 1u);

    // A house KB crew that holds all four of its abilities: reported, then one more draw.
    const FakeBattleship full({OfficerAbilityType::repairHull, OfficerAbilityType::speedUpCriticalRepair,
                               OfficerAbilityType::boostSquadronFire, OfficerAbilityType::proximityDefense});
    for (int seed = 1; seed <= 50; ++seed) {
        LogCapture log;
        SeededRandomizer randomizer(seed);
        const auto ability =
            OfficerDefinition::GetOfficerAbilityForFaction(FactionName::housekb, randomizer, &full, 2, 1);
        // With the four abilities held, no candidate is left and the pick comes back as index -1.
        // That is reported and does not stop the roll.
        EXPECT_THAT(log.TakeAsserts(), ElementsAre("index should not be equal to -1"));
        // The fallback is checked by range alone. The range starts at speedUpCriticalRepair, which
        // this crew already holds, so a repeat is accepted here.
        EXPECT_GE(static_cast<int>(ability), static_cast<int>(OfficerAbilityType::speedUpCriticalRepair));
        EXPECT_LE(static_cast<int>(ability), static_cast<int>(OfficerAbilityType::boostSquadronStealthSpeed));
        // The failed pick takes no draw of its own; the single one counted is the fallback's.
        EXPECT_EQ(randomizer.GenerationCount(), 1);
    }
    // A held ability is not rolled again.
    const FakeBattleship three({OfficerAbilityType::repairHull, OfficerAbilityType::speedUpCriticalRepair,
                                OfficerAbilityType::boostSquadronFire});
    // Three of the four abilities are held, so one candidate remains and the outcome does not hang
    // on the seed.
    SeededRandomizer randomizer(5);
    EXPECT_EQ(OfficerDefinition::GetOfficerAbilityForFaction(FactionName::housekb, randomizer, &three, 2, 1),
              OfficerAbilityType::proximityDefense);

    // Factions without their own row report and use the common table.
    LogCapture log;
    SeededRandomizer pragmah(3);
    const auto ability =
        OfficerDefinition::GetOfficerAbilityForFaction(FactionName::pragmah, pragmah, nullptr, 2, 2);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Unimplemented GetOfficerAbilityForFaction pragmah"));
    // The two abilities are checked by name because they must not come out of the common table for
    // this crew.
    EXPECT_NE(ability, OfficerAbilityType::goldenBoy);
    EXPECT_NE(ability, OfficerAbilityType::laserFocus);
}

TEST_F(OfficerTest, RoomDrawFallsBackToUniformWhenEveryRoomWeighsNothing) {
    // Five weights of 0 add up to nothing, so the weighted pick finds no room and gives index -1.
    // The roll must then still end in a real ability.
    auto configuration = std::make_shared<Configuration>();
    Engine::JsonRecord::FromJson(
        *Engine::ParseJson(R"({"officerConfiguration": {"abilityPickWeightByRoom": [0, 0, 0, 0, 0]}})",
                           "inline"),
        *configuration);
    TestSupport::ConfiguredGame game(configuration);
    for (int seed = 1; seed <= 30; ++seed) {
        LogCapture log;
        SeededRandomizer randomizer(seed);
        const auto ability = OfficerDefinition::GenerateAbilityType(randomizer, std::nullopt, nullptr);
        EXPECT_THAT(log.TakeAsserts(), ElementsAre("index should not be equal to -1"));
        EXPECT_NE(ability, OfficerAbilityType::none);
        // One draw for the room and one for the ability within it. The failed weighted pick adds
        // none, so both paths stay in step.
        EXPECT_EQ(randomizer.GenerationCount(), 2);
    }

    // Only the weapons room: one of its three abilities.
    auto weapons = std::make_shared<Configuration>();
    // Room index 2 holds the whole weight, so the room is certain and the seed decides just among
    // its abilities.
    Engine::JsonRecord::FromJson(
        *Engine::ParseJson(R"({"officerConfiguration": {"abilityPickWeightByRoom": [0, 0, 1, 0, 0]}})",
                           "inline"),
        *weapons);
    // The first configured game is still alive at this point, so the later one has to take
    // precedence for the new weights to count.
    TestSupport::ConfiguredGame weaponsGame(weapons);
    for (int seed = 1; seed <= 30; ++seed) {
        SeededRandomizer randomizer(seed);
        EXPECT_THAT(
            OfficerDefinition::GenerateAbilityType(randomizer, std::nullopt, nullptr),
            ::testing::AnyOf(OfficerAbilityType::weaponCritical, OfficerAbilityType::speedUpWeaponCharge,
                             OfficerAbilityType::weaponLongLaster));
    }
}

TEST_F(OfficerTest, NamesKeysFactionsAndOverrides) {
    const OfficerDefinition generic = Template(R"({"id": "officer-procedural-1", "tags": ["procedural"]})");
    // A procedural template uses a shared name key and not one made from its id, and it has no
    // unlock key. Its officers get their names from the roll, where equal seeds give equal names.
    EXPECT_EQ(generic.I18nNameKey(), "velx.definition.officer._generic-officer");
    EXPECT_EQ(generic.UnlockKey(), std::nullopt);
    EXPECT_FALSE(generic.IsUnlockable());
    EXPECT_EQ(generic.CreateRandomOfficerDefinition(4)->I18nName(),
              generic.CreateRandomOfficerDefinition(4)->I18nName());

    OfficerDefinition named = Template(R"({"id": "mara-voss", "tags": ["faction=Empire", "tier=2"]})");
    // For a named officer the keys come from the id: "mara-voss" ends the name key and follows
    // "officer-" in the unlock key.
    EXPECT_EQ(named.I18nNameKey(), "velx.definition.officer.mara-voss");
    EXPECT_EQ(named.I18nName(), "Mara Voss");
    EXPECT_EQ(named.UnlockKey(), "officer-mara-voss");
    EXPECT_EQ(named.Faction(), FactionName::empire);
    EXPECT_TRUE(named.IsSecondTier());
    // The index is taken as the ability's number, 0 being none and 12 battleshipShielder. A second
    // call replaces the first.
    named.SetOverrideAbilityIndex(0);
    EXPECT_EQ(named.OfficerAbillity(), OfficerAbilityType::none);
    named.SetOverrideAbilityIndex(12);
    EXPECT_EQ(named.OfficerAbillity(), OfficerAbilityType::battleshipShielder);

    // The definition stands in for an officer state: full life, no side, itself as definition.
    const IOfficer& asOfficer = named;
    // The JSON sets no lifeMax, so 8 is the default, and a definition reports it as its current
    // life because it has no damage to track.
    EXPECT_FLOAT_EQ(asOfficer.Life(), 8.0f);
    EXPECT_FLOAT_EQ(named.HurtLife(), 4.0f);
    // Compares addresses: the definition hands out itself, not a copy, so the pointer is valid
    // just as long as the definition lives.
    EXPECT_EQ(asOfficer.GetDefinition(), &named);
    EXPECT_EQ(static_cast<const PlayerStatus::ITeamed&>(named).Team(), PlayerStatus::Team::none);
    EXPECT_EQ(static_cast<const IBattleshipProp&>(named).Id(), "mara-voss");
    EXPECT_EQ(static_cast<const IBattleshipProp&>(named).GetGenericDefinition(), &named);

    EXPECT_EQ(generic.Faction(), std::nullopt);
    LogCapture log;
    // An unknown faction is not treated like a missing tag. Without a tag the result is empty,
    // while a tag that cannot be read is reported and falls back to church.
    EXPECT_EQ(Template(R"({"id": "x", "tags": ["faction=nowhere"]})").Faction(), FactionName::church);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Unable to get faction from tag : faction=nowhere"));
}

TEST_F(OfficerTest, SkillIdentifierCountsOwnSkillsThenNewAdditionalOnes) {
    // In the identifier, skill number n sets bit n. Skills 0 and 2 give 1 + 4 = 5, written 0b101,
    // and Hack adds bit 3 for 0b1101.
    const OfficerDefinition officer = Template(R"({"id": "o", "skills": [0, 2]})");  // piloting, fight
    struct Case {
        std::vector<OfficerSkill> additional;
        // The limit on the skills counted, the officer's own first. With 1, just piloting fits,
        // giving 0b1.
        int count;
        int identifier;
    };
    const std::vector<Case> cases = {
        {{}, 100, 0b101},
        {{}, 1, 0b1},
        {{OfficerSkill::Hack}, 100, 0b1101},
        {{OfficerSkill::Hack}, 2, 0b101},  // no room left for additional skills
        // A skill already held does not use up the room.
        {{OfficerSkill::Fight, OfficerSkill::Hack}, 3, 0b1101},
        {{OfficerSkill::Fight, OfficerSkill::Hack, OfficerSkill::Erudition}, 3, 0b1101},
        {{OfficerSkill::Fight, OfficerSkill::Piloting}, 4, 0b101},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(officer.GetIdentifierFromSkills(c.additional, c.count), c.identifier) << c.count;
    }
    EXPECT_EQ(officer.GetIdentifierFromSkills(), 0b101);
}

TEST_F(OfficerTest, ProceduralFigureGetsTheLookOfItsSeed) {
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Templates");
    Engine::GameObject& templateObject = scene.CreateGameObject("officer-figure");
    auto& figure = templateObject.AddComponent<CommandCenter::CharacterBehaviour>();
    auto& look = templateObject.AddComponent<CommandCenter::GenericOfficerRandomizer>();
    // The two skeletons are children found by name and carry a SkeletalAnimation. The hat has
    // none, which makes it the control for parts that must stay as they are.
    for (const char* name : {"female", "male"})
        templateObject.CreateChild(name).AddComponent<Engine::SkeletalAnimation>();
    templateObject.CreateChild("hat");
    for (int i = 0; i < 4; ++i) {
        // The first letter of the material's text tells which list it came from, so the check on
        // the applied material can read the gender back.
        look.femaleMaterials.push_back(std::make_shared<Engine::Material>("f" + std::to_string(i)));
        look.maleMaterials.push_back(std::make_shared<Engine::Material>("m" + std::to_string(i)));
    }
    Engine::GameObject& holder = scene.CreateGameObject("holder");

    const OfficerDefinition officerTemplate = Template(R"({"id": "t", "tags": ["procedural"]})");
    auto officer = officerTemplate.CreateRandomOfficerDefinition(17);
    // One template serves both the scene figure and the canvas figure, so a difference between the
    // two copies could come only from how the look is applied.
    officer->SetSkeletonPrefabs(&figure, &figure);
    auto* first = officer->InstantiateIn(holder.transform());
    auto* second = officer->InstantiateInCanvas(holder.transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(holder.ChildCount(), 2u);
    const bool female = officer->Gender() == PersonGender::Female;
    const auto* firstLook = first->gameObject().GetComponent<CommandCenter::GenericOfficerRandomizer>();
    const auto* secondLook = second->gameObject().GetComponent<CommandCenter::GenericOfficerRandomizer>();
    ASSERT_NE(firstLook->AppliedMaterial(), nullptr);
    // Compares pointers: both copies must pick the same shared material, since the look depends on
    // the officer's seed and not on the copy.
    EXPECT_EQ(firstLook->AppliedMaterial(), secondLook->AppliedMaterial());
    EXPECT_EQ(firstLook->AppliedMaterial()->shader.front(), female ? 'f' : 'm');
    EXPECT_EQ(first->gameObject().FindChild("female")->ActiveSelf(), female);
    EXPECT_EQ(first->gameObject().FindChild("male")->ActiveSelf(), !female);
    EXPECT_TRUE(first->gameObject().FindChild("hat")->ActiveSelf());  // only the two skeletons change
    EXPECT_EQ(look.AppliedMaterial(), nullptr);                       // the template keeps its look

    LogCapture log;
    // The figure templates were set on the rolled officer, not on the definition it came from.
    // Without one, instantiating reports the officer's id and returns null, so callers have to
    // check the result.
    EXPECT_EQ(officerTemplate.InstantiateIn(holder.transform()), nullptr);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Officer 't' has no figure template"));
}

}  // namespace
}  // namespace Velmora
