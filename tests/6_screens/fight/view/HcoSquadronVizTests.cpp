#include "6_screens/fight/view/FightViewTestSupport.h"

#include "2_rules/fight/model/FightTuning.h"
#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/ProjectileViz.h"
#include "6_screens/fight/view/ShieldViz.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/tools/AttributeModifierType.h"
#include "2_rules/fight/model/HcoAbilityList.h"

#include "1_foundation/definitions/FightConfiguration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Tools::AttributeModifierType;

class HcoSquadronVizTest : public TestSupport::FightViewTest {
protected:
    // A squadron visual of our own making around `_squadron`, with the ship counts and formation given.
    HcoSquadronViz& OwnViz(const std::shared_ptr<HcoSquadron>& _squadron, int _ships, int _minimum,
                           SquadronFormationType _formation = SquadronFormationType::hexa) {
        HcoSquadronViz& viz = HcoSquadronViz::Create(hub->HcoHolder());
        viz.Init(nullptr, _squadron, _formation, _ships, _minimum, hub->HcoHolder(),
                 hub->ShipPool(_squadron->GetSquadronType()));
        return viz;
    }
};

// The effect rings being drawn under the unit holder.
int ActiveRings(const BattlefieldUI& _hub) {
    std::vector<EffectRingViz*> rings;
    _hub.HcoHolder().GetComponentsInChildren(rings);
    return static_cast<int>(rings.size());
}

TEST_F(HcoSquadronVizTest, AKamikazesDeathPlaysItsBlastTemplateAndAMissingTemplateIsReportedOnce) {
    StartFight();
    const auto kamikaze = AddSquadron({2, 4}, Team::player);
    ASSERT_NE(kamikaze->Abilities().AddAbilityType(HcoAbilityName::Kamikaze), nullptr);
    const auto plain = AddSquadron({10, 4}, Team::enemy);
    const auto blasts = [this] {
        const auto& ids = hub->PlayedEffectIds();
        return std::count(ids.begin(), ids.end(), std::string(HcoSquadronViz::KAMIKAZE_EXPLOSION_TEMPLATE));
    };
    plain->InstaKill();
    StepFrames(2);
    EXPECT_EQ(blasts(), 0) << "a plain squadron dies without the blast";
    const int ringsBefore = ActiveRings(*hub);
    ASSERT_NE(hub->GetSquadronVizFromSquadron(kamikaze.get()), nullptr);
    const int ships =
        static_cast<int>(hub->GetSquadronVizFromSquadron(kamikaze.get())->SquadronShipVizList().size());
    kamikaze->InstaKill();
    StepFrames(2);
    EXPECT_EQ(blasts(), 1);
    // A flash for each of its ships, then the blast's shock ring and its bright core.
    EXPECT_EQ(ActiveRings(*hub), ringsBefore + ships + 2);

    // A template the database does not hold still draws its ring, and says so once in a fight;
    // the shipped blast template is there, so that is the only line reported.
    log.Expect("Fight effect template 'no-such-blast' is not in the template database", 1);
    EXPECT_NE(hub->PlayTemplateEffect("no-such-blast", {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}),
              nullptr);
    EXPECT_NE(hub->PlayTemplateEffect("no-such-blast", {2.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f}),
              nullptr);
}

