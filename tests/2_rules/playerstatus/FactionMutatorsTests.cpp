/*
 * Tests how auxiliary systems and faction mutators change damage, scrap and battleship-wide
 * factors, with expectations tied to the shipped configuration. The two rounding tests call static
 * helpers with fixed figures, after first asserting the factors those figures were worked out
 * from. The scrap test goes through the run double, whose list of systems decides whether a share
 * is given. The last test builds a real battleship state and adds, replaces and removes systems in
 * sequence, so its checks depend on the steps before them.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "2_rules/playerstatus/AuxiliarySystem.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/mutators/MutatorChurch.h"
#include "2_rules/playerstatus/mutators/MutatorScrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
namespace {

using Outcomes::OutcomeItemType;

class FactionMutatorsTest : public TestSupport::BattleshipTest {
protected:
    // Reads the loaded configuration, so it works only once SetUp has put the shipped content in
    // place.
    static const AuxiliarySystemConfiguration& Tuning() {
        return GameConfig::Configuration()->AuxiliarySystemsConfig();
    }

    std::shared_ptr<BattleshipState> NewBattleship() {
        auto definition = Velmora::TestSupport::DefinitionFromJson<Fight::BattleshipDefinition>(
            R"({"id": "test-ship", "tags": ["player"], "structuresLife": 40, "maxAuxiliarySystemCount": 4,
                "maxSquadronHangarCapacity": 4, "maxWeaponsHangarCapacity": 2})");
        // The battleship is created from a plain pointer to the definition. Without this extra
        // owner the definition would be destroyed when the function returns.
        definitions.push_back(definition);
        // A fixed seed makes the random part of the creation the same in each run.
        Tools::SeededRandomizer randomizer(3);
        return BattleshipState::CreateFromDefinition(definition.get(), Team::player, randomizer, true,
                                                     Difficulty::Normal);
    }

    // Released with the fixture, which is after the test body's own battleships are gone.
    std::vector<std::shared_ptr<Fight::BattleshipDefinition>> definitions;
};

// The church's battleship weapons: the bonus on a down target, the malus on any other, each rounded
// to a whole number with exact halves going to the even one.
TEST_F(FactionMutatorsTest, ChurchDamageIsRoundedHalfToEven) {
    // The table below is worked out by hand from 1.3 and 0.7. If the tuning changes, the test
    // stops here with a clear cause and not with a list of wrong roundings.
    ASSERT_FLOAT_EQ(Tuning().MutatorChurchSquadronDamageFactorBonus(), 1.3f);
    ASSERT_FLOAT_EQ(Tuning().MutatorChurchSquadronDamageFactorMalus(), 0.7f);
    struct Case {
        float damage;
        float onDown;
        float otherwise;
    };
    // Ties are tested in both directions. 5 gives 6.5, which goes down to 6, and 3.5, which goes
    // up to 4; 15 gives 19.5, up to 20, and 10.5, down to 10. Rounding halves up would yield 7 and
    // 11, and cutting off the fraction would yield 3 and 19.
    const Case cases[] = {
        {5.0f, 6.0f, 4.0f},     // 6.5 and 3.5
        {15.0f, 20.0f, 10.0f},  // 19.5 and 10.5
        {10.0f, 13.0f, 7.0f},
        {0.0f, 0.0f, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        EXPECT_EQ(MutatorChurch::GetMaxDamage(test.damage), test.onDown);
        EXPECT_EQ(MutatorChurch::GetMinDamage(test.damage), test.otherwise);
    }
}

// A scrapper's share of squadrons' scrap worth is rounded half to even.
TEST_F(FactionMutatorsTest, ScrapperShareIsRoundedHalfToEven) {
    ASSERT_FLOAT_EQ(Tuning().MutatorScrapperScrapValueFactor(), 0.2f);
    // At a factor of 0.2, 12 gives 2.4 and so 2, and 13 gives 2.6 and so 3. The ties are 12.5,
    // where 2.5 goes down to 2, and 17.5, where 3.5 goes up to 4.
    const std::pair<float, int> cases[] = {{100.0f, 20}, {12.0f, 2}, {13.0f, 3},
                                           {12.5f, 2},   {17.5f, 4}, {0.0f, 0}};
    for (const auto& [worth, share] : cases) EXPECT_EQ(MutatorScrapper::ScrapShare(worth), share) << worth;
}

// An outcome that gives squadrons to the run's scrapper battleship also gives the share of their
// scrap worth as one item; other outcomes and other battleships are left alone.
TEST_F(FactionMutatorsTest, ScrapperScrapsTheSquadronsAnOutcomeGives) {
    const Exploration::ShopConfiguration& shop = GameConfig::Configuration()->ShopConfiguration();
    // Taken from the shop, so the expected shares follow the shipped prices and need no edit when
    // those change.
    const int price = shop.GetSquadronPrice(*ShippedSquadron("fighter-mk1"));
    struct Case {
        std::string name;
        std::vector<Outcomes::OutcomeItem> items;
        bool scrapper;
        int expected;  // -1: no scrapper item at all
    };
    // Expected shares are rounded once, on the total. If two squadrons were worth 12 each, the
    // total of 24 would give 4.8 and so 5, while rounding them one by one would give 2 + 2 = 4.
    const Case cases[] = {
        {"two squadrons",
         {{OutcomeItemType::Squadron, 2, "fighter-mk1"}},
         true,
         MutatorScrapper::ScrapShare(2.0f * price)},
        {"items summed",
         {{OutcomeItemType::Squadron, 1, "fighter-mk1"}, {OutcomeItemType::Squadron, 1, "drone-mk1"}},
         true,
         MutatorScrapper::ScrapShare(
             static_cast<float>(price + shop.GetSquadronPrice(*ShippedSquadron("drone-mk1"))))},
        {"another battleship", {{OutcomeItemType::Squadron, 1, "fighter-mk1"}}, false, -1},
        {"no squadron", {{OutcomeItemType::Scrap, 100}}, true, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The run double serves all the cases, so the scrapper of the previous case has to go
        // first. The test builds no battleship: this list is what makes the run's battleship a
        // scrapper.
        run.playerSystems.clear();
        if (test.scrapper) run.playerSystems.push_back(AuxiliarySystemType::MutatorScrapper);
        Outcomes::OutcomeResult outcome(Outcomes::OutcomeContext::Unknown);
        outcome.Add(test.items);
        MutatorScrapper::TryScrapSquadrons(outcome);
        if (test.expected < 0) {
            EXPECT_FALSE(outcome.Contains(OutcomeItemType::ScrapScrapper));
        } else {
            // Guards the next check: an expected share of 0 would prove little about whether scrap
            // was given.
            EXPECT_GT(test.expected, 0);
            EXPECT_EQ(outcome.GetAmount(OutcomeItemType::ScrapScrapper), test.expected);
        }
    }
}

// Battleship-wide kinds change the hull, the weapons and the docks while carried and leave nothing
// once sold; a new mutator takes the place of the old one and of its effect.
TEST_F(FactionMutatorsTest, BattleshipWideEffectsLastWhileCarried) {
    const auto battleship = NewBattleship();
    BattleshipState& state = *battleship;
    // A reference into the state, so the later checks see each change without fetching it again.
    const BattleshipLife& life = *state.BattleshipLife();

    auto immunity = state.AddAuxiliarySystem(AuxiliarySystemType::BattleshipWeaponImmunity);
    auto second = state.AddAuxiliarySystem(AuxiliarySystemType::BattleshipWeaponImmunity);
    auto cooling = state.AddAuxiliarySystem(AuxiliarySystemType::QuarksCoolingSystem);
    auto deployer = state.AddAuxiliarySystem(AuxiliarySystemType::ScrapperDeployer);
    EXPECT_EQ(life.WeaponProtectionCount(), 2) << "the kind stacks";
    // Modifiers are looked up by name together with the system that added them, which is why the
    // pointer is passed along.
    EXPECT_TRUE(state.HasWeaponsModifiersFrom("AuxSysQuarksCoolingSystem", cooling.get()));
    EXPECT_FLOAT_EQ(state.DockLockTimeFactor(), Tuning().ScrapperDeployerLockTimeFactor());
    EXPECT_FLOAT_EQ(state.WreckedLifeFactor(), Tuning().ScrapperDeployerWreckLifeFactor());

    state.SetMutator("MutatorPhalanx", 0);
    // The two lock factors multiply, so neither effect replaces the other while both are carried.
    EXPECT_FLOAT_EQ(state.DockLockTimeFactor(),
                    Tuning().ScrapperDeployerLockTimeFactor() * Tuning().MutatorPhalanxLockTimeFactor());
    state.SetMutator("MutatorZavozad", 0);
    // Back to the deployer's factor alone: the new mutator removed the old one's share and left
    // the auxiliary system's untouched.
    EXPECT_FLOAT_EQ(state.DockLockTimeFactor(), Tuning().ScrapperDeployerLockTimeFactor())
        << "the phalanx lock is gone";
    EXPECT_TRUE(life.HasRegenShield());
    state.SetMutator("MutatorChurch", 0);
    EXPECT_FALSE(life.HasRegenShield());

    // Systems are removed by object, not by kind, so the two immunity systems need a removal each
    // to bring the count from 2 to 0.
    for (const auto& system : {immunity, second, cooling, deployer})
        EXPECT_TRUE(state.TryRemoveAuxiliarySystem(*system));
    EXPECT_EQ(life.WeaponProtectionCount(), 0);
    EXPECT_FALSE(state.HasWeaponsModifiersFrom("AuxSysQuarksCoolingSystem", cooling.get()));
    // The church mutator is still set at this point, so a factor of exactly 1 also shows that it
    // adds nothing to the dock lock time.
    EXPECT_FLOAT_EQ(state.DockLockTimeFactor(), 1.0f);
    EXPECT_FLOAT_EQ(state.WreckedLifeFactor(), 1.0f);
}

}  // namespace
}  // namespace Velmora::PlayerStatus
