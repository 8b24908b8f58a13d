/*
 * Checks how sides relate to one another and which colours they are drawn in. Relations follow
 * from the two teams and from two global switches that ally the neutral side with the player or
 * with the enemy; Reset turns those off again. Colours come from the configured palette, where
 * sides other than player and enemy share the neutral entry and have their darker shades
 * calculated from it.
 */
#include "2_rules/playerstatus/TeamExtensions.h"

#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "FleetTestSupport.h"

#include "2_rules/playerstatus/ProxyITeamed.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

using Engine::Color;

// Adds nothing to the shared fixture; the name groups the tests.
class TeamExtensionsTest : public Velmora::TestSupport::FleetTest {};

TEST_F(TeamExtensionsTest, RelationsWithBothNeutralSwitchesOff) {
    struct Case {
        Team a, b;
        bool enemies, allies;
    };
    // ensuredEnemyToAll is hostile even to itself and to none. Apart from it, none is neither
    // enemy nor ally, so "not an enemy" does not mean "ally". Team::all is the neutral side: its
    // own ally, and with the switches off an enemy of player and enemy.
    const Case cases[] = {
        {Team::none, Team::ensuredEnemyToAll, true, false},
        {Team::ensuredEnemyToAll, Team::ensuredEnemyToAll, true, false},
        {Team::none, Team::none, false, false},
        {Team::player, Team::none, false, false},
        {Team::all, Team::all, false, true},
        {Team::player, Team::player, false, true},
        {Team::all, Team::player, true, false},
        {Team::all, Team::enemy, true, false},
        {Team::player, Team::enemy, true, false},
        {Team::enemy, Team::ensuredEnemyToAll, true, false},
    };
    for (const Case& c : cases) {
        // Names the pair in a failure message, which would otherwise point at the same line for
        // each row.
        SCOPED_TRACE(std::string(TeamExtensions::Name(c.a)) + " / " + std::string(TeamExtensions::Name(c.b)));
        EXPECT_EQ(TeamExtensions::IsEnemyOf(c.a, c.b), c.enemies);
        // Relations must not depend on the order of the two teams, so each pair is asked both
        // ways.
        EXPECT_EQ(TeamExtensions::IsEnemyOf(c.b, c.a), c.enemies);
        EXPECT_EQ(TeamExtensions::IsAllyOf(c.a, c.b), c.allies);
        EXPECT_EQ(TeamExtensions::IsAllyOf(c.b, c.a), c.allies);
        // The holder forms answer against the holder's side.
        EXPECT_EQ(TeamExtensions::IsEnemyOf(c.a, ProxyITeamed(c.b)), c.enemies);
        EXPECT_EQ(TeamExtensions::IsAllyOf(c.a, ProxyITeamed(c.b)), c.allies);
    }
}

TEST_F(TeamExtensionsTest, EachNeutralSwitchMakesOnlyItsSideAnAllyOfTheNeutralSide) {
    // The accessor returns a reference to shared state, so the assignment affects later calls
    // until Reset.
    TeamExtensions::PlayerIsAllyOfNeutral() = true;
    EXPECT_FALSE(TeamExtensions::IsEnemyOf(Team::all, Team::player));
    EXPECT_TRUE(TeamExtensions::IsAllyOf(Team::player, Team::all));
    EXPECT_TRUE(TeamExtensions::IsEnemyOf(Team::all, Team::enemy));
    EXPECT_TRUE(TeamExtensions::IsEnemyOf(Team::player, Team::enemy));

    TeamExtensions::EnemyIsAllyOfNeutral() = true;
    EXPECT_FALSE(TeamExtensions::IsEnemyOf(Team::enemy, Team::all));
    // Alliance does not carry over: both sides are now allies of the neutral side and still
    // enemies of each other.
    EXPECT_TRUE(TeamExtensions::IsEnemyOf(Team::player, Team::enemy));
    EXPECT_TRUE(TeamExtensions::IsEnemyOf(Team::all, Team::ensuredEnemyToAll));

    // Gives the default back. The checks above are non-fatal, so this line runs even after one of
    // them fails.
    TeamExtensions::Reset();
    EXPECT_TRUE(TeamExtensions::IsEnemyOf(Team::all, Team::player));
}

