/*
 * Checks the movement helpers of the fight view and the places squadron weapons shoot from. The
 * roll and parallax tests run tables of worked numbers through the code, while the others move
 * objects in a scene, step frames and compare poses. Several helpers depend on something that may
 * be absent, such as a fight controller or a system camera, so those tests begin without it, check
 * the fallback, and then add it. The last test follows one squadron from full strength through
 * losses to its end.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/BattlefieldWorldRotationFreezer.h"
#include "6_screens/fight/view/HcoRollApplier.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/MouseParallaxer.h"
#include "6_screens/fight/view/PositionTransform.h"
#include "6_screens/fight/view/SystemCameraMatcher.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/StellarSystemCamera.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/FightController.h"
#include "4_game/fight/flow/IFightSceneHost.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using PlayerStatus::Team;

// Allows a small error on each axis, since rotating and inverse-transforming floats rarely gives
// back the exact numbers.
void ExpectNear(Vector3 _actual, Vector3 _expected) {
    EXPECT_NEAR(_actual.x, _expected.x, 1e-4f);
    EXPECT_NEAR(_actual.y, _expected.y, 1e-4f);
    EXPECT_NEAR(_actual.z, _expected.z, 1e-4f);
}

class FightViewBehaviourTest : public TestSupport::FightViewTest {
protected:
    // A fight controller on its own object, placed and turned unless told otherwise.
    FightController& AddFightController(bool _placed = true) {
        Engine::GameObject& object =
            Engine::SceneManager::CreateScene("FightSpace").CreateGameObject("Fight");
        // At the origin and unturned, fight space would equal world space and a forgotten
        // conversion would go unnoticed. This pose makes the two differ.
        if (_placed) {
            object.transform().SetPosition({2.0f, -1.0f, 5.0f});
            object.transform().SetRotation(Quaternion::Euler(60.0f, 20.0f, -10.0f));
        }
        return object.AddComponent<FightController>();
    }
};

TEST_F(FightViewBehaviourTest, RollBanksWithTheTurnEasesAtTenTimesTheFrameAndStopsWhilePaused) {
    // Worked example, the gentle turn: 10 degrees in 0.1 s is 100 per second, 0.2 units in 0.1 s
    // is 2 per second, so the strength is 200. Times 0.45 / 180 that gives a target of 0.5, and
    // easing by 10 x 0.1 = 1 reaches it in one frame. The hard turn comes to 300 x 5 / 180 = 8.3
    // and is held at 1.
    struct Case {
        const char* name;
        bool startBanked;  // from a full bank to the left, else level
        float turnDegrees;
        float move;
        float dt;
        float sensitivity;
        float roll;
    };
    // Strength = degrees per second x distance per second; target = strength x sensitivity / 180.
    const Case cases[] = {
        {"a hard left turn banks fully", false, 30.0f, 0.5f, 0.1f, 1.0f, 1.0f},
        {"a hard right turn banks the other way", false, -30.0f, 0.5f, 0.1f, 1.0f, -1.0f},
        {"a gentle turn banks in proportion", false, 10.0f, 0.2f, 0.1f, 0.45f, 0.5f},
        {"a short frame eases in by 10 dt", false, 30.0f, 0.5f, 0.02f, 1.0f, 0.2f},
        {"turning on the spot is no strength", false, 30.0f, 0.0f, 0.1f, 1.0f, 0.0f},
        {"straight ahead eases back by 10 dt", true, 0.0f, 0.5f, 0.05f, 1.0f, 0.5f},
        {"a long frame straight ahead levels without overshooting", true, 0.0f, 0.5f, 0.2f, 1.0f, 0.0f},
        {"a paused fight keeps the roll", true, 30.0f, 0.5f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new unit for each case, so that no roll or last measured pose carries over.
        Engine::GameObject& unit = Engine::SceneManager::CreateScene("Roll").CreateGameObject("Unit");
        auto& roller = unit.CreateChild("Sprite").AddComponent<HcoRollApplier>();
        roller.rollSensitivity = 1.0f;
        roller.ApplyRoll(0.0f);  // measures from where the unit stands
        // Turning 30 degrees and moving 0.5 in 0.1 s is the hard left turn of the first case,
        // which brings the roll to exactly 1. The cases that ease back or hold still start from
        // there.
        if (test.startBanked) {
            unit.transform().SetRotation(Quaternion::AngleAxis(30.0f, Vector3::Forward()));
            unit.transform().SetPosition({0.0f, 0.5f, 0.0f});
            roller.ApplyRoll(0.1f);
            ASSERT_FLOAT_EQ(roller.PreviousRollPercent(), 1.0f);
        }
        // Set only now, so that the starting bank does not depend on the sensitivity under test.
        roller.rollSensitivity = test.sensitivity;
        // Turn and move are added to the current pose. A banked unit already stands at 30 degrees,
        // and setting absolute values would measure the wrong difference.
        unit.transform().SetRotation(Quaternion::AngleAxis(test.turnDegrees, Vector3::Forward()) *
                                     unit.transform().Rotation());
        unit.transform().SetPosition(unit.transform().Position() + Vector3{0.0f, test.move, 0.0f});
        roller.ApplyRoll(test.dt);
        EXPECT_NEAR(roller.PreviousRollPercent(), test.roll, 1e-3f);
        // The sprite turns about its own up axis, never past a quarter turn.
        EXPECT_NEAR(Quaternion::Angle(roller.transform().LocalRotation(),
                                      Quaternion::Euler(0.0f, test.roll * 90.0f, 0.0f)),
                    0.0f, 0.05f);
        EXPECT_LE(Quaternion::Angle(roller.transform().LocalRotation(), Quaternion::Identity()),
                  90.0f + 0.05f);
    }
}

TEST_F(FightViewBehaviourTest, FreezerHoldsTheBattlefieldRotationAndMatcherFollowsTheSystemCamera) {
    // The battlefield is tilted because a mark that merely reset itself to no rotation would
    // otherwise pass too.
    hub->transform().SetRotation(Quaternion::Euler(-30.0f, 0.0f, 15.0f));
    Engine::GameObject& parent = Engine::SceneManager::CreateScene("Marks").CreateGameObject("Turning");
    parent.transform().SetRotation(Quaternion::Euler(0.0f, 45.0f, 90.0f));
    auto& freezer = parent.CreateChild("Mark").AddComponent<BattlefieldWorldRotationFreezer>();
    StepFrames(1);
    EXPECT_NEAR(Quaternion::Angle(freezer.transform().Rotation(), hub->transform().Rotation()), 0.0f, 0.05f);
    // Turning the parent carries the child along, and the next frame has to bring the mark back to
    // the battlefield's rotation.
    parent.transform().SetRotation(Quaternion::Euler(10.0f, 0.0f, 0.0f));
    StepFrames(1);
    EXPECT_NEAR(Quaternion::Angle(freezer.transform().Rotation(), hub->transform().Rotation()), 0.0f, 0.05f);

    auto& follower = parent.CreateChild("Backdrop").AddComponent<SystemCameraMatcher>();
    follower.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    follower.Match();  // no system camera: nothing moves
    ExpectNear(follower.transform().LocalPosition(), {1.0f, 2.0f, 3.0f});
    Engine::GameObject& cameraObject = parent.CreateChild("SystemCamera");
    cameraObject.transform().SetPosition({4.0f, -2.0f, -10.0f});
    cameraObject.transform().SetRotation(Quaternion::Euler(20.0f, 5.0f, 0.0f));
    Tools::StellarSystemCamera::Set(&cameraObject.AddComponent<Engine::Camera>());
    StepFrames(1);
    // Compared in world space: the follower hangs under a turned parent, so copying the camera's
    // pose into its local values would not match.
    ExpectNear(follower.transform().Position(), {4.0f, -2.0f, -10.0f});
    EXPECT_NEAR(Quaternion::Angle(follower.transform().Rotation(), cameraObject.transform().Rotation()), 0.0f,
                0.05f);
    // The camera is held statically. Clearing it keeps a later test from finding one whose scene
    // is gone.
    Tools::StellarSystemCamera::Reset();
}

TEST_F(FightViewBehaviourTest, ParallaxOffsetsAgainstThePointer) {
    struct Case {
        const char* name;
        Engine::Vector2 mouse;
        int width;
        int height;
        bool sameRatio;
        Engine::Vector2 offset;
    };
    // With `sameRatio` the horizontal offset is scaled by how many whole heights fit in the width:
    // 1600 / 900 gives 1 and an offset of 2, 2000 / 900 gives 2 and an offset of 4, 900 / 1600
    // gives 0 and none. The 0 x 0 screen has to give zero although there is no size to divide by.
    const Case cases[] = {
        {"left bottom corner gives the full offset", {0.0f, 0.0f}, 1600, 900, false, {2.0f, 2.0f}},
        {"right top corner the full offset the other way",
         {1600.0f, 900.0f},
         1600,
         900,
         false,
         {-2.0f, -2.0f}},
        {"the centre gives none", {800.0f, 450.0f}, 1600, 900, false, {0.0f, 0.0f}},
        {"same ratio on 16:9 keeps the horizontal offset", {0.0f, 0.0f}, 1600, 900, true, {2.0f, 2.0f}},
        {"same ratio counts whole heights in the width", {0.0f, 450.0f}, 2000, 900, true, {4.0f, 0.0f}},
        {"same ratio on a tall screen has no horizontal offset", {0.0f, 0.0f}, 900, 1600, true, {0.0f, 2.0f}},
        {"a screen without size gives none", {10.0f, 10.0f}, 0, 0, true, {0.0f, 0.0f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Engine::Vector2 offset =
            MouseParallaxer::OffsetFor(test.mouse, test.width, test.height, 2.0f, test.sameRatio);
        EXPECT_NEAR(offset.x, test.offset.x, 1e-4f);
        EXPECT_NEAR(offset.y, test.offset.y, 1e-4f);
    }
}

TEST_F(FightViewBehaviourTest, PositionTransformReadsFightSpaceAndZeroOnceGone) {
    Engine::GameObject& anchor = Engine::SceneManager::CreateScene("Anchors").CreateGameObject("Anchor");
    anchor.transform().SetPosition({3.0f, 1.0f, -2.0f});
    const PositionTransform source(anchor);
    ExpectNear(source.Position(), Vector3{});  // no fight controller: no fight space
    // The source was made before the controller existed and must still find it now, so fight space
    // cannot be settled when the source is constructed.
    FightController& controller = AddFightController();
    ExpectNear(source.Position(), controller.transform().InverseTransformPoint({3.0f, 1.0f, -2.0f}));
    Engine::EngineObject::Destroy(anchor);
    // Read before the next frame: a destroyed anchor has to count as gone at once, not only after
    // the engine has stepped.
    ExpectNear(source.Position(), Vector3{});
    StepFrames(1);
    EXPECT_EQ(source.Object(), nullptr);
    ExpectNear(source.Position(), Vector3{});
}

TEST_F(FightViewBehaviourTest, SquadronShotsLeaveFromTheShipsAnchorsWhileTheyFly) {
    // Without a fight space the weapons keep the squadron as their source.
    const auto unplaced = AddSquadron({4, 6}, Team::player, "drone-mk1");
    ASSERT_NE(unplaced->RangedWeapon(), nullptr);
    EXPECT_EQ(unplaced->RangedWeapon()->Source().get(), static_cast<IWithPosition*>(unplaced.get()));

    // Added before the second squadron, which is what sets the two apart: the first was made
    // without a controller and kept itself as the source.
    AddFightController(false);
    const auto squadron = AddSquadron({4, 4}, Team::player, "drone-mk1");
    HcoSquadronViz* viz = hub->GetSquadronVizFromSquadron(squadron.get());
    ASSERT_NE(viz, nullptr);
    // A copy, so that it still holds the full count after losses. `flying` further down is a
    // reference and shows the current list.
    const std::vector<HcoSquadronShipViz*> ships = viz->SquadronShipVizList();
    // With a single ship the first and the last would be the same, and the two weapons' sources
    // could not be told apart.
    ASSERT_GE(ships.size(), 3u);
    Weapon* ranged = squadron->RangedWeapon();
    Weapon* skirmish = squadron->SkirmishWeapon();
    ASSERT_NE(ranged, nullptr);
    ASSERT_NE(skirmish, nullptr);
    // The ranged weapon fires from the last ship made, the close-combat one from the first.
    EXPECT_EQ(ranged->Source(),
              std::static_pointer_cast<IWithPosition>(ships.back()->RangedProjectileAnchor()));
    EXPECT_EQ(skirmish->Source(),
              std::static_pointer_cast<IWithPosition>(ships.front()->CacProjectileAnchorSource()));
    // The anchor sits at the ship's nose, in fight space.
    EXPECT_LT(Vector3::Distance(ranged->Source()->Position(), ships.back()->Position()), 0.2f);
    // Rules out that the two positions agree only because both are zero, the value a
    // `PositionTransform` gives without an object or a fight space.
    EXPECT_GT(Vector3::Distance(ranged->Source()->Position(), Vector3{}), 0.5f);

    // Ships are lost from the last: the ranged shots move to the last one still flying.
    squadron->SetLife(squadron->LifeMax() * 0.6f);
    const std::vector<HcoSquadronShipViz*>& flying = viz->SquadronShipVizList();
    ASSERT_LT(flying.size(), ships.size());
    ASSERT_FALSE(flying.empty());
    EXPECT_EQ(ranged->Source(),
              std::static_pointer_cast<IWithPosition>(flying.back()->RangedProjectileAnchor()));
    // The close-combat source does not move, because losses start at the other end and the first
    // ship is still flying.
    EXPECT_EQ(skirmish->Source(),
              std::static_pointer_cast<IWithPosition>(ships.front()->CacProjectileAnchorSource()));

    // Once every ship is gone the squadron shoots from its own place again, never from a wreck.
    StartFight();
    squadron->InstaKill();
    // By the end of these frames the hub has let go of the visual, so `viz`, `ships` and `flying`
    // are not used any more. The weapons are reached through the squadron, which the test still
    // holds.
    StepFrames(2);
    ASSERT_EQ(hub->GetSquadronVizFromSquadron(squadron.get()), nullptr);
    EXPECT_EQ(ranged->Source().get(), static_cast<IWithPosition*>(squadron.get()));
    EXPECT_EQ(skirmish->Source().get(), static_cast<IWithPosition*>(squadron.get()));
}

}  // namespace
}  // namespace Velmora::Fight
