/*
 * Exercises the forge that turns a squadron into a model one tier higher in exchange for fuel and
 * one unit of stock. A forge lists the battleship's squadrons as items, previews the next model
 * for each, and an item's TryForge then applies that preview, pays, saves and notifies
 * subscribers. The tests cover where stock comes from, which squadrons are accepted, how the next
 * model is picked from a seed, and that a refused forging leaves fuel, stock and squadron as they
 * were. Fixture tests use shipped content; the others set up a small configuration or database of
 * their own.
 */
#include "1_foundation/definitions/FakeCurrentRun.h"
#include "2_rules/exploration/ExplorationTestSupport.h"

#include "1_foundation/definitions/SquadronDatabase.h"
#include "2_rules/exploration/OmniForge.h"
#include "2_rules/exploration/ProxyISquadron.h"
#include "2_rules/playerstatus/SquadronState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Velmora::Exploration {
namespace {

TEST(OmniForge, ANewForgeTakesItsSectorsStockAndALoadedOneKeepsItsOwn) {
    auto configuration = std::make_shared<Configuration>();
    std::vector<std::string> errors;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(
        *Engine::ParseJson(R"({"shopConfiguration": {"forgeStocks": [1, 4, 6]}})", "inline", nullptr),
        *configuration, &errors))
        << ::testing::PrintToString(errors);
    TestSupport::ConfiguredGame game(configuration);
    TestSupport::FakeCurrentRun run;
    run.sector = 2;
    CurrentRun::Set(&run);
    // A stock of -1 asks for the configured amount. Sector 2 of [1, 4, 6] gives 4, so sectors
    // count from 1.
    EXPECT_EQ(OmniForge({}, -1, false).Stock(), 4);
    // A loaded stock of 0 is a real value: it must not be refilled from the sector, or reloading
    // would restock a used-up forge.
    EXPECT_EQ(OmniForge::CreateFromData({true, 0, {"a"}}).Stock(), 0);
    EXPECT_FALSE(OmniForge::CreateFromData({true, 0, {"a"}}).HasStock());
    EXPECT_EQ(OmniForge::CreateFromData({true, 0, {"a"}}).ToSerializableData(),
              (SerializableOmniForge{true, 0, {"a"}}));
    // The registered run is a local variable, so it has to be unregistered before it goes out of
    // scope.
    CurrentRun::Reset();
}

TEST(ProxyISquadron, WithoutADefinitionItAnswersPlainValues) {
    const ProxyISquadron proxy(nullptr);
    EXPECT_FALSE(proxy.HasDefinition());
    EXPECT_EQ(proxy.Tier(), 1);
    EXPECT_FLOAT_EQ(proxy.Speed(), 1.0f);
    EXPECT_FLOAT_EQ(proxy.Life(), 2.0f);
    // The second argument lowers the fallback life from 2 to 1.
    EXPECT_FLOAT_EQ(ProxyISquadron(nullptr, true).Life(), 1.0f);
    EXPECT_EQ(proxy.Type(), Fight::SquadronType::unknown);
    EXPECT_EQ(proxy.Team(), PlayerStatus::Team::none);
    EXPECT_TRUE(proxy.Id().empty());
}

// The shipped forge tuning (costs 2, 3, 4 for tiers 1 to 3, highest mark 3) in a shipped run.
class OmniForgeTest : public ::testing::Test {
protected:
    // ChangeFuel takes a difference, so the starting amount is subtracted to bring the fuel to 10
    // for each test.
    OmniForgeTest() { run.Player().ChangeFuel(10 - run.Player().Fuel()); }

    // Each call makes a new squadron with its own Guid, so two squadrons of one tier share a model
    // but not an identity. The definition is dereferenced unchecked: the shipped content must hold
    // a "cruiser-mk" entry for the tier.
    std::shared_ptr<PlayerStatus::SquadronState> SquadronOfTier(int _tier) {
        const auto* definition = GameConfig::GetDefinition<Fight::SquadronDefinition>(
            DatabaseType::Squadrons, "cruiser-mk" + std::to_string(_tier));
        return std::make_shared<PlayerStatus::SquadronState>(*definition, run.Player().Battleship(), false,
                                                             Engine::Guid::NewGuid());
    }