TEST_F(TeamExtensionsTest, OppositeSideExistsOnlyForThePlayerAndTheEnemy) {
    EXPECT_EQ(TeamExtensions::GetOppositeTeam(Team::player), Team::enemy);
    EXPECT_EQ(TeamExtensions::GetOppositeTeam(Team::enemy), Team::player);
    // No opposite exists for these sides; the answer is none, not an error.
    for (Team team : {Team::none, Team::all, Team::ensuredEnemyToAll}) {
        EXPECT_EQ(TeamExtensions::GetOppositeTeam(team), Team::none);
    }
}

TEST_F(TeamExtensionsTest, ColoursComeFromThePaletteNeutralForEveryOtherSide) {
    auto configuration = std::make_shared<Configuration>();
    // The entries differ from one another, so a colour taken from the wrong one is noticed.
    const auto json = Engine::ParseJson(R"({"colorsConfiguration": {
        "defaultNeutral": {"r": 0.8, "g": 0.6, "b": 0.4, "a": 0.9},
        "enemyColorDefault": {"r": 1, "g": 0.2, "b": 0.2, "a": 1},
        "playerColorDefault": {"r": 0.2, "g": 0.6, "b": 1, "a": 1},
        "enemyDarkColor": {"r": 0.5, "g": 0.1, "b": 0.1, "a": 1},
        "playerDarkDefault": {"r": 0.1, "g": 0.3, "b": 0.5, "a": 1},
        "backgroundDarkEnemy": {"r": 0.2, "g": 0, "b": 0, "a": 1},
        "backgroundDarkPlayer": {"r": 0, "g": 0, "b": 0.2, "a": 1}}})",
                                        "inline");
    // Fatal, since the next line dereferences the result.
    ASSERT_TRUE(json.has_value());
    Engine::JsonRecord::FromJson(*json, *configuration);
    Velmora::TestSupport::ConfiguredGame game(configuration);

    const Color neutral{0.8f, 0.6f, 0.4f, 0.9f};
    for (Team team : {Team::none, Team::all, Team::ensuredEnemyToAll}) {
        EXPECT_EQ(TeamExtensions::GetTeamColor(team), neutral);
        // There is no dark neutral entry. The neutral colour is halved and its alpha kept: (0.8,
        // 0.6, 0.4, 0.9) gives (0.4, 0.3, 0.2, 0.9).
        EXPECT_EQ(TeamExtensions::GetTeamDarkColor(team),
                  (Color{0.8f * 0.5f, 0.6f * 0.5f, 0.4f * 0.5f, 0.9f}));
        // Written as a subtraction because the float result is slightly off the literal 0.1f. The
        // background becomes about (0.08, 0.06, 0.04), again with alpha 0.9.
        const float keep = 1.0f - 0.9f;
        EXPECT_EQ(TeamExtensions::GetTeamDarkBackgroundColor(team),
                  (Color{0.8f * keep, 0.6f * keep, 0.4f * keep, 0.9f}));
    }
    EXPECT_EQ(TeamExtensions::GetTeamColor(Team::enemy), (Color{1, 0.2f, 0.2f, 1}));
    EXPECT_EQ(TeamExtensions::GetTeamColor(Team::player), (Color{0.2f, 0.6f, 1, 1}));
    EXPECT_EQ(TeamExtensions::GetTeamDarkColor(Team::enemy), (Color{0.5f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(TeamExtensions::GetTeamDarkColor(Team::player), (Color{0.1f, 0.3f, 0.5f, 1}));
    EXPECT_EQ(TeamExtensions::GetTeamDarkBackgroundColor(Team::enemy), (Color{0.2f, 0, 0, 1}));
    EXPECT_EQ(TeamExtensions::GetTeamDarkBackgroundColor(Team::player), (Color{0, 0, 0.2f, 1}));
    // The side's dark colour with alpha set to 0.5. For a neutral side the halved colour is used,
    // and its 0.9 is replaced too.
    EXPECT_EQ(TeamExtensions::GetTeamBgColor(Team::player), (Color{0.1f, 0.3f, 0.5f, 0.5f}));
    EXPECT_EQ(TeamExtensions::GetTeamBgColor(Team::none), (Color{0.4f, 0.3f, 0.2f, 0.5f}));
}

}  // namespace
}  // namespace Velmora::PlayerStatus
