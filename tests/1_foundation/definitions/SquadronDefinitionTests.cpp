/*
 * Covers squadron definitions from reading to use: values derived from tags and weapons, seeded
 * ability rolls of procedural templates, the odds between squadron kinds, and the cosmetic
 * settings for destruction and shots. A roll makes a clone that carries its seed and one ability
 * while the template stays as it was, so the same template and seed must give the same clone. The
 * cosmetic values come from a separate process-wide random source, and the shipped destruction
 * record is read once and cached. Tests that touch this shared state reset it around their checks.
 */
#include "1_foundation/definitions/SquadronDefinition.h"

#include "DefinitionsTestSupport.h"
#include "UnitsTestSupport.h"

#include "1_foundation/definitions/ShipVizDestructionParams.h"
#include "1_foundation/definitions/SquadronTypeExtensions.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Velmora::Fight {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;
using TestSupport::LogCapture;
using TestSupport::MakeDefinition;
using TestSupport::SquadronFromJson;

// The template has two abilities of its own, so a clone with exactly one shows that the roll
// replaced them and did not add to them.
std::shared_ptr<SquadronDefinition> ProceduralTemplate(SquadronType _type) {
    return SquadronFromJson(
        R"({"id": "t-procedural", "tags": ["procedural", "tier=2"], "life": 30, "type": )" +
        std::to_string(static_cast<int>(_type)) + R"(, "abilities": [0, 3]})");
}

// The abilities a template rolls over many seeds.
std::set<HcoAbilityName> RolledAbilities(const SquadronDefinition& _template, bool _vanguardAboard,
                                         bool _preV300) {
    std::set<HcoAbilityName> seen;
    // With at most ten candidates, 400 seeds are far more than enough for each to turn up. The
    // seeds are fixed, so the outcome is the same on each run.
    for (int seed = 1; seed <= 400; ++seed) {
        // The older roll takes no vanguard flag, so _vanguardAboard has no effect when _preV300 is
        // set.
        const auto clone = _preV300 ? _template.CreateRandomSquadronDefinition_PreV300(seed)
                                    : _template.CreateRandomSquadronDefinition(seed, _vanguardAboard);
        EXPECT_EQ(clone->Abilities().size(), 1u);
        seen.insert(clone->Abilities().front());
    }
    return seen;
}

TEST(HcoDefinition, TierComesFromTheTierTagWithRomanNumerals) {
    struct Case {
        const char* tag;
        int tier;
        const char* roman;
        bool reported;
    };
    // Numbers that parse are kept without a report even when they have no numeral: 5 stays 5 and
    // shows as O. Text that is not a number and a missing tag both give 0 with a report, which is
    // what sets them apart from tier=0.
    for (const Case& c :
         {Case{"tier=1", 1, "I", false}, Case{"tier=4", 4, "IV", false}, Case{"tier=5", 5, "O", false},
          Case{"tier=0", 0, "O", false}, Case{"tier=two", 0, "O", true}, Case{"other", 0, "O", true}}) {
        // The capture is made anew for each case and before the definition, so that reports made
        // while building it are caught and do not reach the next case.
        LogCapture log;
        log.Allow("Unable to parse tier value two for Id:s");
        log.Allow("Unable to parse tier value");
        const auto squadron = MakeDefinition<SquadronDefinition>("s", {c.tag});
        EXPECT_EQ(squadron->Tier(), c.tier) << c.tag;
        EXPECT_EQ(squadron->TierRoman(), c.roman) << c.tag;
        EXPECT_EQ(!log.asserts.empty(), c.reported) << c.tag;
        if (c.reported) {
            EXPECT_THAT(log.asserts.front(), HasSubstr("Unable to parse tier value "));
        }
    }
}

