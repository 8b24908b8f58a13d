#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/behaviours/SceneBehaviours.h"

#include "5_kit/behaviours/DevelopmentSketches.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::InfoPanels {
namespace {

// Counts the clicks that reach it, as a dialog's click listener would take them.
class ClickCounter : public Engine::ComponentOf<ClickCounter>, public Engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(Engine::PointerEventData&) override { ++clicks; }
};

class SceneBehavioursTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        SceneBehaviours::Register();
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    Engine::GameObject& MakeObject(const char* _name) {
        if (scene == nullptr) scene = &Engine::SceneManager::CreateScene("Behaviours");
        return scene->CreateGameObject(_name);
    }
    static float ZAngle(const Engine::GameObject& _object) {
        float z = _object.transform().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

// A delay of exactly 0 removes the object in the frame it is enabled; a negative one waits no time
// but goes through the countdown, so the object is still there until the next frame; a delay
// counts on from each enabling.
TEST_F(SceneBehavioursTest, AutoDestroyRemovesItsObjectAfterItsDelay) {
    struct DelayCase {
        float delay;
        int framesStillThere;  // frames stepped after the enabling that still see the object
    };
    for (const DelayCase& row : std::vector<DelayCase>{{0.0f, 0}, {-1.0f, 1}, {0.5f, 30}}) {
        SCOPED_TRACE(row.delay);
        Engine::GameObject& object = MakeObject("Effect");
        object.SetActive(false);
        auto& destroy = object.AddComponent<AutoDestroy>();
        destroy.destructionDelay = row.delay;
        Engine::ObjectHandle<Engine::GameObject> handle(object);
        object.SetActive(true);
        if (row.framesStillThere == 0) {
            StepFrames(1);
            EXPECT_EQ(handle.Get(), nullptr);
            continue;
        }
        EXPECT_TRUE(destroy.CountingDown());
        StepFrames(row.framesStillThere - 1);
        EXPECT_NE(handle.Get(), nullptr);
        StepFrames(3);
        EXPECT_EQ(handle.Get(), nullptr);
    }
}

TEST_F(SceneBehavioursTest, AnEffectMeantForItsParticlesWithoutThemIsReported) {
    Engine::GameObject& object = MakeObject("Sparks");
    object.SetActive(false);
    object.AddComponent<AutoDestroy>().method = DestructionMethod::BasedOnParticleSystemDuration;
    logCapture.Expect("Reference particle system should not be null for object Sparks");
    object.SetActive(true);
    StepFrames(2);
}

// The turn follows the factor: none holds it, two doubles it, and a world turn sets the world
// rotation whatever the parent's.
TEST_F(SceneBehavioursTest, AutoRotateTurnsAtItsFactor) {
    struct TurnCase {
        float factor;
        float degreesAfterHalfASecond;
    };
    for (const TurnCase& row : std::vector<TurnCase>{{0.0f, 0.0f}, {1.0f, 22.5f}, {2.0f, 45.0f}}) {
        SCOPED_TRACE(row.factor);
        Engine::GameObject& object = MakeObject("Turning");
        auto& rotate = object.AddComponent<AutoRotate>();
        rotate.SetRotationFactor(row.factor);
        StepFrames(30);
        EXPECT_NEAR(ZAngle(object), row.degreesAfterHalfASecond, 0.1f);
    }
    Engine::GameObject& parent = MakeObject("Parent");
    parent.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    Engine::GameObject& child = parent.CreateChild("World");
    auto& world = child.AddComponent<AutoRotate>();
    world.local = false;
    StepFrames(30);
    float z = child.transform().EulerAngles().z;
    EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, 22.5f, 0.1f);
}

// A scene factor of 3 turns at 1 from the second frame on; frozen, the turn slows by 1 % a frame
// and comes back at its old pace on restart.
TEST_F(SceneBehavioursTest, MouseRotatorNeverTurnsFasterThanOneAndFreezesSlowly) {
    Engine::GameObject& parent = MakeObject("Model");
    auto& rotator = parent.CreateChild("Rotator").AddComponent<MouseRotator>();
    rotator.rotationFactor = 3.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(rotator.rotationFactor, 1.0f);
    const float before = rotator.angle;
    StepFrames(1);
    EXPECT_NEAR(rotator.angle - before, 1.0f / 60.0f, 1e-5f);
    rotator.Freeze({});
    StepFrames(10);
    EXPECT_NEAR(rotator.rotationFactor, std::pow(0.99f, 10.0f), 1e-4f);
    rotator.Restart();
    EXPECT_FLOAT_EQ(rotator.rotationFactor, 1.0f);
}

TEST_F(SceneBehavioursTest, ShipPresenceIndicatorShowsItsCountOnlyAboveNone) {
    Engine::GameObject& indicator = MakeObject("Ships");
    indicator.CreateChild("Count").AddComponent<Engine::UIText>();
    auto& ships = indicator.AddComponent<ShipPresenceIndicator>();
    ships.shipCountText = "Count";
    ships.Init(3);
    EXPECT_TRUE(indicator.ActiveSelf());
    EXPECT_EQ(indicator.FindChild("Count")->GetComponent<Engine::UIText>()->Text(), "3");
    ships.Init(0);
    EXPECT_FALSE(indicator.ActiveSelf());
}

