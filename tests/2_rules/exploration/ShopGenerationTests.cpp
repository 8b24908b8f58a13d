// Shop generation draws from the point of interest's randomizer, whose draw count is saved, so
// these tests count draws: a database pick is one draw, a procedural roll one more.

#include "2_rules/exploration/ExplorationTestSupport.h"

#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/TagFilterDatabase.h"
#include "1_foundation/definitions/TagFilterDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::LoadedDefinitionFromJson;
using TestSupport::MakeDatabase;

// The JSON is pasted together from text, so an id or filter holding a quote or backslash would
// break it. _database goes in as the filter's "type": the fixture passes 10 for filters that pick
// squadrons and 6 for those that pick officers.
std::shared_ptr<TagFilterDefinition> Filter(std::string _id, int _database, std::string _filter) {
    return LoadedDefinitionFromJson<TagFilterDefinition>(R"({"id": ")" + _id + R"(", "tags": [], "type": )" +
                                                         std::to_string(_database) +
                                                         R"(, "tagFilterToParse": ")" + _filter + R"("})");
}

// The tag "squadron" given here is what the "any-squadron" filter matches. _type is the number the
// shop's variety guarantee compares: two units of type 2 do not satisfy it, a 2 and a 1 do.
std::shared_ptr<Fight::SquadronDefinition> Squadron(std::string _id, int _type) {
    return LoadedDefinitionFromJson<Fight::SquadronDefinition>(
        R"({"id": ")" + _id + R"(", "tags": ["tier=1", "squadron"], "type": )" + std::to_string(_type) + "}");
}

// _tag is what the "plain" and "golden" filters select on. _ability 8 marks the officer that is
// refused after another unit; 1 gives an ordinary one.
std::shared_ptr<Fight::OfficerDefinition> Officer(std::string _id, std::string _tag, int _ability) {
    return LoadedDefinitionFromJson<Fight::OfficerDefinition>(
        R"({"id": ")" + _id + R"(", "tags": ["tier=1", ")" + _tag + R"("], "officerAbillity": )" +
        std::to_string(_ability) + "}");
}

// A game whose databases hold two fighters (one squadron type), a cruiser, a plain officer and a
// golden-boy officer, with filters picking each group.
class ShopGenerationTest : public ::testing::Test {
protected:
    // The databases must be in place before a shop is generated, since entries hold a filter id
    // and are resolved against them when drawn. A filter term with # picks by id, a bare word by
    // tag: "#fighter-a" matches one unit, "squadron" all three.
    ShopGenerationTest() {
        Definitions& definitions = game.Defs();
        definitions.SetDatabase(
            DatabaseType::Squadrons,
            MakeDatabase<Fight::SquadronDatabase>(
                {Squadron("fighter-a", 2), Squadron("fighter-b", 2), Squadron("cruiser-a", 1)}));
        definitions.SetDatabase(DatabaseType::Officers,
                                MakeDatabase<Fight::OfficerDatabase>(
                                    {Officer("plain", "plain", 1), Officer("golden", "golden", 8)}));
        definitions.SetDatabase(
            DatabaseType::TagFilters,
            MakeDatabase<Tools::TagFilterDatabase>(
                {Filter("fighters", 10, "#fighter-a || #fighter-b"), Filter("one-fighter", 10, "#fighter-a"),
                 Filter("any-squadron", 10, "squadron"), Filter("golden", 6, "golden"),
                 Filter("plain", 6, "plain")}));
    }

    // Builds the catalogue shop and returns a copy of it, as the game does with shipped shops. The
    // template stays in the definition member so a test can compare it with OriginalShop(). A
    // second call replaces that member, so the comparison holds for the shop made last.
    std::shared_ptr<Shop> MakeShop(std::initializer_list<std::shared_ptr<ShopItem>> _items) {
        definition = std::make_shared<Shop>();
        definition->Init("test-shop", Tools::TagsList({"type=Mecano"}));
        for (const auto& item : _items) definition->AddItem(item);
        return Shop::Copy(*definition);
    }
    // Makes an entry with a stock of 1 and no unit yet. Unit entries need the filter to be drawn;
    // resource and action entries leave it empty.
    static std::shared_ptr<ShopItem> Entry(ShopItemType _type, std::string _filter = {}) {
        return std::make_shared<ShopItem>(_type, 1, std::move(_filter));
    }

    // Declared before run, so it is built first and destroyed last.
    ConfiguredGame game;
    TestSupport::FakeExplorationRun run;
    std::shared_ptr<Shop> definition;
};

TEST_F(ShopGenerationTest, ResourcesAndActionsDrawNothingAndCompleteShopsAreNotDrawnAgain) {
    auto resources = MakeShop({Entry(ShopItemType::Fuel), Entry(ShopItemType::Commandos),
                               Entry(ShopItemType::BattleshipRepair), Entry(ShopItemType::SquadronRepair),
                               Entry(ShopItemType::OfficerHeal)});
    // True before any generation, because no entry here waits for a unit.
    EXPECT_TRUE(resources->ContentIsFullyGenerated());
    // Shared by both shops in this test: the zero checked after the first shop is also the
    // starting point for the second.
    Tools::SeededRandomizer randomizer(11);
    resources->GenerateContent(randomizer, 0);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    EXPECT_TRUE(resources->IsContentGenerated());

    auto units =
        MakeShop({Entry(ShopItemType::Squadron, "any-squadron"), Entry(ShopItemType::Officer, "plain")});
    EXPECT_FALSE(units->ContentIsFullyGenerated());
    units->GenerateContent(randomizer, 0);
    ASSERT_TRUE(units->ContentIsFullyGenerated());
    // The count is noted rather than fixed, as the point is that the second call leaves it
    // unchanged. A further draw would shift whatever is drawn later from the same saved
    // randomizer.
    const int draws = randomizer.GenerationCount();
    const ShopItem* squadron = units->GetItem(0);
    const GenericDefinitionWithIcon* drawn = squadron->Definition();
    units->GenerateContent(randomizer, 0);
    EXPECT_EQ(randomizer.GenerationCount(), draws);
    // Compares pointers, so even a redraw that gave an equal unit from another object would be
    // noticed.
    EXPECT_EQ(squadron->Definition(), drawn);
    // Copying must point the entries at the copy while keeping the link to the template, otherwise
    // they would report to the catalogue's shop.
    EXPECT_EQ(squadron->OwningShop(), units.get());
    EXPECT_EQ(squadron->OriginalShop(), definition.get());
}