TEST(HcoDefinition, WeaponQueriesOfAnAbsentWeaponGiveZero) {
    const auto bare = SquadronFromJson(R"({"id": "bare", "life": 30})");
    EXPECT_EQ(bare->SkirmishDps(), 0.0f);
    EXPECT_EQ(bare->RangedDps(), 0.0f);
    EXPECT_EQ(bare->RangedDamage(), 0.0f);
    EXPECT_EQ(bare->SkirmishDamage(), 0.0f);
    EXPECT_FALSE(bare->HasRangedWeapon());
    // Wrecked life is half of the full life here, 30 / 2 = 15.
    EXPECT_EQ(bare->WreckedLife(), 15.0f);
    EXPECT_TRUE(bare->IsWreckable());

    const auto armed = SquadronFromJson(R"({"id": "armed", "life": 10, "abilities": [14],
        "rangedWeapon": {"projectileCount": 2, "fireBySeconds": 0.5, "projectileData": {"damages": 8}}})");
    // Damage times shots per second, 8 x 0.5 = 4. The projectile count of 2 enters neither this
    // nor the damage of 8 below.
    EXPECT_EQ(armed->RangedDps(), 4.0f);
    EXPECT_EQ(armed->BaseRangedDps(), 4.0f);
    EXPECT_EQ(armed->RangedDamage(), 8.0f);
    EXPECT_TRUE(armed->HasRangedWeapon());
    EXPECT_FALSE(armed->IsWreckable());
}

TEST(HcoDefinition, ProceduralRollKeepsTheTemplateAndDrawsOneAbilityFromTheSeed) {
    const auto templ = ProceduralTemplate(SquadronType::frigate);
    const auto first = templ->CreateRandomSquadronDefinition(42, false);
    const auto again = templ->CreateRandomSquadronDefinition(42, false);
    EXPECT_EQ(first->Abilities().front(), again->Abilities().front());
    EXPECT_EQ(first->Id(), "t-procedural");
    EXPECT_TRUE(first->IsProcedural());
    EXPECT_EQ(first->Tier(), 2);
    EXPECT_EQ(first->Life(), 30.0f);
    EXPECT_EQ(first->Type(), SquadronType::frigate);
    // The clone remembers the seed it was rolled from, while the template keeps 0.
    EXPECT_EQ(first->GenericSeed(), 42);
    EXPECT_EQ(templ->GenericSeed(), 0);
    EXPECT_EQ(templ->Abilities().size(), 2u);  // the template is untouched

    // The pick is the one draw PickFrom makes over the ten candidates of a frigate.
    Tools::SeededRandomizer randomizer(42);
    // The order is part of the rule, because the draw chooses a position in this list. Moving or
    // inserting an entry would give existing seeds other abilities.
    const std::vector<HcoAbilityName> candidates = {
        HcoAbilityName::Regen,   HcoAbilityName::Guerilla,        HcoAbilityName::Mago,
        HcoAbilityName::Bull,    HcoAbilityName::BasicTechnology, HcoAbilityName::AutoShield,
        HcoAbilityName::Poison,  HcoAbilityName::FreeMove,        HcoAbilityName::IsolatedSystems,
        HcoAbilityName::Vanguard};
    // A second randomizer with the same seed must reach the same pick in its first draw, so
    // nothing else may be drawn before it.
    EXPECT_EQ(first->Abilities().front(), randomizer.PickFrom(candidates));
}

TEST(HcoDefinition, ProceduralCandidatesDependOnTypeVanguardAndSaveVersion) {
    using A = HcoAbilityName;
    // The common pool. Cruisers and fighters get a reduced version of it, and Vanguard is added
    // only by the current roll when none is aboard. The comparisons below ignore order, so they
    // pin which abilities can come up and not which seed gives which.
    const std::vector<A> all = {A::Regen,  A::Guerilla,        A::Mago,
                                A::Bull,   A::BasicTechnology, A::AutoShield,
                                A::Poison, A::FreeMove,        A::IsolatedSystems};
    std::vector<A> allWithVanguard = all;
    allWithVanguard.push_back(A::Vanguard);
    const std::vector<A> cruiser = {A::Regen, A::BasicTechnology, A::AutoShield, A::FreeMove,
                                    A::IsolatedSystems};
    std::vector<A> fighter = all;
    // Fighters lose only Bull. The erase relies on Bull being in the pool, since erasing the end
    // iterator is undefined.
    fighter.erase(std::find(fighter.begin(), fighter.end(), A::Bull));

    const auto cruiserTemplate = ProceduralTemplate(SquadronType::cruiser);
    EXPECT_THAT(RolledAbilities(*cruiserTemplate, true, false), UnorderedElementsAreArray(cruiser));
    std::vector<A> cruiserWithVanguard = cruiser;
    cruiserWithVanguard.push_back(A::Vanguard);
    EXPECT_THAT(RolledAbilities(*cruiserTemplate, false, false),
                UnorderedElementsAreArray(cruiserWithVanguard));
    // No vanguard is aboard here, yet the older roll does not offer one, so its pool matches that
    // of the current roll with a vanguard aboard.
    EXPECT_THAT(RolledAbilities(*cruiserTemplate, false, true), UnorderedElementsAreArray(cruiser));

    const auto fighterTemplate = ProceduralTemplate(SquadronType::fighter);
    EXPECT_THAT(RolledAbilities(*fighterTemplate, false, true), UnorderedElementsAreArray(fighter));
    EXPECT_THAT(RolledAbilities(*fighterTemplate, true, false), UnorderedElementsAreArray(fighter));

    const auto droneTemplate = ProceduralTemplate(SquadronType::drone);
    EXPECT_THAT(RolledAbilities(*droneTemplate, false, false), UnorderedElementsAreArray(allWithVanguard));
}