TEST_F(HcoSquadronVizTest, ShipsFollowTheSquadronsLifeAndAreLostFromTheLastOnly) {
    struct Case {
        int ships;
        int minimum;
        float life;
        int alive;
    };
    // Halves go to the even neighbour: 1 + N(2.5) = 3, N(2.5) = 2, N(3.5) = 4.
    const Case cases[] = {{6, 2, 1.0f, 6}, {6, 2, 0.5f, 4}, {6, 2, 0.0f, 2},
                          {6, 1, 0.5f, 3}, {5, 0, 0.5f, 2}, {5, 0, 0.7f, 4}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.ships) + " ships, minimum " + std::to_string(test.minimum) +
                     ", life " + std::to_string(test.life));
        const auto squadron = AddSquadron({4, 4}, Team::player);
        HcoSquadronViz& viz = OwnViz(squadron, test.ships, test.minimum);
        ASSERT_EQ(static_cast<int>(viz.SquadronShipVizList().size()), test.ships);
        const std::vector<HcoSquadronShipViz*> before = viz.SquadronShipVizList();
        squadron->SetLife(squadron->LifeMax() * test.life);
        EXPECT_EQ(viz.AliveShips(), test.alive);
        ASSERT_EQ(static_cast<int>(viz.SquadronShipVizList().size()), test.alive);
        for (int i = 0; i < test.ships; ++i) {
            HcoSquadronShipViz* ship = before[static_cast<std::size_t>(i)];
            // The first ships stay, the last ones go: detached from the visual, their collider off.
            EXPECT_EQ(ship->IsDying(), i >= test.alive) << "ship " << i;
            EXPECT_EQ(ship->SquadronViz() == &viz, i < test.alive) << "ship " << i;
            EXPECT_EQ(ship->IsColliderEnabled(), i < test.alive) << "ship " << i;
        }
        squadron->SetLife(squadron->LifeMax());
        EXPECT_EQ(static_cast<int>(viz.SquadronShipVizList().size()), test.alive)
            << "healing brings no ship back";
        squadron->ChangeState(HcoState::beingRemoved);
        viz.Remove();
        StepFrames(1);
    }
}

TEST_F(HcoSquadronVizTest, ADyingShipReturnsToItsOwnPoolAndARevivedShipStartsClean) {
    StartFight();
    const auto doomed = AddSquadron({3, 4}, Team::player);
    HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(doomed.get());
    ASSERT_NE(viz, nullptr);
    const std::vector<HcoSquadronShipViz*> ships = viz->SquadronShipVizList();
    ASSERT_FALSE(ships.empty());
    VisualPool& pool = *hub->ShipPool(doomed->GetSquadronType());
    const std::size_t freeBefore = pool.FreeCount();
    doomed->InstaKill();
    StepFrames(2);
    EXPECT_EQ(hub->GetSquadronVizFromSquadron(doomed.get()), nullptr);
    for (HcoSquadronShipViz* ship : ships) {
        EXPECT_TRUE(ship->IsDying());
        EXPECT_EQ(ship->SquadronViz(), nullptr);
    }
    // The squadron visual is taken again by the next squadron while the wrecks still glide.
    const auto next = AddSquadron({9, 4}, Team::player);
    HcoSquadronViz* reused = hub->GetSquadronVizFromSquadron(next.get());
    EXPECT_EQ(reused, viz);
    const std::size_t nextShips = reused->SquadronShipVizList().size();
    StepSeconds(4.5f);
    EXPECT_EQ(reused->SquadronShipVizList().size(), nextShips)
        << "the wrecks left the new squadron's ships alone";
    EXPECT_EQ(pool.FreeCount(), freeBefore + ships.size())
        << "every wreck went back to the pool of its own ships";
    const int created = pool.CreatedCount();
    // A ship revived from the pool starts clean.
    const auto third = AddSquadron({6, 2}, Team::enemy);
    EXPECT_EQ(pool.CreatedCount(), created) << "its ships are the revived wrecks";
    for (const HcoSquadronShipViz* ship :
         hub->GetSquadronVizFromSquadron(third.get())->SquadronShipVizList()) {
        EXPECT_TRUE(ship->IsActiveOnBattlefield());
        EXPECT_TRUE(ship->IsColliderEnabled());
        EXPECT_FALSE(ship->IsDying());
        EXPECT_EQ(ship->SquadronViz(), hub->GetSquadronVizFromSquadron(third.get()));
    }
}

