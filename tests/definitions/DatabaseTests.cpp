/*
 * Checks that a default-constructed squadron database counts zero entries.
 */
#include "definitions/SquadronDatabase.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(Database, Placeholder) { EXPECT_EQ(Fight::SquadronDatabase().Count(), 0); }

}  // namespace
}  // namespace Velmora