TEST(HcoDefinition, ABattleshipWithAVanguardKeepsItsSquadronsFromRollingAnother) {
    struct Ship {
        bool vanguard = false;
        bool HasVanguard() const { return vanguard; }
    };
    const auto templ = ProceduralTemplate(SquadronType::drone);
    const Ship withVanguard{true};
    // The typed null stands for no battleship at all, which must roll as if no vanguard were
    // aboard.
    const Ship* none = nullptr;
    for (int seed = 1; seed <= 40; ++seed) {
        // Compared seed by seed, so passing the ship must give the same pick as passing the flag,
        // not just the same pool.
        EXPECT_EQ(templ->CreateRandomSquadronDefinition(seed, &withVanguard)->Abilities().front(),
                  templ->CreateRandomSquadronDefinition(seed, true)->Abilities().front());
        EXPECT_EQ(templ->CreateRandomSquadronDefinition(seed, none)->Abilities().front(),
                  templ->CreateRandomSquadronDefinition(seed, false)->Abilities().front());
    }
}

TEST(HcoDefinition, SetOverrideAbilityIndexReplacesOrAppendsTheFirstTwoAbilities) {
    using A = HcoAbilityName;
    const auto clone = ProceduralTemplate(SquadronType::drone)->CreateRandomSquadronDefinition(5, false);
    // The first argument sets the first ability and the second argument the second, each as a
    // number of the ability enum. Here 5 is Stasis, and the 0 adds no second ability.
    clone->SetOverrideAbilityIndex(5, 0);
    EXPECT_THAT(clone->Abilities(), ElementsAre(A::Stasis));
    // A first argument of -1 leaves Stasis in place, and 23 is appended because there is no second
    // ability yet.
    clone->SetOverrideAbilityIndex(-1, 23);
    EXPECT_THAT(clone->Abilities(), ElementsAre(A::Stasis, A::Poison));
    clone->SetOverrideAbilityIndex(2, 24);
    EXPECT_THAT(clone->Abilities(), ElementsAre(A::Regen, A::FreeMove));

    const auto empty = SquadronFromJson(R"({"id": "e"})");
    // Nothing is set for the first position, so on an empty list the second ability ends up at the
    // front.
    empty->SetOverrideAbilityIndex(0, 7);
    EXPECT_THAT(empty->Abilities(), ElementsAre(A::Guerilla));
}

TEST(SquadronTypeExtensions, OddsFollowTheCircleOfKinds) {
    using T = SquadronType;
    const T kinds[] = {T::unknown, T::cruiser, T::fighter, T::drone, T::frigate, T::turret};
    // Each row is read against the columns, with 1 for an advantage and -1 for a disadvantage.
    // Fighter beats drone, drone beats frigate and frigate beats fighter; cruiser loses to all
    // three, and unknown and turret are neutral. Mirrored cells have opposite signs, so a change
    // to one pairing needs both.
    const int expected[6][6] = {
        {0, 0, 0, 0, 0, 0},  {0, 0, -1, -1, -1, 0}, {0, 1, 0, 1, -1, 0},
        {0, 1, -1, 0, 1, 0}, {0, 1, 1, -1, 0, 0},   {0, 0, 0, 0, 0, 0},
    };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(SquadronTypeExtensions::OddsAgainst(kinds[row], kinds[column]), expected[row][column])
                << row << " against " << column;
            EXPECT_EQ(SquadronTypeExtensions::StrongAgainst(kinds[row], kinds[column]),
                      expected[row][column] == 1);
        }
    }
}

