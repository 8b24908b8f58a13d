/*
 * Checks ship visuals of special squadron kinds, and the sprite helpers they use, inside a running
 * fight. The fixture starts a fight with one frigate squadron, and extra ship visuals are then
 * tied to that frigate's squadron visual. Events raised on the frigate model therefore drive a
 * driller without any ability running. The tower test also puts a real tower on the battlefield,
 * so model and visual can be compared as time passes.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/HcoAuroraSquadronShipViz.h"
#include "6_screens/fight/view/HcoDrillerSquadronShipViz.h"
#include "6_screens/fight/view/HcoEmpTowerViz.h"
#include "6_screens/fight/view/SpriteRandomizer.h"
#include "6_screens/fight/view/SquadronSpriteChanger.h"

#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/fight/model/BattlegroundItemFactory.h"
#include "2_rules/fight/model/HcoEmpTower.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

class ShipVariantTest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        StartFight();
        // The frame stepped after adding the squadron matters: FrigateViz dereferences the hub's
        // lookup without a null check, so the squadron's visual has to exist before a test calls
        // it.
        frigate = AddSquadron({5, 4}, PlayerStatus::Team::player, "frigate-mk1");
        ASSERT_NE(frigate, nullptr);
        StepFrames(1);
    }
    HcoSquadronViz& FrigateViz() const { return *hub->GetSquadronVizFromSquadron(frigate.get()); }
    // Builds a ship visual of the wanted type under the hub's holder and sets it up against the
    // frigate's squadron visual, 0.1 along x. The squadron model behind it is a frigate whatever T
    // is, which the tower test uses for its plain case.
    template <class T>
    T& MakeShip() {
        T& ship = T::Create(hub->HcoHolder(), 0.12f);
        ship.Init(FrigateViz(), {0.1f, 0.0f, 0.0f}, SquadronFormationType::line, nullptr);
        return ship;
    }
    // Raises the frigate's ability timer events by hand, so a test picks the exact moment of the
    // charge and need not wait for it. The timer counts upwards to the duration; a word other than
    // the three raises nothing.
    void Ram(const char* _what, float _timer = 0.0f, float _duration = 5.0f) {
        const std::string_view what(_what);
        if (what == "start") frigate->OnAbilityTimerStarted.Raise(*frigate, HcoAbilityName::Ram);
        if (what == "update")
            frigate->OnAbilityTimerUpdated.Raise(*frigate, HcoAbilityName::Ram, _timer, _duration);
        if (what == "reset") frigate->OnAbilityTimerReset.Raise(*frigate, HcoAbilityName::Ram);
    }

    std::shared_ptr<HcoSquadron> frigate;
};

TEST_F(ShipVariantTest, ADrillerWithoutAnEnemyTopViewKeepsToItsFormationWhileItsDrillWarmsUpAndLaunches) {
    auto& driller = MakeShip<HcoDrillerSquadronShipViz>();
    StepFrames(30);
    const Engine::Vector3 before = driller.Position();
    Ram("start");
    EXPECT_FALSE(driller.ChargeHasTarget());
    EXPECT_FALSE(driller.DontUpdateTarget());
    // A 5 s charge: the warm-up runs from 0 to 3 s, the drill is launched just after 3 s.
    struct Step {
        float timer;
        float warmup;
        bool launched;
    };
    // The warm-up is the timer divided by 3 and capped at 1, so 0.5 s gives about 0.17, 2 s about
    // 0.67 and 4.5 s still 1. The row at exactly 3 s expects a full warm-up with no launch yet.
    // The position is compared on every row because without a target the ship must not leave its
    // formation.
    for (const Step s : {Step{0.5f, 0.5f / 3.0f, false}, Step{2.0f, 2.0f / 3.0f, false},
                         Step{3.0f, 1.0f, false}, Step{3.05f, 1.0f, true}, Step{4.5f, 1.0f, true}}) {
        SCOPED_TRACE(s.timer);
        Ram("update", s.timer);
        EXPECT_NEAR(driller.WarmupTime(), s.warmup, 1e-4f);
        EXPECT_EQ(driller.DrillLaunched(), s.launched);
        EXPECT_NEAR(Engine::Vector3::Distance(driller.Position(), before), 0.0f, 1e-4f);
    }
    // Two rows lie past the launch, 3.05 s and 4.5 s, yet one trigger is expected: it belongs to
    // the moment of launching, not to each later update.
    ASSERT_EQ(driller.Triggers().size(), 1u);
    EXPECT_EQ(driller.Triggers()[0], HcoDrillerSquadronShipViz::TRIGGER_BATTLESHIP);
    // The second reset must change nothing, so the list grows by a single idle trigger.
    Ram("reset");
    Ram("reset");
    EXPECT_TRUE(driller.DrillIdle());
    ASSERT_EQ(driller.Triggers().size(), 2u);
    EXPECT_EQ(driller.Triggers()[1], HcoDrillerSquadronShipViz::TRIGGER_IDLE);
    // Timers of other abilities are not the ram's.
    frigate->OnAbilityTimerUpdated.Raise(*frigate, HcoAbilityName::Regen, 4.0f, 5.0f);
    EXPECT_EQ(driller.Triggers().size(), 2u);
}

TEST_F(ShipVariantTest, ADrillerRemovedAliveGoesAsAWreckOnlyOnceItsDrillIsLaunched) {
    for (const bool launched : {false, true}) {
        SCOPED_TRACE(launched);
        auto& driller = MakeShip<HcoDrillerSquadronShipViz>();
        Ram("start");
        // 3.5 s is past the 3 s launch point of a 5 s charge, 1 s is still inside the warm-up.
        Ram("update", launched ? 3.5f : 1.0f);
        int effects = 0;
        std::vector<EffectRingViz*> rings;
        hub->HcoHolder().GetComponentsInChildren(rings, false);
        // Rings from the first pass may still be under the holder in the second, so the test looks
        // for growth over this count, not for a fixed number.
        effects = static_cast<int>(rings.size());
        Engine::GameObject* drill = driller.disableOnRemove.front();
        driller.Remove();
        rings.clear();
        hub->HcoHolder().GetComponentsInChildren(rings, false);
        // This checks both directions: removal must add rings after a launch and must add none
        // before it. The drill itself is switched off in either case.
        EXPECT_EQ(static_cast<int>(rings.size()) > effects, launched);
        EXPECT_FALSE(drill->ActiveSelf());
        StepFrames(1);
    }
}

TEST_F(ShipVariantTest, AnEmpTowersChargeFollowsItsTimerUntilItDies) {
    // Battleground items find their definitions as fight set-up lets them.
    HcoSquadronFactory::SetDefinitions(*GameConfig::GetDatabase<SquadronDatabase>(DatabaseType::Squadrons));
    auto tower = std::dynamic_pointer_cast<HcoEmpTower>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::EmpTower));
    ASSERT_NE(tower, nullptr);
    // The tower gets its cell before it is registered, and the frame after that gives the hub time
    // to have a visual for it.
    tower->SetPosition(*grid->GetCellAt(Coords(8, 4)));
    battlefield->RegisterHco(tower);
    StepFrames(1);
    const HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(tower.get());
    ASSERT_NE(viz, nullptr);
    ASSERT_FALSE(viz->SquadronShipVizList().empty());
    auto* towerViz = dynamic_cast<HcoEmpTowerViz*>(viz->SquadronShipVizList().front());
    ASSERT_NE(towerViz, nullptr);
    StepSeconds(2.0f);
    // The shown charge may differ from the model's by up to 0.02. The check above zero keeps the
    // comparison from passing with both still empty.
    EXPECT_NEAR(towerViz->ChargeShown(), tower->ChargingPercent(), 0.02f);
    EXPECT_GT(towerViz->ChargeShown(), 0.0f);
    tower->EmpBlast();
    EXPECT_EQ(towerViz->BlastCount(), 1);

    towerViz->DestroyShip();
    // Read after the ship is destroyed and compared exactly a second later, so the display has to
    // stand still from that moment.
    const float charge = towerViz->ChargeShown();
    StepSeconds(1.0f);
    EXPECT_TRUE(towerViz->Destroyed());
    EXPECT_EQ(towerViz->ChargeShown(), charge);

    // A plain squadron under a tower visual: nothing of a tower.
    auto& plain = MakeShip<HcoEmpTowerViz>();
    // The model behind this visual is the frigate, not a tower, so there is no charge to follow
    // and the display stays at zero.
    EXPECT_EQ(plain.GetHcoEmpTower(), nullptr);
    StepFrames(3);
    EXPECT_EQ(plain.ChargeShown(), 0.0f);
    // The definitions were set on the factory class, not on an object of this test, so they are
    // cleared here for the tests that follow.
    HcoSquadronFactory::Reset();
}

TEST_F(ShipVariantTest, AnAuroraAndASpriteWithoutWreckGoWithTheirShipAndComeBackWithIt) {
    auto& ship = MakeShip<HcoAuroraSquadronShipViz>();
    Engine::GameObject& pictures = ship.gameObject().CreateChild("Pictures");
    pictures.AddComponent<Engine::SpriteRenderer>();
    // With no destroyed sprite there is nothing to swap to, so destroying the ship hides the whole
    // object. The second changer below has both sprites and keeps its object, changing the picture
    // only.
    auto& intactOnly = pictures.AddComponent<SquadronSpriteChanger>();
    intactOnly.intactSprite = std::make_shared<Engine::Sprite>();
    Engine::GameObject& wreckable = ship.gameObject().CreateChild("Wreckable");
    auto& wreckRenderer = wreckable.AddComponent<Engine::SpriteRenderer>();
    auto& withWreck = wreckable.AddComponent<SquadronSpriteChanger>();
    withWreck.intactSprite = std::make_shared<Engine::Sprite>();
    withWreck.destroyedSprite = std::make_shared<Engine::Sprite>();
    StepFrames(1);
    EXPECT_EQ(wreckRenderer.GetSprite(), withWreck.intactSprite);

    ship.DestroyShip();
    EXPECT_FALSE(ship.auroraEffect->ActiveSelf());
    EXPECT_FALSE(pictures.ActiveSelf());
    EXPECT_EQ(wreckRenderer.GetSprite(), withWreck.destroyedSprite);
    // Set up again, as a ship taken back from its pool is.
    ship.Init(FrigateViz(), {}, SquadronFormationType::line, nullptr);
    EXPECT_TRUE(ship.auroraEffect->ActiveSelf());
    EXPECT_TRUE(pictures.ActiveSelf());
    EXPECT_EQ(wreckRenderer.GetSprite(), withWreck.intactSprite);
}

TEST_F(ShipVariantTest, ASpriteRandomizerPicksOneOfItsPicturesAndReportsHavingNone) {
    // It wakes without pictures (reported), then is given two.
    log.Expect("has no sprite to pick", 2);
    Engine::GameObject& object = hub->HcoHolder().CreateChild("Random");
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    auto& randomizer = object.AddComponent<SpriteRandomizer>();
    randomizer.possibleSprites = {std::make_shared<Engine::Sprite>(), std::make_shared<Engine::Sprite>()};
    randomizer.Randomize();
    // The pick is random, so either sprite is a pass.
    EXPECT_TRUE(renderer.GetSprite() == randomizer.possibleSprites[0] ||
                renderer.GetSprite() == randomizer.possibleSprites[1]);
    randomizer.possibleSprites.clear();
    randomizer.Randomize();
}

}  // namespace
}  // namespace Velmora::Fight
