/*
 * Checks how shots and planned routes are drawn in a fight. A fake shot flies between two fixed
 * spots on its own, while a real one is made when the battlefield announces a projectile, follows
 * it, and returns to the hub's pool once its hit effect has ended. A route is rebuilt by
 * UpdatePath, and the travel time label is filled by a separate call to RefreshPathTime. Markers
 * and flag settle on the next frame, so the tests step one before reading the flag or what hiding
 * leaves behind.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/HexPathUI.h"
#include "6_screens/fight/view/ProjectileViz.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/tools/AttributeModifierType.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ColorPalette.h"
#include "2_rules/fight/model/CellRiskType.h"
#include "2_rules/fight/model/Projectile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// A fixed place a shot flies from or to.
class PathSpot : public IWithPosition {
public:
    explicit PathSpot(Engine::Vector3 _position) : position(_position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 position;
};

// A side that takes cell risks.
class Side : public PlayerStatus::ITeamed {
public:
    explicit Side(PlayerStatus::Team _team) : side(_team) {}
    PlayerStatus::Team Team() const override { return side; }
    PlayerStatus::Team side;
};

class ProjectileVizTest : public TestSupport::FightViewTest {
protected:
    // Creates the view directly under the holder and not through the hub's pool, so the shot is
    // not tied to a projectile or to the pool's counts.
    ProjectileViz& FakeShot() { return ProjectileViz::Create(hub->HcoHolder()); }
};

TEST_F(ProjectileVizTest, AFakeHitLandsNearItsTargetAndAFakeMissFliesOnFadingForHalfASecond) {
    const PathSpot source({0.0f, 0.0f, 0.0f});
    const PathSpot target({2.0f, 0.0f, 0.0f});
    for (const bool hit : {true, false}) {
        SCOPED_TRACE(hit ? "hit" : "miss");
        // Twenty shots sample the end point, which may lie off the target by up to 0.05 on each
        // axis for a hit and 0.2 for a miss. The small extra margin allows for float rounding.
        for (int shot = 0; shot < 20; ++shot) {
            ProjectileViz& viz = FakeShot();
            viz.FakeInit(source, nullptr, target, 4.0f, hit, Team::player);
            const Engine::Vector3 end = viz.FakeTargetPosition();
            const float spread = hit ? 0.05f : 0.2f;
            for (float axis : {end.x - 2.0f, end.y, end.z}) EXPECT_LE(std::abs(axis), spread + 1e-6f);
            Engine::EngineObject::Destroy(viz.gameObject());
        }
        ProjectileViz& viz = FakeShot();
        viz.FakeInit(source, nullptr, target, 4.0f, hit, Team::player);
        // Paused, the shot stands still.
        Battlefield::Pause(false);
        StepFrames(5);
        EXPECT_EQ(viz.Position(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
        Battlefield::SetNormalSpeed();
        // The 2 units at speed 4 take 0.5 s, so 0.55 s takes the shot just past its arrival. The
        // time spent paused must not count.
        StepSeconds(0.55f, 0.01f);
        EXPECT_TRUE(viz.IsDying());
        if (hit) {
            // A fake hit plays its explosion and goes: no hit effect to wait for; kept for its ship to reuse.
            StepFrames(2, 0.01f);
            EXPECT_TRUE(viz.IsParked());
            EXPECT_TRUE(viz.IsReusable());
            continue;
        }
        const Engine::Vector3 landed = viz.Position();
        // A quarter of a second at speed 4 is about 1 unit, so more than 0.8 shows that the miss
        // kept its speed. It is also about half of the fade, hence the alpha between 0.2 and 0.6.
        StepSeconds(0.25f, 0.01f);
        EXPECT_GT(viz.Position().x, landed.x + 0.8f) << "straight on past the target at its speed";
        EXPECT_LT(viz.SpriteAlpha(), 0.6f) << "fading";
        EXPECT_GT(viz.SpriteAlpha(), 0.2f);
        // This brings the time since arrival to more than the half second that the fade lasts.
        StepSeconds(0.3f, 0.01f);
        EXPECT_TRUE(viz.IsParked()) << "gone once faded";
    }
}

TEST_F(ProjectileVizTest, ARealShotFollowsItsProjectileAndStaysUntilItsHitEffectEnds) {
    const auto source = std::make_shared<PathSpot>(Engine::Vector3{1.0f, -1.0f, 0.0f});
    const auto target = std::make_shared<PathSpot>(Engine::Vector3{3.0f, -1.0f, 0.0f});
    ProjectileData data;
    // Field damage would make even an empty cell hit show something, so it is switched off to let
    // the hit flag alone decide.
    data.noFieldDamage = true;
    auto projectile = std::make_shared<Projectile>(source, target, data, 1.0f, std::weak_ptr<Weapon>());
    // The free views are counted before the shot and compared by difference, so the test doesn't
    // depend on the size of the pool.
    const std::size_t prepared = hub->ProjectilePool().FreeCount();
    EXPECT_GT(prepared, 0u) << "the shots' views are made with the fight view";
    battlefield->OnProjectileCreated.Raise(projectile);
    const std::size_t freeWhileFlying = hub->ProjectilePool().FreeCount();
    EXPECT_EQ(freeWhileFlying, prepared - 1) << "a prepared view is taken rather than a new one made";
    ProjectileViz* viz = nullptr;
    Engine::GameObject& holder = hub->HcoHolder();
    // Raising the event returns nothing, so the view is looked up among the holder's children. If
    // there were several, the last would be taken.
    for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
        if (auto* candidate = holder.GetChild(i)->GetComponent<ProjectileViz>()) viz = candidate;
    }
    ASSERT_NE(viz, nullptr);
    EXPECT_FALSE(viz->IsFake());
    EXPECT_EQ(viz->GetProjectile(), projectile.get());
    EXPECT_EQ(viz->Position(), projectile->Position());

    // A cell hit that hit nothing, with no field damage and no added heat, shows nothing.
    HexCell& cell = *grid->GetCellAt(Coords(5, 4));
    projectile->OnCellHit.Raise(*projectile, cell, false);
    EXPECT_FALSE(viz->HasPendingHitEffect());
    projectile->OnCellHit.Raise(*projectile, cell, true);
    EXPECT_TRUE(viz->HasPendingHitEffect());

    // The model drops the projectile: the shot keeps its last place and waits, invisible, for its effect.
    const Engine::Vector3 last = viz->Position();
    // The removal is announced before the last reference is dropped, which is the view's chance to
    // let go of the projectile. From the next line on it must not read it.
    projectile->OnRemove().Raise(*projectile);
    projectile.reset();
    StepFrames(2);
    EXPECT_TRUE(viz->IsDeadAndWaitingForRemoval());
    EXPECT_FLOAT_EQ(viz->SpriteAlpha(), 0.0f);
    EXPECT_EQ(viz->Position(), last);
    // The object must stay active although its sprite is invisible, since the hit effect still has
    // to play out on it.
    EXPECT_TRUE(viz->gameObject().ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(viz->gameObject().ActiveSelf());
    EXPECT_EQ(hub->ProjectilePool().FreeCount(), freeWhileFlying + 1) << "back to its pool";
}

class HexPathUITest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        // The scene owns the path object, and the member merely points to it.
        path = &HexPathUI::Create(hub->HcoHolder());
    }
    std::vector<HexCell*> Cells(std::initializer_list<Coords> _coords) const {
        std::vector<HexCell*> cells;
        for (Coords c : _coords) cells.push_back(grid->GetCellAt(c));
        return cells;
    }
    HexPathUI* path = nullptr;
};

TEST_F(HexPathUITest, ARouteIsALineFromTheUnitThroughItsCellsWithDangerSymbolsAndPrunedWaypoints) {
    const auto enemySide = std::make_shared<Side>(Team::enemy);
    std::vector<HexCell*> cells = Cells({{4, 4}, {5, 4}, {6, 4}, {7, 4}});
    // One risk from the enemy side on one cell of the route accounts for the single danger symbol
    // expected below.
    grid->GetCellAt(Coords(6, 4))->AddRisk(enemySide, CellRiskType::Skirmish, 1.0f);
    std::vector<HexCell*> waypoints = Cells({{5, 4}, {2, 2}});
    // The path keeps a pointer to this list and edits it in UpdatePath, so the list must outlive
    // its use. Of the two waypoints, (5,4) is on the route and stays, while (2,2) is not and is
    // removed.
    path->SetControlPoints(&waypoints);
    path->UpdatePath({3.0f, -4.0f}, &cells, false, nullptr, nullptr);
    ASSERT_EQ(path->PathLength(), 5) << "n cells give n + 1 points";
    // The first point is the given start and the other four are the cells, so point 4 belongs to
    // cell 3.
    EXPECT_EQ(path->Points()[0], (Engine::Vector3{3.0f, -4.0f, 0.0f}));
    EXPECT_EQ(path->Points()[4].x, cells[3]->Position().x);
    EXPECT_EQ(path->ActiveDangerSymbols(), 1);
    // The waypoint the route does not pass through leaves the caller's list.
    EXPECT_EQ(waypoints, Cells({{5, 4}}));
    EXPECT_EQ(path->ActiveControlPointMarkers(), 1);
    StepFrames(1);
    EXPECT_TRUE(path->IsFlagShown());

    // A route preview for a squadron an enemy attacks in melee marks the route cells next to that enemy.
    const auto ours = AddSquadron({3, 6}, Team::player);
    const auto attacker = AddSquadron({4, 7}, Team::enemy);
    ours->AddMeleeAttacker(*attacker);
    HcoSquadronViz& viz = *hub->GetSquadronVizFromSquadron(ours.get());
    // Detaches the waypoint list, so the preview below neither reads nor prunes it.
    path->SetControlPoints(nullptr);
    // The destination is next to the attacker, away from the squadron.
    std::vector<HexCell*> around;
    grid->FillWithNeighbors(attacker->MainCell(), around, 1, 1);
    HexCell* destination = nullptr;
    for (HexCell* cell : around) {
        // The destination must be free, next to the attacker and at least two cells from the
        // squadron, so that the route has to enter a cell beside the enemy. The last match is
        // taken.
        if (cell->IsEmpty() && HexGrid::Distance(cell, ours->MainCell()) >= 2) destination = cell;
    }
    ASSERT_NE(destination, nullptr);
    // This overload gets a squadron's view and a destination and works out the cells itself, so
    // the test reads them back from the path.
    path->UpdatePath(&viz, destination, false, nullptr, nullptr);
    ASSERT_GT(path->PathLength(), 1);
    int nextToAttacker = 0;
    for (HexCell* cell : path->CellsPath())
        nextToAttacker += HexGrid::Distance(cell, attacker->MainCell()) == 1 ? 1 : 0;
    // Other cells may carry a symbol too, so the number next to the attacker is a lower bound. The
    // check after it makes sure that this bound is not simply zero.
    EXPECT_GE(path->ActiveDangerSymbols(), nextToAttacker);
    EXPECT_GT(nextToAttacker, 0);

    // Hidden: the next frame hides the markers and clears the label.
    path->RefreshPathTime(ours.get());
    EXPECT_FALSE(path->PathTimeText().empty());
    path->Hide();
    StepFrames(1);
    EXPECT_FALSE(path->IsFlagShown());
    EXPECT_EQ(path->ActiveDangerSymbols(), 0);
    EXPECT_TRUE(path->PathTimeText().empty());
}

TEST_F(HexPathUITest, TheTravelTimeLabelShowsTheStunAndIsColouredBySpeed) {
    const auto squadron = AddSquadron({3, 4}, Team::player);
    std::vector<HexCell*> cells = Cells({{4, 4}, {5, 4}, {6, 4}});
    path->UpdatePath({0.0f, 0.0f}, &cells, false, nullptr, nullptr);
    // Writes one decimal, so 2.5 gives "2.5", the form the label uses for both the stun and the
    // travel time.
    const auto format = [](float _value) {
        char buffer[16];
        std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(_value));
        return std::string(buffer);
    };
    path->RefreshPathTime(squadron.get());
    const auto seconds = [&format](float _value) {
        return Tools::Internationalization::i18n::t("velx.global.units.seconds.short",
                                                    {"DURATION", format(_value)});
    };
    // The expected time comes from the squadron itself for the same cells, so a change of its
    // speed values doesn't break the test.
    EXPECT_EQ(path->PathTimeText(), seconds(squadron->GetMovementDuration(cells, false)));
    const Engine::Color neutral = FightShapes::Palette(UI::ColorPalette::DEFAULT_NEUTRAL);
    EXPECT_EQ(path->PathTimeColor().r, neutral.r);
    EXPECT_NEAR(path->PathTimeUnderlayColor().r, neutral.r * 0.25f, 1e-5f)
        << "at its base speed, darkened by 0.75";

    // The address of this variable, not its value, identifies the source of the modifier and of
    // the stun. The same address is needed to remove the modifier again.
    const int boost = 1;
    squadron->AddModifier(std::string_view("TestBoost"), &boost, HcoAttribute::Speed,
                          Tools::AttributeModifierType::Multiply, 1.5f);
    path->RefreshPathTime(squadron.get());
    const Engine::Color positive = FightShapes::Palette(UI::ColorPalette::DEFAULT_POSITIVE);
    EXPECT_EQ(path->PathTimeColor().g, positive.g);
    // The faster squadron turns the label to the positive colour, and its underlay is darkened by
    // half here, against 0.75 at base speed.
    EXPECT_NEAR(path->PathTimeUnderlayColor().g, positive.g * 0.5f, 1e-5f);
    squadron->RemoveModifierFrom(std::string_view("TestBoost"), HcoAttribute::Speed, &boost);

    squadron->Stun(&boost, 2.5f);
    ASSERT_TRUE(squadron->IsDeactivated());
    path->RefreshPathTime(squadron.get());
    // The label joins the two times with a plus sign: the stun as a bare number, then the travel
    // time with its unit.
    EXPECT_EQ(path->PathTimeText(), format(squadron->GetStunDuration()) + "+" +
                                        seconds(squadron->GetMovementDuration(cells, false)));

    // A null list and an empty one are both accepted and clear the route, after which refreshing
    // the time leaves the label empty.
    path->UpdatePath({0.0f, 0.0f}, nullptr, false, nullptr, nullptr);
    std::vector<HexCell*> none;
    path->UpdatePath({0.0f, 0.0f}, &none, false, nullptr, nullptr);
    path->RefreshPathTime(squadron.get());
    EXPECT_TRUE(path->PathTimeText().empty()) << "no cells, no label";
}

}  // namespace
}  // namespace Velmora::Fight