TEST(SquadronTypeExtensions, DestructionSizeByKindWithAWarningForOthers) {
    EXPECT_EQ(SquadronTypeExtensions::ToDestructionSizeCoef(SquadronType::cruiser), 3.0f);
    EXPECT_EQ(SquadronTypeExtensions::ToDestructionSizeCoef(SquadronType::fighter), 1.5f);
    EXPECT_EQ(SquadronTypeExtensions::ToDestructionSizeCoef(SquadronType::drone), 1.0f);
    EXPECT_EQ(SquadronTypeExtensions::ToDestructionSizeCoef(SquadronType::frigate), 2.2f);
    LogCapture log;
    // A kind without its own size gets 1.0, the same as a drone, and only the log message tells
    // the two apart. It is logged as something other than an assert.
    EXPECT_EQ(SquadronTypeExtensions::ToDestructionSizeCoef(SquadronType::turret), 1.0f);
    EXPECT_THAT(log.others, ElementsAre("Unkown Squadron type :turret"));
}

TEST(SquadronDefinition, ShowsAsASquadronOfNoSideWithItsSoundMoments) {
    const auto squadron = SquadronFromJson(R"({"id": "drone-mk1", "type": 3, "assetPath": "drones"})");
    // Seen through the interface, a definition stands in for a squadron: it returns itself as the
    // definition, has no fighting squadron behind it and reports none of the battle states.
    const ISquadron& shown = *squadron;
    EXPECT_EQ(shown.GetDefinition(), squadron.get());
    EXPECT_EQ(shown.GetHcoSquadron(), nullptr);
    EXPECT_FALSE(shown.Wrecked() || shown.Healing() || shown.IsBoosted() || shown.IsDown() ||
                 shown.IsDeactivated());
    EXPECT_EQ(squadron->Team(), PlayerStatus::Team::none);
    EXPECT_EQ(squadron->I18nNameKey(), "velx.definition.squadron.drone-mk1");
    EXPECT_THAT(squadron->WwiseContexts(), ElementsAre("skirmishWeapon", "rangedWeapon", "destruction"));
    EXPECT_EQ(squadron->AssetPath(), "drones");
}

