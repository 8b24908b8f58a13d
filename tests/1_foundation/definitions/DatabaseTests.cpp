/*
 * Checks how a GenericDatabase indexes its entries, looks them up by id or position, picks at
 * random and fills lists from a filter, with SquadronDatabase as the concrete type. The index is
 * built lazily at the first lookup, so entries added afterwards stay unknown until a forced
 * update. Tests that provoke reports declare a LogCapture first, announce the text with Expect and
 * then compare what was captured. The randomizer's GenerationCount is pinned as closely as the
 * picks, because one draw more or less would shift later picks for the same seed.
 */
#include "1_foundation/definitions/GenericDatabase.h"

#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/tools/TagFilter.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Fight::SquadronDatabase;
using Fight::SquadronDefinition;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;

// Order and tags both matter to the tests: a, c and e share tier=1, b alone has tier=2, d alone
// has tier=3, and c alone has a faction tag. Positions run from 0 for a to 4 for e, and no entry
// has tier=9.
std::shared_ptr<SquadronDatabase> FiveSquadrons() {
    return MakeDatabase<SquadronDatabase>(
        {MakeDefinition<SquadronDefinition>("a", {"tier=1"}),
         MakeDefinition<SquadronDefinition>("b", {"tier=2"}),
         MakeDefinition<SquadronDefinition>("c", {"tier=1", "faction=pirate"}),
         MakeDefinition<SquadronDefinition>("d", {"tier=3"}),
         MakeDefinition<SquadronDefinition>("e", {"tier=1"})});
}

TEST(GenericDatabase, IndexKeepsTheFirstOfEachIdAndSkipsNulls) {
    LogCapture log;
    // Expected twice because the index is built twice, at the first lookup and again by
    // ForceDictionaryUpdate, and the pair at 0 and 3 is still in the entries both times.
    log.Expect("Definition dict: Duplicate found at indices 0 et 3 - Id a", 2);
    const auto first = MakeDefinition<SquadronDefinition>("a");
    const auto database = MakeDatabase<SquadronDatabase>(
        {first, nullptr, MakeDefinition<SquadronDefinition>("b"), MakeDefinition<SquadronDefinition>("a")});

    EXPECT_TRUE(database->IdExists("a"));
    EXPECT_TRUE(database->IdExists("b"));
    // Compared by pointer, since entry 3 has the same id and an id check could not tell which of
    // the two was kept.
    EXPECT_EQ(database->Item("a"), first.get());
    // The null entry is logged as an ordinary message while the duplicate raises an assert, so the
    // two land in different lists. The reported indices count raw entries, null included: a 0,
    // null 1, b 2, a 3.
    ASSERT_EQ(log.others.size(), 1u);
    EXPECT_EQ(log.others[0],
              "Definition dictionary building: null found in the list :List<SquadronDefinition> at "
              "unklnown_in_prod");
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(
        log.asserts[0],
        "Definition dict: Duplicate found at indices 0 et 3 - Id a (file: test.json) will not be added to "
        "definitions in Dictionary<string, SquadronDefinition>");

    const std::vector<std::string>& keys = database->Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    // The same address on a second call shows that Keys returns a stored list, not one built for
    // each call.
    EXPECT_EQ(&database->Keys(), &keys);
    // The index is built once; a forced update rebuilds it from the current entries.
    database->Entries().push_back(MakeDefinition<SquadronDefinition>("late"));
    EXPECT_FALSE(database->IdExists("late"));
    database->ForceDictionaryUpdate();
    EXPECT_TRUE(database->IdExists("late"));
}

TEST(GenericDatabase, LookupsOutsideTheEntriesReportAndGiveNothing) {
    LogCapture log;
    log.Expect("Entry with Id 'zzz' was not found in 'Id:test-database");
    log.Expect("_index 5 is higher than element count 5");
    log.Expect("_index -1 under zero and should not.");
    const auto database = FiveSquadrons();
    // IdExists is the quiet question: an unknown or empty id gives false with no report. Item,
    // called below with the same unknown id, asserts.
    EXPECT_FALSE(database->IdExists("zzz"));
    EXPECT_FALSE(database->IdExists(""));
    EXPECT_TRUE(log.asserts.empty());

    EXPECT_EQ(database->Item("zzz"), nullptr);
    // With five entries, 5 is the first position past the end and 4 the last valid one, so the
    // bounds check must refuse an index equal to the count.
    EXPECT_EQ(database->GetGenericDefinitionAt(5), nullptr);
    EXPECT_EQ(database->GetGenericDefinitionAt(-1), nullptr);
    EXPECT_EQ(database->GetGenericDefinitionAt(4)->Id(), "e");
    ASSERT_EQ(log.asserts.size(), 3u);
    // The expected texts above hold only part of each message; here they are compared in full,
    // down to the double space after the count.
    EXPECT_EQ(log.asserts[0], "Entry with Id 'zzz' was not found in '" + database->ToString() + "'");
    EXPECT_EQ(log.asserts[1], "_index 5 is higher than element count 5  and should not.");
    EXPECT_EQ(log.asserts[2], "_index -1 under zero and should not.");
    EXPECT_EQ(database->ToString(), "Id:test-database  [] (of type SquadronDatabase, at )");

    const auto* second = database->GetGenericDefinitionAt(1);
    EXPECT_EQ(database->GetDefinitionIndex(second), 1);
    const auto copy = MakeDefinition<SquadronDefinition>("b");
    // The index is found by object identity: this copy has the id of entry 1 but is not in the
    // database, so the result is -1.
    EXPECT_EQ(database->GetDefinitionIndex(copy.get()), -1);
}