TEST_F(HcoSquadronVizTest, AnEffectAskedForByTwoModifiersShowsOnceAndHidesWithTheEnemysVisibility) {
    const auto enemySquadron = AddSquadron({8, 4}, Team::enemy);
    HcoSquadronViz& viz = *hub->GetSquadronVizFromSquadron(enemySquadron.get());
    const int first = 1;
    const int second = 2;
    // Poison as the model applies it: the configured share of life per second.
    const float poison = -FightTuning::Fight().PoisonPercentHealthPerSeconds();
    enemySquadron->AddModifier(std::string_view("Poison"), &first, HcoAttribute::PercentHealthPerSecond,
                               AttributeModifierType::Add, poison);
    enemySquadron->AddModifier(std::string_view("Poison"), &second, HcoAttribute::PercentHealthPerSecond,
                               AttributeModifierType::Add, poison);
    EXPECT_TRUE(viz.IsEffectShown("poison"));
    EXPECT_EQ(viz.ShownEffectCount(), 1);
    enemySquadron->RemoveModifierFrom(std::string_view("Poison"), HcoAttribute::PercentHealthPerSecond,
                                      &first);
    EXPECT_TRUE(viz.IsEffectShown("poison")) << "the other modifier still asks for it";

    // The enemy turns invisible: its effect is hidden but kept; visible again, it shows again.
    enemySquadron->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 0.0f);
    enemySquadron->OnVisibilityChanged.Raise(*enemySquadron);
    EXPECT_TRUE(viz.HasEffect("poison"));
    EXPECT_FALSE(viz.IsEffectShown("poison"));
    enemySquadron->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 1.0f);
    enemySquadron->OnVisibilityChanged.Raise(*enemySquadron);
    EXPECT_TRUE(viz.IsEffectShown("poison"));

    enemySquadron->RemoveModifierFrom(std::string_view("Poison"), HcoAttribute::PercentHealthPerSecond,
                                      &second);
    EXPECT_FALSE(viz.HasEffect("poison"));
    EXPECT_EQ(viz.ShownEffectCount(), 0);

    // A squadron of the player's side ignores visibility changes.
    const auto ours = AddSquadron({4, 4}, Team::player);
    HcoSquadronViz& ourViz = *hub->GetSquadronVizFromSquadron(ours.get());
    ours->AddModifier(std::string_view("Poison"), &first, HcoAttribute::PercentHealthPerSecond,
                      AttributeModifierType::Add, poison);
    ours->AttributeSet().SetBaseValue(HcoAttribute::Visibility, 0.0f);
    ours->OnVisibilityChanged.Raise(*ours);
    EXPECT_TRUE(ourViz.IsEffectShown("poison"));
}

TEST_F(HcoSquadronVizTest, ShipsFireCosmeticBurstsAtTheEnemyAtTheDrawnRhythm) {
    // The fight is not started: the model leaves the engagement as the test sets it.
    const auto ours = AddSquadron({5, 4}, Team::player);
    const auto theirs = AddSquadron({6, 4}, Team::enemy);
    HcoSquadronViz& viz = OwnViz(ours, 3, 1, SquadronFormationType::centerAndFixed);
    HcoSquadronShipViz& ship = *viz.SquadronShipVizList()[0];
    ASSERT_GT(ship.ShotByFire(), 1);
    ship.SetFireDelayDraws({2.0f});
    ours->SetEngagedTargetHco(theirs.get());
    const float dt = 0.01f;
    // Shots are recorded with the clock they left at; a burst ends by taking the new delay off the clock.
    std::vector<float> shotsAt;
    int bursts = 0;
    int counter = ship.FireCounter();
    for (int frame = 0; frame < 1200 && bursts < 3; ++frame) {
        StepFrames(1, dt);
        const float timer = ship.FireTimer();
        if (ship.FireCounter() != counter) {
            // The last shot of a burst has already taken the new delay (2 s) off the clock.
            const bool lastOfBurst = ship.FireCounter() == 0;
            if (bursts >= 1) shotsAt.push_back(lastOfBurst ? timer + 2.0f : timer);
            if (lastOfBurst) ++bursts;
            counter = ship.FireCounter();
        }
    }
    ASSERT_GE(bursts, 2);
    // After the first burst the delay is 2 s: shots once the clock passes 2, 2 + d, 2 + 2d...
    ASSERT_GE(shotsAt.size(), static_cast<std::size_t>(ship.ShotByFire()));
    for (int k = 0; k < ship.ShotByFire(); ++k) {
        const float due = 2.0f + ship.DelayBetweenShot() * static_cast<float>(k);
        EXPECT_GT(shotsAt[static_cast<std::size_t>(k)], due - 1e-3f) << "shot " << k;
        EXPECT_LE(shotsAt[static_cast<std::size_t>(k)], due + dt + 1e-3f) << "shot " << k;
    }
    EXPECT_FALSE(ship.SkirmishProjectiles().empty()) << "the shots are the ship's own reusable visuals";
    // Without an engaged target the clock stops.
    ours->SetEngagedTargetHco(nullptr);
    StepFrames(1, dt);
    EXPECT_FLOAT_EQ(ship.FireTimer(), -1.0f);

    // A drawn delay of 0 leaves no fire rate to share hits by: the shots are misses, reported, and
    // the next burst never comes.
    ship.SetFireDelayDraws({0.0f});
    ours->SetEngagedTargetHco(theirs.get());
    StepSeconds(3.0f, dt);
    const std::vector<std::string> reports = log.TakeAsserts();
    ASSERT_FALSE(reports.empty());
    for (const std::string& report : reports)
        EXPECT_NE(report.find("no cosmetic fire rate"), std::string::npos) << report;
    EXPECT_FLOAT_EQ(ship.FireTimer(), -1.0f);
    for (const ProjectileViz* shot : ship.SkirmishProjectiles())
        EXPECT_TRUE(shot->IsParked() || !shot->WillHit());
}