TEST(ShipVizDestructionParams, RandomValuesStayWithinTheirBounds) {
    Engine::UnseededRandom::Reset();
    const ShipVizDestructionParams params;
    for (int i = 0; i < 50; ++i) {
        const Engine::Vector3 rotation = params.RandomGlideRotation();
        for (float angle : {rotation.x, rotation.y, rotation.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LE(angle, 720.0f);
        }
        // Each call draws again, so the lower and upper checks look at two different values; both
        // bounds must hold for any draw.
        EXPECT_GE(params.RandomGlideDuration(), 1.5f);
        EXPECT_LE(params.RandomGlideDuration(), 3.0f);
        EXPECT_GE(params.RandomHeightVariation(), -10.0f);
        EXPECT_LE(params.RandomHeightVariation(), 10.0f);
    }
    EXPECT_EQ(params.ExplosionDuration(), 0.35f);
    EXPECT_EQ(params.DestructionObjectsProbability(), 0.5f);
}

TEST(ShipVizDestructionParams, TheShippedRecordReadsCleanly) {
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    // The record is cached, so the cache is dropped after the root is set; otherwise Get could
    // return what an earlier test had read.
    ShipVizDestructionParams::Reset();
    LogCapture log;
    const ShipVizDestructionParams& params = ShipVizDestructionParams::Get();
    EXPECT_TRUE(params.Problems().empty());
    EXPECT_GT(params.ExplosionDuration(), 0.0f);
    EXPECT_EQ(&ShipVizDestructionParams::Get(), &params) << "read once";
    // Checked before the root is changed, because the missing record below is meant to leave a
    // message.
    EXPECT_TRUE(log.others.empty());

    // A content folder without the record keeps the defaults and says so, without an error.
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/nowhere");
    ShipVizDestructionParams::Reset();
    EXPECT_FLOAT_EQ(ShipVizDestructionParams::Get().ExplosionDuration(), 0.35f);
    EXPECT_TRUE(log.Contains("No ship destruction record fight/ShipVizDestruction"));
    // The cached defaults, the assets and the content root outlive the test, so all three are
    // reset for the tests that follow.
    ShipVizDestructionParams::Reset();
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
}

TEST(ShipVizDestructionParams, ARecordIsReadWholeOrFallsBackToTheDefaults) {
    Engine::UnseededRandom::Reset();
    struct Case {
        const char* name;
        const char* text;
        const char* report;  // null: read as written
    };
    // Apart from the sound one, each record has one kind of fault: syntax, shape, type, an unknown
    // name, order or range. Several also carry a valid minGlideDuration of 0.5, which would show
    // if a faulty record were partly kept.
    const Case cases[] = {
        {"sound", R"({"minGlideDuration": 0.5, "maxGlideDuration": 0.5, "explosionDuration": 0.2,
                     "destructionPrefabId": "wreck"})",
         nullptr},
        {"not json", R"({"minGlideDuration": )", "Unable to read the ship destruction record"},
        {"not an object", R"([1, 2])", "Wreck.json is not an object"},
        {"ill-typed field", R"({"minGlideDuration": 0.5, "maxGlideDuration": "long"})", "maxGlideDuration"},
        {"unknown field", R"({"minGlideDuration": 0.5, "glideSpeed": 3})", "glideSpeed"},
        {"bounds the wrong way", R"({"minGlideDuration": 0.5, "maxGlideDuration": 0.2})",
         "minGlideDuration is above maxGlideDuration"},
        {"negative time", R"({"minGlideDuration": -1, "maxGlideDuration": 0.5})",
         "minGlideDuration is negative"},
        {"probability past one", R"({"destructionObjectsProbability": 2})", "outside 0 to 1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LogCapture log;
        if (test.report != nullptr) {
            log.Expect(test.report);
            // A faulty record may also log that the default glide is used; this is permitted but
            // not required.
            log.Allow("default glide");
        }
        const ShipVizDestructionParams params =
            ShipVizDestructionParams::FromText(test.text, "fight/Wreck.json");
        if (test.report == nullptr) {
            // Equal bounds of 0.5 leave the random duration one possible value, so it can be
            // compared exactly.
            EXPECT_FLOAT_EQ(params.RandomGlideDuration(), 0.5f);
            EXPECT_FLOAT_EQ(params.ExplosionDuration(), 0.2f);
            EXPECT_EQ(params.DestructionPrefabId(), "wreck");
        } else {
            // Nothing of the faulty record is kept, not even its sound fields.
            const float duration = params.RandomGlideDuration();
            // The default range starts at 1.5, so a kept 0.5 from the record could be noticed
            // here.
            EXPECT_GE(duration, 1.5f);
            EXPECT_LE(duration, 3.0f);
            EXPECT_FLOAT_EQ(params.ExplosionDuration(), 0.35f);
            EXPECT_FLOAT_EQ(params.DestructionObjectsProbability(), 0.5f);
        }
        log.Verify();
    }
}

TEST(WeaponShotCosmeticsTest, TheBurstDelayIsDrawnAroundItsMeanAndNoDelayMeansNoFire) {
    // A fixed seed makes the 200 draws repeatable, so the checks on the lowest and highest delay
    // do not depend on luck.
    Engine::UnseededRandom::Seed(3);
    WeaponShotCosmetics cosmetics;
    cosmetics.fireDelay = 2.0f;
    cosmetics.fireDelayAvgRange = 0.5f;
    cosmetics.shotByFire = 3;
    float lowest = 10.0f;
    float highest = 0.0f;
    for (int draw = 0; draw < 200; ++draw) {
        const float delay = cosmetics.RealFireDelay();
        // A mean of 2.0 with a spread of 0.5 to either side gives 1.5 to 2.5 seconds.
        ASSERT_GE(delay, 1.5f);
        ASSERT_LE(delay, 2.5f);
        lowest = std::min(lowest, delay);
        highest = std::max(highest, delay);
        const float rate = cosmetics.FireBySeconds();
        // The rate is shots per burst over the delay, so the longest delay gives the lowest rate:
        // 3 / 2.5 = 1.2, up to 3 / 1.5 = 2.
        ASSERT_GE(rate, 3.0f / 2.5f);
        ASSERT_LE(rate, 3.0f / 1.5f);
    }
    EXPECT_LT(lowest, 1.6f) << "drawn over the whole spread";
    EXPECT_GT(highest, 2.4f);
    // The spread is cleared as well, so that the drawn delay is exactly 0. The rate is then 0 and
    // not the result of a division by zero.
    cosmetics.fireDelay = 0.0f;
    cosmetics.fireDelayAvgRange = 0.0f;
    EXPECT_EQ(cosmetics.FireBySeconds(), 0.0f);
    Engine::UnseededRandom::Reset();
}

}  // namespace
}  // namespace Velmora::Fight
