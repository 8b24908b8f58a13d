/*
 * Builds generators from key and weight pairs, rolls them with a seeded randomizer and checks the
 * item given, the number of draws spent and the weight left behind. The draw count matters as much
 * as the item, because an extra draw would shift later results taken from the same seed. A roll
 * leaves its working weight on the items even though the generators here are const, so a weight
 * read afterwards depends on the roll before it. Names and definition lookups need no roll.
 */
#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/AuxSysGenerator.h"
#include "1_foundation/definitions/AuxiliarySystemDatabase.h"
#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerGenerator.h"
#include "1_foundation/definitions/WeaponGenerator.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Tools::SeededRandomizer;

WeaponGenerator Weapons(std::vector<std::pair<std::string, float>> _items) {
    std::vector<WeaponGeneratorItem> items;
    for (auto& [key, weight] : _items) items.emplace_back(key, weight);
    return WeaponGenerator(std::move(items));
}

TEST(GeneratorTest, ASingleItemIsGivenWithoutADrawOrAFilter) {
    // Weight 0 and a filter that refuses everything would each rule an item out of a longer list,
    // but a lone entry is returned before either is consulted.
    const WeaponGenerator generator = Weapons({{"laser-mk1", 0.0f}});
    SeededRandomizer randomizer(3);
    const WeaponGeneratorItem* rolled = nullptr;
    EXPECT_TRUE(generator.TryRoll(randomizer, rolled, [](const WeaponGeneratorItem&) { return false; }));
    ASSERT_NE(rolled, nullptr);
    EXPECT_EQ(rolled->ItemKey(), "laser-mk1");
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    EXPECT_FLOAT_EQ(rolled->Weight(), 0.0f);  // no weight was set
}

TEST(GeneratorTest, UseWeightTrueMakesAllowedItemsEquallyLikely) {
    const WeaponGenerator generator = Weapons({{"laser-mk1", 5.0f}, {"missile-mk1", 1.0f}});
    // Each call starts a new randomizer from the same seed, so the two shares differ only by the
    // flag. Comparing addresses works because a roll hands back a pointer into the generator's own
    // list, which must therefore outlive the result.
    auto share = [&](bool _useWeight) {
        SeededRandomizer randomizer(99);
        int first = 0;
        for (int i = 0; i < 6000; ++i) {
            const WeaponGeneratorItem* rolled = nullptr;
            EXPECT_TRUE(generator.TryRoll(randomizer, rolled, nullptr, _useWeight));
            first += rolled == &generator.PossibileItems()[0] ? 1 : 0;
        }
        EXPECT_EQ(randomizer.GenerationCount(), 6000);
        return first / 6000.0;
    };
    // With the flag true both items weigh 1, so the first is due 1 / (1 + 1) = 0.5 of the rolls.
    // With false the given weights count: 5 / (5 + 1) = 0.833. Each weight check has to follow its
    // own share call, as the next one overwrites the weight.
    EXPECT_NEAR(share(true), 0.5, 0.03);
    EXPECT_FLOAT_EQ(generator.PossibileItems()[0].Weight(), 1.0f);  // the last roll's weight stays
    EXPECT_NEAR(share(false), 5.0 / 6.0, 0.03);
    EXPECT_FLOAT_EQ(generator.PossibileItems()[0].Weight(), 5.0f);
}

TEST(GeneratorTest, RollsFailWithoutADrawWhenEverythingWeighsNothing) {
    const WeaponGenerator generator = Weapons({{"laser-mk1", 1.0f}, {"missile-mk1", 2.0f}});
    SeededRandomizer randomizer(1);
    // Starts on a real item so that the null check below proves a failed roll clears the pointer.
    const WeaponGeneratorItem* rolled = &generator.PossibileItems()[0];
    EXPECT_FALSE(generator.TryRoll(randomizer, rolled, [](const WeaponGeneratorItem&) { return false; }));
    EXPECT_EQ(rolled, nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    const WeaponGenerator zero = Weapons({{"laser-mk1", 0.0f}, {"missile-mk1", 0.0f}});
    EXPECT_FALSE(zero.TryRoll(randomizer, rolled, nullptr, false));
    EXPECT_TRUE(zero.TryRoll(randomizer, rolled, nullptr, true));  // every allowed item weighs 1

    // The filter leaves one item.
    EXPECT_TRUE(generator.TryRoll(randomizer, rolled, [](const WeaponGeneratorItem& _item) {
        return _item.ItemKey() == "missile-mk1";
    }));
    EXPECT_EQ(rolled->ItemKey(), "missile-mk1");

    // An empty list fails like a fully filtered one but also raises an assert, so the capture must
    // exist before the call.
    TestSupport::LogCapture log;
    EXPECT_FALSE(WeaponGenerator().TryRoll(randomizer, rolled));
    EXPECT_EQ(rolled, nullptr);
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("A generator must hold at least one item"));
}

TEST(GeneratorTest, NamesShowKeysAndPositiveWeights) {
    const WeaponGenerator generator =
        Weapons({{"laser-mk1", 1.0f}, {"missile-mk1", 0.0f}, {"flak-mk2", 2.5f}});
    // A weight of 0 drops the bracket altogether.
    EXPECT_EQ(generator.PossibileItems()[1].ToString(), "missile-mk1");
    EXPECT_EQ(generator.Name(), "laser-mk1[1] / missile-mk1 / flak-mk2[2.5]");
    // An item built from a key alone gets a configured weight of 1, hence a[1] below. Weight() is
    // a separate value filled in by rolls: b prints 3 while its Weight() is still 0.
    const std::vector<WeaponGeneratorItem> items = {WeaponGeneratorItem("a"), WeaponGeneratorItem("b", 3.0f)};
    const WeaponGenerator copied{std::span<const WeaponGeneratorItem>(items)};
    EXPECT_EQ(copied.Name(), "a[1] / b[3]");
    EXPECT_FLOAT_EQ(items[1].Weight(), 0.0f);  // a new item's roll weight
}

TEST(GeneratorTest, ItemsFindTheirDefinitions) {
    TestSupport::ConfiguredGame game;
    game.Defs().SetDatabase(DatabaseType::Officers,
                            TestSupport::MakeDatabase<Fight::OfficerDatabase>(
                                {TestSupport::MakeDefinition<Fight::OfficerDefinition>("mara-voss")}));
    game.Defs().SetDatabase(DatabaseType::AuxiliarySystems,
                            TestSupport::MakeDatabase<AuxiliarySystemDatabase>(
                                {TestSupport::MakeDefinition<AuxiliarySystemDefinition>("repair-drones")}));
    // Generator items are built from a key and find the definition through the game's databases,
    // so these must be set first. An unknown key and an absent database both give null.
    const OfficerGeneratorItem officer("mara-voss");
    ASSERT_NE(officer.GetDefinition(), nullptr);
    EXPECT_EQ(officer.GetDefinition()->Id(), "mara-voss");
    EXPECT_EQ(OfficerGeneratorItem("nobody").GetDefinition(), nullptr);
    EXPECT_NE(AuxSysGeneratorItem("repair-drones").GetDefinition(), nullptr);
    EXPECT_EQ(WeaponGeneratorItem("laser-mk1").GetDefinition(), nullptr);  // no weapons database
}

}  // namespace
}  // namespace Velmora