// The wreck's colour runs to its target as its destruction plays, then the wreck goes; before its
// start nothing happens.
TEST_F(SceneBehavioursTest, SquadronDestructionColorFadesThenRemovesItsObject) {
    Engine::GameObject& wreck = MakeObject("Wreck");
    auto& fade = wreck.AddComponent<SquadronDestructionColor>();
    Engine::ObjectHandle<Engine::GameObject> handle(wreck);
    StepFrames(120);
    EXPECT_FLOAT_EQ(fade.animationCompletion, 0.0f) << "waits for its start";
    fade.InitAnimation({1.0f, 0.0f, 0.0f, 1.0f}, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(wreck.transform().LocalScale().x, 2.0f);
    StepFrames(15);
    EXPECT_NEAR(fade.animationCompletion, 0.5f, 1e-4f);
    ASSERT_NE(handle.Get(), nullptr);
    StepFrames(20);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(SceneBehavioursTest, SwingScaleSwellsAndComesBackEveryOnePointTwoSeconds) {
    Engine::GameObject& object = MakeObject("Swing");
    object.AddComponent<SwingScale>();
    float largest = 0.0f;
    for (int frame = 0; frame < 72; ++frame) {
        StepFrames(1);
        largest = std::max(largest, object.transform().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.15f, 0.005f);
    EXPECT_GE(object.transform().LocalScale().x, 1.0f);
}

// Layouts and animator graphs name them all.
TEST_F(SceneBehavioursTest, EveryBehaviourAndStateHookIsKnownByItsLayoutName) {
    for (const char* name : {"AutoDestroy",
                             "AutoRotate",
                             "BattleShipIdleState",
                             "BehaviourDeactivator",
                             "CameraFacingBilboard",
                             "MouseParallax",
                             "MouseRotator",
                             "ModifyShip",
                             "Parallax",
                             "Parallax_Object",
                             "SelfPositioner",
                             "ShipPresenceIndicator",
                             "SoundTrigger",
                             "SquadronDestructionColor",
                             "SwingScale",
                             "TextSkipper",
                             "IncrementRenderQueue",
                             "TrackMouseMovement",
                             "lineConstruct",
                             "TestScreenRadius"}) {
        EXPECT_TRUE(Engine::ComponentRegistry::Contains(name)) << name;
    }
    for (const char* hook : {"ProjectileImpactAutodestruct", "RandomFrameStarter", "SoundTriggerBehaviour"})
        EXPECT_TRUE(Engine::AnimatorStateBehaviourRegistry::Has(hook)) << hook;
}

// A state hooked with a given start of 0.5 begins half-way through on its first entry; entered
// again, it begins at its start. Without a given start, the first entry begins somewhere within.
TEST_F(SceneBehavioursTest, RandomFrameStarterStartsItsStateWhereToldOnTheFirstEntryOnly) {
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    struct StartCase {
        const char* name;
        const char* hook;
        float firstMin;
        float firstMax;
    };
    for (const StartCase& row :
         {StartCase{"given half-way", R"("useSpecifiedPercent": true, "startingPercent": 0.5)", 0.5f, 0.5f},
          StartCase{"drawn", R"("useSpecifiedPercent": false)", 0.0f, 1.0f}}) {
        SCOPED_TRACE(row.name);
        const std::string text = std::string(R"({
          "parameters": [ { "name": "away", "type": "trigger" }, { "name": "back", "type": "trigger" } ],
          "layers": [ { "defaultState": "Rest", "states": [
            { "name": "Rest", "transitions": [ { "to": "Sway", "conditions": [ { "parameter": "back", "mode": "if" } ] } ] },
            { "name": "Sway", "clip": "animations/Sway",
              "behaviours": [ { "type": "RandomFrameStarter", )") +
                                 row.hook + R"( } ],
              "transitions": [ { "to": "Rest", "conditions": [ { "parameter": "away", "mode": "if" } ] } ] } ] } ] })";
        std::string error;
        const auto json = Engine::ParseJson(text, "Starter.json", &error);
        ASSERT_TRUE(json) << error;
        auto graph = Engine::AnimatorController::FromJson(*json, "Starter.json", &error);
        ASSERT_TRUE(graph) << error;
        Engine::GameObject& object = MakeObject(row.name);
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(std::make_shared<const Engine::AnimatorController>(std::move(*graph)));
        animator.SetSpeed(0.0f);
        animator.Evaluate(0.0f);
        animator.SetTrigger("back");
        animator.Evaluate(0.0f);
        ASSERT_TRUE(animator.IsInState("Sway"));
        const float first = animator.GetCurrentStateInfo(0).normalizedTime;
        EXPECT_GE(first, row.firstMin);
        EXPECT_LE(first, row.firstMax);
        animator.SetTrigger("away");
        animator.Evaluate(0.0f);
        ASSERT_TRUE(animator.IsInState("Rest"));
        animator.SetTrigger("back");
        animator.Evaluate(0.0f);
        ASSERT_TRUE(animator.IsInState("Sway"));
        EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f) << "randomised once only";
    }
    Engine::ContentPaths::Reset();
}

// Switched off with its object, the listed components go off too, and on again with it.
TEST_F(SceneBehavioursTest, BehaviourDeactivatorSwitchesTheNamedComponentsWithIt) {
    Engine::GameObject& object = MakeObject("Holder");
    auto& swing = object.AddComponent<SwingScale>();
    auto& rotate = object.AddComponent<AutoRotate>();
    object.AddComponent<BehaviourDeactivator>().behaviourToDeactivate = {"SwingScale"};
    StepFrames(1);
    object.SetActive(false);
    EXPECT_FALSE(swing.Enabled());
    EXPECT_TRUE(rotate.Enabled());
    object.SetActive(true);
    EXPECT_TRUE(swing.Enabled());
}

// The line sketch strings its line through its points as they move; the screen-radius sketch logs
// the sphere's centre, the cube it moved to the sphere's edge, and the distance between them.
TEST_F(SceneBehavioursTest, TheDevelopmentSketchesDrawTheirLineAndLogTheirRadius) {
    Engine::GameObject& holder = MakeObject("Sketch");
    holder.AddComponent<Engine::LineRenderer>();
    auto& sketch = holder.AddComponent<lineConstruct>();
    Engine::GameObject& a = holder.CreateChild("A");
    Engine::GameObject& b = holder.CreateChild("B");
    a.transform().SetPosition({1.0f, 2.0f, 0.0f});
    sketch.pois = {"A", "B"};
    StepFrames(1);
    auto* line = holder.GetComponent<Engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 2u);
    EXPECT_FLOAT_EQ(line->GetPosition(0).y, 2.0f);
    b.transform().SetPosition({0.0f, 0.0f, 5.0f});
    StepFrames(1);
    EXPECT_FLOAT_EQ(line->GetPosition(1).z, 5.0f);

    Engine::GameObject& eye = MakeObject("Eye");
    eye.AddComponent<Engine::Camera>();
    auto& radius = eye.AddComponent<TestScreenRadius>();
    eye.CreateChild("Sphere").transform().SetPosition({0.0f, 0.0f, 10.0f});
    eye.CreateChild("Cube");
    radius.sphere = "Sphere";
    radius.cube = "Cube";
    messages.clear();
    radius.TestScreenRadiusAction();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].rfind("Sphere center on screen: (", 0), 0u);
    EXPECT_EQ(messages[1].rfind("Cube center on screen: (", 0), 0u);
    EXPECT_EQ(messages[2].rfind("Screen radius: ", 0), 0u);
    EXPECT_FLOAT_EQ(eye.GetChild(1)->transform().Position().x, 0.5f);
}