    TestSupport::ShippedRun run;
    // Declared after the shipped run so that it registers last and receives the save calls; it is
    // also destroyed first.
    TestSupport::FakeExplorationRun saves;
};

TEST_F(OmniForgeTest, ForgesUpToTheHighestMark) {
    OmniForge forge({}, 3, false);
    // The highest mark limits the squadron's current tier, not the resulting one: tier 3 is still
    // accepted with a mark of 3, and tier 4 is not.
    EXPECT_TRUE(forge.SquadronCanBeForged(*SquadronOfTier(3)));
    EXPECT_FALSE(forge.SquadronCanBeForged(*SquadronOfTier(4)));
    EXPECT_FALSE(forge.CanForgeSquadron(*SquadronOfTier(4)));
    // This leaves 1 fuel of the 10, below the cost of 2 for tier 1.
    run.Player().ChangeFuel(-9);
    EXPECT_FALSE(forge.CanPayForgeSquadron(*SquadronOfTier(1)));
    EXPECT_FALSE(OmniForge({}, 0, false).CanForgeSquadron(*SquadronOfTier(1)));
}

TEST_F(OmniForgeTest, AForgingRaisesTheTierForTheOldTiersFuelOnce) {
    OmniForge forge({}, 2, false);
    forge.RefreshForgeItems();
    // One entry per squadron of the battleship. The test needs at least one, since front() is read
    // next.
    ASSERT_EQ(forge.OmniForgeItems().size(), run.Battleship().Squadrons().size());
    OmniForgeItem& entry = forge.OmniForgeItems().front();
    PlayerStatus::SquadronState& squadron = *entry.SquadronState();
    const int tier = squadron.Tier();
    // Read before forging, because the price follows the old tier and the squadron's tier is about
    // to change.
    const int cost = OmniForge::ForgeCostForTier(tier);
    EXPECT_EQ(entry.Info(), std::to_string(cost));
    const Fight::SquadronDefinition* preview = forge.GetForgedSquadronDefinition(squadron);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->SourceDefinition(), squadron.GetDefinition());
    // Asking again returns the same object, so the model shown to the player is the one that the
    // forging applies.
    EXPECT_EQ(forge.GetForgedSquadronDefinition(squadron), preview);
    const std::string previewId = preview->Id();
    int forged = 0;
    auto subscription = forge.OnSquadronForged.Subscribe([&](OmniForgeItem& _item) {
        ++forged;
        // Subscribers get the forge's own entry, not a copy.
        EXPECT_EQ(&_item, &entry);
    });
    const int fuel = run.Player().Fuel();

    ASSERT_TRUE(entry.TryForge());
    EXPECT_EQ(squadron.Tier(), tier + 1);
    EXPECT_EQ(squadron.GetDefinition()->Id(), previewId);
    // The preview points back to the model it came from; once applied, the squadron's definition
    // carries no such link.
    EXPECT_EQ(squadron.GetDefinition()->SourceDefinition(), nullptr);
    // For a tier-1 squadron this is 10 - 2 = 8.
    EXPECT_EQ(run.Player().Fuel(), fuel - cost);
    EXPECT_EQ(forge.Stock(), 1);
    EXPECT_EQ(forged, 1);
    EXPECT_EQ(saves.saves, 1);
    EXPECT_EQ(forge.ForgedSquadrons(), std::vector<std::string>{squadron.Guid().ToString()});

    // Stock and fuel are left, but a squadron is forged once at a forge.
    EXPECT_TRUE(forge.HasAlreadyForgedSquadron(squadron));
    EXPECT_FALSE(entry.TryForge());
    EXPECT_EQ(forge.Stock(), 1);
    EXPECT_EQ(forged, 1);
}