TEST_F(HcoSquadronVizTest, TheRangedArcAndTheShieldFollowTheSquadron) {
    const auto ours = AddSquadron({3, 4}, Team::player);
    const auto theirs = AddSquadron({7, 4}, Team::enemy);
    HcoSquadronViz& viz = *hub->GetSquadronVizFromSquadron(ours.get());
    StepFrames(1);
    EXPECT_FALSE(viz.IsRangedTargetShown());
    ours->SetCurrentRangedTarget(theirs.get());
    Battlefield::Pause(false);
    StepFrames(1);
    EXPECT_TRUE(viz.IsRangedTargetShown()) << "shown while paused";
    std::vector<Engine::Vector3> points;
    HcoSquadronViz::GetTrajectoryPoints({0, 0, 0}, {3, 0, 0}, 3.0f, points);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_FLOAT_EQ(points[10].x, 3.0f);
    EXPECT_LT(points[5].z, -0.45f) << "lifted towards the viewer";
    HcoSquadronViz::GetTrajectoryPoints({0, 0, 0}, {0.5f, 0, 0}, 0.5f, points);
    EXPECT_FLOAT_EQ(points[5].z, 0.0f) << "short arcs are flat";
    ours->SetCurrentRangedTarget(nullptr);
    StepFrames(1);
    EXPECT_FALSE(viz.IsRangedTargetShown());

    // The shield: up with the squadron's shield, gone 0.25 s after it breaks.
    ours->SetMaxShield(5.0f);
    ours->SetCurrentShield(5.0f);
    Battlefield::SetNormalSpeed();
    StepSeconds(0.5f);
    ASSERT_NE(viz.Shield(), nullptr);
    EXPECT_TRUE(viz.Shield()->ShowingOrShown());
    EXPECT_NEAR(viz.Shield()->Alpha(), 1.0f, 1e-4f);
    ours->SetCurrentShield(3.0f);
    EXPECT_FLOAT_EQ(viz.Shield()->Edge(), 0.1f) << "a hit flashes the edge";
    ours->SetCurrentShield(0.0f);
    StepSeconds(0.2f);
    EXPECT_TRUE(viz.Shield()->gameObject().ActiveSelf()) << "the flash, then the break";
    StepSeconds(0.3f);
    EXPECT_FALSE(viz.Shield()->gameObject().ActiveSelf());

    // A hit while the shield grows back in leaves it drawn, not transparent.
    ours->SetCurrentShield(5.0f);
    StepFrames(1);
    ours->SetCurrentShield(4.0f);
    StepSeconds(0.5f);
    EXPECT_TRUE(viz.Shield()->ShowingOrShown());
    EXPECT_FLOAT_EQ(viz.Shield()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace Velmora::Fight