// A ship model sways about its place in its parent: a parent turned half round keeps it turned
// that way, and its tilt about z never passes the sway's quantity.
TEST_F(SceneBehavioursTest, BattleShipIdleStateSwaysAboutItsParentsTurn) {
    Engine::GameObject& holder = MakeObject("Holder");
    holder.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    Engine::GameObject& ship = holder.CreateChild("Ship");
    auto& sway = ship.AddComponent<BattleShipIdleState>();
    sway.angleQuantity = {0.0f, 0.0f, 5.0f};
    float widest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        StepFrames(1);
        const float local = ZAngle(ship);
        widest = std::max(widest, std::fabs(local));
        float world = ship.transform().EulerAngles().z - 180.0f;
        world = world > 180.0f ? world - 360.0f : (world < -180.0f ? world + 360.0f : world);
        ASSERT_NEAR(world, local, 0.01f) << frame;
    }
    EXPECT_LE(widest, 5.0f + 1e-3f);
    EXPECT_GT(widest, 4.0f);
}

// A click on a skip area goes on to the click handler above it (the dialog's listener, which keeps
// the pace), once per click and whatever the button, and is not acted on twice; with no handler
// above and no dialog, a click does nothing.
TEST_F(SceneBehavioursTest, TextSkipperPassesItsClicksToTheHandlerAboveIt) {
    Engine::GameObject& canvas = MakeObject("Canvas");
    auto& listener = canvas.AddComponent<ClickCounter>();
    Engine::GameObject& bubble = canvas.CreateChild("Bubble");
    auto& skipper = bubble.AddComponent<TextSkipper>();
    StepFrames(1);
    Engine::PointerEventData click;
    for (auto button :
         {Engine::PointerEventData::InputButton::Left, Engine::PointerEventData::InputButton::Right}) {
        click.button = button;
        skipper.OnPointerClick(click);
    }
    EXPECT_EQ(listener.clicks, 2);

    Engine::GameObject& alone = MakeObject("LoneBubble");
    auto& lone = alone.AddComponent<TextSkipper>();
    StepFrames(1);
    click.button = Engine::PointerEventData::InputButton::Left;
    lone.OnPointerClick(click);
    EXPECT_EQ(listener.clicks, 2);
}

}  // namespace
}  // namespace Velmora::InfoPanels