TEST_F(ShopGenerationTest, SquadronsSharingOneTypeAreDrawnInElevenPassesOfTenDrawsAtMost) {
    // Three entries that can only draw the same fighter: the first entry draws once, the two others
    // ten times each (the same unit again is refused, the tenth stands), and the variety guarantee
    // fails every time, so the whole shop is drawn 11 times.
    auto shop =
        MakeShop({Entry(ShopItemType::Squadron, "one-fighter"), Entry(ShopItemType::Squadron, "one-fighter"),
                  Entry(ShopItemType::Squadron, "one-fighter")});
    Tools::SeededRandomizer randomizer(5);
    shop->GenerateContent(randomizer, 0);
    // 11 passes of 21 draws make 231. The squadrons are plain definitions with no procedural roll,
    // so a pick costs exactly one draw.
    EXPECT_EQ(randomizer.GenerationCount(), 11 * (1 + 10 + 10));
    // Running out of passes is not a failure: the last pass stands and the shop counts as
    // generated although the guarantee is unmet.
    EXPECT_FALSE(shop->AreShopConstraintMet());
    EXPECT_TRUE(shop->IsContentGenerated());
    for (const auto& item : shop->ShopItems()) EXPECT_EQ(item->Definition()->Id(), "fighter-a");

    // Two fighter types never make two squadron types either; with the cruiser in reach one pass
    // may stand.
    auto fighters =
        MakeShop({Entry(ShopItemType::Squadron, "fighters"), Entry(ShopItemType::Squadron, "fighters")});
    // A fresh randomizer starts its count at zero, so the bounds below apply to this shop alone.
    Tools::SeededRandomizer second(5);
    fighters->GenerateContent(second, 0);
    // A pass takes at least 2 draws, so 11 passes take at least 22. It is a lower bound because
    // each time the second entry hits the first one's fighter, another draw is added.
    EXPECT_GE(second.GenerationCount(), 11 * 2);
    // The refusal of repeats works within a pass, so the pass left standing holds both fighters
    // even though their shared type fails the guarantee.
    EXPECT_NE(fighters->GetItem(0)->Definition(), fighters->GetItem(1)->Definition());

    auto mixed = MakeShop(
        {Entry(ShopItemType::Squadron, "any-squadron"), Entry(ShopItemType::Squadron, "any-squadron")});
    Tools::SeededRandomizer third(5);
    mixed->GenerateContent(third, 0);
    EXPECT_TRUE(mixed->AreShopConstraintMet());
    // 22 is the least that 11 passes could cost, so a smaller count proves that generation stopped
    // early. A first pass giving a fighter and the cruiser, for instance, would need just 2 draws.
    EXPECT_LT(third.GenerationCount(), 11 * 2);
}

TEST_F(ShopGenerationTest, AGoldenBoyOfficerDrawnAfterAnotherUnitIsRedrawnUntilItsTenthDraw) {
    auto after = MakeShop({Entry(ShopItemType::Officer, "plain"), Entry(ShopItemType::Officer, "golden")});
    Tools::SeededRandomizer randomizer(8);
    after->GenerateContent(randomizer, 0);
    // The plain officer takes one draw. The golden filter matches a single officer, so each redraw
    // finds it again until the tenth, which is accepted. A total of 11 also shows that the shop
    // was not drawn over again as a whole.
    EXPECT_EQ(randomizer.GenerationCount(), 1 + 10);
    EXPECT_EQ(after->GetItem(1)->Definition()->Id(), "golden");

    auto first = MakeShop({Entry(ShopItemType::Officer, "golden"), Entry(ShopItemType::Officer, "plain")});
    Tools::SeededRandomizer other(8);
    first->GenerateContent(other, 0);
    // In first place the golden officer follows no other unit and is accepted at once, and the
    // plain one after it is not restricted: one draw each.
    EXPECT_EQ(other.GenerationCount(), 2);
    EXPECT_TRUE(first->GetItem(0)->IsWantedOfficer());
}

TEST_F(ShopGenerationTest, AUnitEntryWithoutFilterIsReported) {
    auto shop = MakeShop({Entry(ShopItemType::Squadron)});
    // Has to exist before GenerateContent so that the assert raised there is captured.
    TestSupport::LogCapture log;
    Tools::SeededRandomizer randomizer(2);
    shop->GenerateContent(randomizer, 0);
    // With no filter the lookup may also log that it found nothing. That message is tolerated, not
    // required; the assert is what counts.
    log.Allow("Unable to find");
    const std::vector<std::string> asserts = log.TakeAsserts();
    // Stops the test here if nothing was captured, since front() on an empty vector is undefined.
    ASSERT_FALSE(asserts.empty());
    EXPECT_EQ(asserts.front(), "FilterId must be set for shop Item of type Squadron");
}

}  // namespace
}  // namespace Velmora