TEST(GenericDatabase, PicksTakeExactlyTheDrawsTheyAnnounce) {
    LogCapture log;
    log.Expect("Could not find a definition from filter: tier=9 for");
    Tools::SeededRandomizer randomizer(7);
    const auto empty = MakeDatabase<SquadronDatabase>({});
    // With nothing to choose from, the pick returns null before it touches the randomizer.
    EXPECT_EQ(empty->GetRandomDefinition(randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    const auto database = FiveSquadrons();
    EXPECT_NE(database->GetRandomDefinition(randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    // A null filter also ends before the draw, so the count stays at 1.
    EXPECT_EQ(database->GetDefinitionFromFilter(randomizer, nullptr), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    const auto nothing = Tools::TagFilter::FromString("tier=9");
    // A filter that matches no entry still costs its draw, unlike a null filter or an empty
    // database: the count goes from 1 to 2. This call and the next one together leave a single
    // report.
    EXPECT_EQ(database->GetDefinitionFromFilter(randomizer, nothing.get()), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 2);
    EXPECT_EQ(database->GetDefinitionIdFromFilter(randomizer, nothing.get()), nullptr);
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "Could not find a definition from filter: " + nothing->ToString() + " for " +
                                  database->ToString());

    const auto pirate = Tools::TagFilter::FromString("faction=pirate");
    EXPECT_EQ(database->GetDefinitionFromFilter(randomizer, pirate.get())->Id(), "c");

    // Leaves are joined by And; no leaves pick uniformly. Both take one draw.
    const Tools::TagFilterLeaf leaves[] = {
        Tools::TagFilterLeaf(Tools::Tag("tier=1"), false, Tools::TagFilterLeafType::Tag),
        Tools::TagFilterLeaf(Tools::Tag("faction"), true, Tools::TagFilterLeafType::Tag)};
    // Taken here because the calls just above have moved the count on; only the two picks below
    // are measured.
    const int before = randomizer.GenerationCount();
    const std::string* picked = database->GetRandomDefinitionId(randomizer, leaves);
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(*picked == "a" || *picked == "e");
    EXPECT_NE(database->GetRandomDefinition(randomizer, std::span<const Tools::TagFilterLeaf>{}), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), before + 2);
}

TEST(GenericDatabase, SamePickForTheSameSeed) {
    const auto database = FiveSquadrons();
    const auto filter = Tools::TagFilter::FromString("tier=1 || tier=2");
    std::vector<std::string> first;
    std::vector<std::string> second;
    // Each pass starts a new randomizer from the same seed, so the two lists can only match if the
    // picks depend on nothing but the seed and the entries. The filter leaves four candidates, a,
    // b, c and e, so equal lists are not a matter of a single possible pick.
    for (auto* picks : {&first, &second}) {
        Tools::SeededRandomizer randomizer(1234);
        for (int i = 0; i < 20; ++i)
            picks->push_back(database->GetDefinitionFromFilter(randomizer, filter.get())->Id());
    }
    EXPECT_EQ(first, second);
}

TEST(GenericDatabase, FillsKeepEntryOrderWithoutDrawing) {
    const auto database = FiveSquadrons();
    const auto filter = Tools::TagFilter::FromString("tier=1");
    std::vector<std::string> ids = {"stale"};
    // The id version replaces the content of the list, so "stale" is gone afterwards.
    database->FillWithDefinitionIdsFromFilter(ids, *filter);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c", "e"}));

    std::vector<const SquadronDefinition*> kept = {nullptr};
    // The definition version appends instead: the null already in the list stays at 0 and a, c and
    // e follow it, which gives four elements. A caller that reuses a list must clear it first.
    database->FillWithDefinitionFromFilter(kept, *filter);
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0], nullptr);
    EXPECT_EQ(kept[3]->Id(), "e");

    std::vector<std::string> walked;
    for (const auto& entry : *database) walked.push_back(entry->Id());
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

}  // namespace
}  // namespace Velmora
