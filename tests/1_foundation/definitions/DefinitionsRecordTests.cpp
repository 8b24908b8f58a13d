/*
 * Checks the Definitions holder, which keeps one database per DatabaseType, in both directions:
 * from a kind to its database, and from a definition back to its kind and position. The first test
 * walks one kind from unset to set and then asks for it with the wrong class, clearing the
 * captured asserts between stages. The second relies on object identity and exact class, not on
 * ids.
 */
#include "1_foundation/definitions/Definitions.h"

#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/HcoDefinition.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Fight::SquadronDatabase;
using Fight::SquadronDefinition;
using TestSupport::LogCapture;
using TestSupport::MakeDatabase;
using TestSupport::MakeDefinition;

TEST(Definitions, KindsWithoutADatabaseAndUnsetDatabasesReport) {
    LogCapture log;
    log.Expect("This type of database is not recognized : StationSprites");
    log.Expect("Database is null for type Squadrons on Definitions holder");
    // Expected twice: once while the Squadrons database is unset, and once when it is set but
    // requested as an OutcomeDatabase.
    log.Expect("Generic Type parameter is wrong for type Squadrons on", 2);
    Definitions definitions;
    EXPECT_EQ(definitions.GetDatabase(DatabaseType::StationSprites), nullptr);
    // HasDatabase stays silent for a kind without a database and for an unset one, so the only
    // assert so far comes from the GetDatabase call above.
    EXPECT_FALSE(definitions.HasDatabase(DatabaseType::any));
    EXPECT_FALSE(definitions.HasDatabase(DatabaseType::Squadrons));
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0], "This type of database is not recognized : StationSprites");

    log.asserts.clear();
    // The typed getter reports twice for an unset database: first that it is null, then that it
    // does not have the requested class.
    EXPECT_EQ(definitions.GetDatabase<SquadronDatabase>(DatabaseType::Squadrons), nullptr);
    ASSERT_EQ(log.asserts.size(), 2u);
    EXPECT_EQ(log.asserts[0], "Database is null for type Squadrons on Definitions holder \"Definitions");
    EXPECT_EQ(
        log.asserts[1],
        "Generic Type parameter is wrong for type Squadrons on Definitions holder \"Definitions\", Generic "
        "Type parameter was SquadronDatabase database was null");

    log.asserts.clear();
    definitions.SetDatabase(DatabaseType::Squadrons, MakeDatabase<SquadronDatabase>({}));
    EXPECT_NE(definitions.GetDatabase<SquadronDatabase>(DatabaseType::Squadrons), nullptr);
    EXPECT_NE(definitions.Squadrons(), nullptr);
    // The database exists now, so only the class mismatch is reported, and the message describes
    // the actual database where it said null before.
    EXPECT_EQ(definitions.GetDatabase<Outcomes::OutcomeDatabase>(DatabaseType::Squadrons), nullptr);
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_TRUE(log.asserts[0].starts_with("Generic Type parameter is wrong for type Squadrons"));
    EXPECT_TRUE(
        log.asserts[0].ends_with("was OutcomeDatabase database was " + definitions.Squadrons()->ToString()));
}

TEST(Definitions, FindsTheDatabaseOfADefinition) {
    Definitions definitions;
    const auto squadron = MakeDefinition<SquadronDefinition>("s");
    definitions.SetDatabase(
        DatabaseType::Squadrons,
        MakeDatabase<SquadronDatabase>({MakeDefinition<SquadronDefinition>("t"), squadron}));
    // Starts at a value that neither outcome produces, which proves that Find writes the index on
    // success (1, as "t" is at 0) and on failure (-1).
    int index = 7;
    EXPECT_EQ(definitions.Find(squadron.get(), index), DatabaseType::Squadrons);
    EXPECT_EQ(index, 1);
    // Same id as the stored squadron but another object, so Find does not recognise it.
    const auto stranger = MakeDefinition<SquadronDefinition>("s");
    EXPECT_EQ(definitions.Find(stranger.get(), index), DatabaseType::none);
    EXPECT_EQ(index, -1);

    // The kind goes by the exact class: a squadron definition has one, a bare unit definition none.
    EXPECT_EQ(definitions.GetDatabaseType(stranger.get()), DatabaseType::Squadrons);
    class OtherUnit : public Fight::HcoDefinition {};
    const OtherUnit other;
    EXPECT_EQ(definitions.GetDatabaseType(&other), DatabaseType::none);
}

}  // namespace
}  // namespace Velmora
