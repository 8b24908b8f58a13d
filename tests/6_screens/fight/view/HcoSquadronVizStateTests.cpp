/*
 * Exercises the link between a squadron and the visual the hub gives it. The first test drives the
 * model through its states and reads the visual's state name back, then pools, reuses and destroys
 * that visual to show that the old link is cut each time. The second runs the other way: a
 * captured battery may fire only when the turret animators of its ship visuals have finished. Both
 * rely on squadron definitions kept in static storage, which the fixture loads before each test
 * and drops afterwards.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/HcoSquadronShipViz.h"

#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/engine/Animator.h"
#include "2_rules/fight/model/BattlegroundGenerator.h"
#include "2_rules/fight/model/BattlegroundItemFactory.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

class HcoSquadronVizStateTest : public TestSupport::FightViewTest {
protected:
    void SetUp() override {
        FightViewTest::SetUp();
        const Definitions* shipped = GameConfig::Definitions();
        ASSERT_TRUE(shipped != nullptr && shipped->Squadrons() != nullptr);
        HcoSquadronFactory::SetDefinitions(*shipped->Squadrons());
    }
    // The definitions and the view readiness query are both static, so without these resets they
    // would carry over into the next test in the same process.
    void TearDown() override {
        HcoSquadronFactory::Reset();
        HcoAbstractBattlefieldCapturable::SetViewReadinessQuery(nullptr);
        FightViewTest::TearDown();
    }
};

TEST_F(HcoSquadronVizStateTest, TheVisualsMachineFollowsTheSquadronsStateAndForgetsItWhenPooled) {
    const auto squadron = AddSquadron({4, 4}, Team::player);
    HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(squadron.get());
    ASSERT_NE(viz, nullptr);
    EXPECT_EQ(viz->VisualStateName(), "Idle");
    // The visual already starts as "Idle", so idle is checked only after fleeing, where the name
    // has to change back. Removal comes last, as the end of the squadron's life.
    const std::pair<HcoState, std::string_view> states[] = {{HcoState::moving, "Moving"},
                                                            {HcoState::skirmish, "Skirmish"},
                                                            {HcoState::fleeing, "Fleeing"},
                                                            {HcoState::idle, "Idle"},
                                                            {HcoState::beingRemoved, "BeingRemoved"}};
    for (const auto& [state, name] : states) {
        squadron->ChangeState(state);
        EXPECT_EQ(viz->VisualStateName(), name) << ToString(state);
    }

    // Back in the pool, the visual no longer hears its old squadron; taken again, it starts from
    // the state of its new one.
    viz->Remove();
    StepFrames(1);
    // This change happens while the visual is pooled. The state differs from the one expected
    // after reuse, so a leftover link could not go unnoticed behind equal names.
    squadron->ChangeState(HcoState::moving);
    const auto next = AddSquadron({6, 4}, Team::enemy);
    next->ChangeState(HcoState::skirmish);
    HcoSquadronViz* reused = hub->GetSquadronVizFromSquadron(next.get());
    // The rest of the test needs the very same object. With a fresh visual, the check after the
    // old squadron flees would pass without proving that the old link was cut.
    ASSERT_EQ(reused, viz);
    EXPECT_EQ(reused->VisualStateName(), "Skirmish");
    squadron->ChangeState(HcoState::fleeing);
    EXPECT_EQ(reused->VisualStateName(), "Skirmish");

    // A visual destroyed with its scene lets go of its squadron quietly, in the frame of its
    // destruction as after it (the log capture fails on any report).
    Engine::EngineObject::Destroy(reused->gameObject());
    // The first change comes before any frame has passed since the destroy call, the second after
    // one frame. Together they cover both sides of the object's actual removal.
    next->ChangeState(HcoState::idle);
    StepFrames(1);
    next->ChangeState(HcoState::moving);
    EXPECT_EQ(next->ProviderCount(), 0u);
}

TEST_F(HcoSquadronVizStateTest, ACapturableBatteryFiresOnlyOnceItsTurretsHaveDeployed) {
    StartFight();
    const auto plain = AddSquadron({2, 6}, Team::player);
    const HcoSquadronViz* plainViz = hub->GetSquadronVizFromSquadron(plain.get());
    ASSERT_NE(plainViz, nullptr);
    for (const HcoSquadronShipViz* ship : plainViz->SquadronShipVizList()) {
        EXPECT_EQ(ship->CapturableAnimator(), nullptr);
        EXPECT_TRUE(ship->IsReadyToFire()) << "a ship without a turret is always ready";
    }

    auto battery = std::dynamic_pointer_cast<HcoAbstractBattlefieldCapturable>(
        BattlegroundItemFactory::CreateHco(BattlegroundItemType::AntiSquadronCapturable));
    ASSERT_NE(battery, nullptr);
    ASSERT_TRUE(BattlegroundGenerator::TrySetBattlegroundItem(
        BattlegroundItemType::AntiSquadronCapturable, *battery, {6, 4},
        HexGabarit::GetNeighbourGabaritForRange(0), *grid, *battlefield));
    // The battery gets its cell first and is registered second; the hub is asked for its visual
    // only after that.
    battlefield->RegisterHco(battery);
    const HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(battery.get());
    ASSERT_NE(viz, nullptr);
    ASSERT_FALSE(viz->SquadronShipVizList().empty());
    for (const HcoSquadronShipViz* ship : viz->SquadronShipVizList())
        ASSERT_NE(ship->CapturableAnimator(), nullptr);
    // Starts from true and combines every ship, so an empty list would count as ready. The check
    // above that the list is not empty rules that out.
    const auto allShipsReady = [&] {
        bool ready = true;
        for (const HcoSquadronShipViz* ship : viz->SquadronShipVizList())
            ready = ready && ship->IsReadyToFire();
        return ready;
    };
    // Two seconds is longer than the whole deployment takes below, so still being folded here
    // shows that capture starts the turrets, not elapsed time.
    StepSeconds(2.0f);
    EXPECT_FALSE(allShipsReady()) << "folded until captured";
    EXPECT_FALSE(battery->IsReadyToFire());

    battery->ActivateFor(Team::player);
    StepSeconds(0.4f);
    EXPECT_FALSE(allShipsReady()) << "still deploying";
    EXPECT_FALSE(battery->IsReadyToFire());
    // A paused fight holds the turrets where they are.
    Battlefield::Pause(true);
    // Only unpaused time counts: 0.4 s before the pause plus 0.6 s after it gives 1.0 s of
    // deployment. If the pause were ignored, 2.4 s would have passed here and the battery would be
    // ready.
    StepSeconds(2.0f);
    EXPECT_FALSE(battery->IsReadyToFire());
    Battlefield::SetNormalSpeed();
    StepSeconds(0.6f);
    EXPECT_TRUE(allShipsReady());
    EXPECT_TRUE(battery->IsReadyToFire()) << "the model asks its visual";
}

}  // namespace
}  // namespace Velmora::Fight