// A forge with its point's seed picks a squadron's next model from that seed and the squadron: the
// same in a new forge of that seed (a reloaded run, another play) and for another squadron of the
// same model; other seeds spread over the model's four mark-II kinds.
TEST_F(OmniForgeTest, ASeededForgePicksTheSameNextModelInEveryPlay) {
    // Each call builds a new forge and a squadron with a new Guid, so equal picks show that
    // neither influences the choice. A missing next model becomes an empty string, which the loop
    // rejects.
    const auto pick = [this](int _seed) {
        OmniForge forge({}, 2, false);
        forge.SetSeed(_seed);
        const Fight::SquadronDefinition* next = forge.GetForgedSquadronDefinition(*SquadronOfTier(1));
        return next != nullptr ? next->Id() : std::string();
    };
    std::set<std::string> picked;
    for (int seed = 0; seed < 40; ++seed) {
        const std::string first = pick(seed);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(pick(seed), first) << "seed " << seed;
        picked.insert(first);
    }
    // Three different models over the forty seeds are enough to show that the seed matters,
    // without demanding that all four turn up.
    EXPECT_GE(picked.size(), 3u);
}

TEST_F(OmniForgeTest, ASquadronWithoutANextTierIsNotForged) {
    OmniForge forge({}, 2, false);
    const auto* beacon =
        GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "beacon-pragmah-1");
    ASSERT_NE(beacon, nullptr);
    auto squadron = std::make_shared<PlayerStatus::SquadronState>(*beacon, run.Player().Battleship(), false,
                                                                  Engine::Guid::NewGuid());
    OmniForgeItem entry(squadron, &forge);
    // Eligibility does not look for a next model, so this squadron passes. The gap only shows when
    // the model is looked up, and TryForge must then stop before it spends fuel or stock, or
    // saves.
    ASSERT_TRUE(entry.CanBeForged());
    const int fuel = run.Player().Fuel();
    EXPECT_EQ(forge.GetForgedSquadronDefinition(*squadron), nullptr);
    EXPECT_FALSE(entry.TryForge());
    EXPECT_EQ(squadron->GetDefinition(), beacon);
    EXPECT_EQ(run.Player().Fuel(), fuel);
    EXPECT_EQ(forge.Stock(), 2);
    EXPECT_EQ(saves.saves, 0);
}

TEST(OmniForgeProcedural, AProceduralSquadronKeepsItsFirstTwoAbilitiesAndSeed) {
    TestSupport::ConfiguredGame game;
    // The two prototypes share the model tag and are the whole database, which leaves proto-3 as
    // the only tier above proto-2.
    auto proto2 = TestSupport::LoadedDefinitionFromJson<Fight::SquadronDefinition>(
        R"({"id": "proto-2", "tags": ["tier=2", "procedural", "model=proto"], "type": 1})");
    auto proto3 = TestSupport::LoadedDefinitionFromJson<Fight::SquadronDefinition>(
        R"({"id": "proto-3", "tags": ["tier=3", "procedural", "model=proto"], "type": 1})");
    game.Defs().SetDatabase(DatabaseType::Squadrons,
                            TestSupport::MakeDatabase<Fight::SquadronDatabase>({proto2, proto3}));
    auto current = proto2->CreateRandomSquadronDefinition(4321, false);
    // Fixes the first two abilities to known values, so the check below does not depend on what
    // the seed would have generated.
    current->SetOverrideAbilityIndex(static_cast<int>(Fight::HcoAbilityName::Regen),
                                     static_cast<int>(Fight::HcoAbilityName::ShieldGenerator));
    // A squadron without a battleship is enough here, as only the preview is asked for.
    PlayerStatus::SquadronState squadron(*current, nullptr, false, Engine::Guid::NewGuid());

    OmniForge forge({}, 1, false);
    const Fight::SquadronDefinition* next = forge.GetForgedSquadronDefinition(squadron);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Id(), "proto-3");
    EXPECT_EQ(next->Tier(), 3);
    // The seed given to the tier-2 definition is carried over to the new tier, not drawn again.
    EXPECT_EQ(next->GenericSeed(), 4321);
    ASSERT_GE(next->Abilities().size(), 2u);
    EXPECT_EQ(next->Abilities()[0], Fight::HcoAbilityName::Regen);
    EXPECT_EQ(next->Abilities()[1], Fight::HcoAbilityName::ShieldGenerator);
}

}  // namespace
}  // namespace Velmora::Exploration
