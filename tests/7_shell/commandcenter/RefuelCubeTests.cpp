/*
 * Runs the refuelling panel's harvest at the launch sun and checks what it does to the cube in the
 * space scene's middle ground. The fixture starts the run, finds its sun and builds the panel. A
 * test that wants a space scene calls BuildSpaceScene first, then ShowInMiddle to choose what
 * stands there, and reads the result through Cube, CubeStates and CubeAlpha. Harvest clicks the
 * panel's button and checks the fuel, which has to arrive with or without a cube.
 */
#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "6_screens/exploration/view/RefuellingPanel.h"
#include "6_screens/space/NeonCube.h"
#include "6_screens/space/StellarSystemController.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::CommandCenter {
namespace {

// Compared with the text logged during the harvest, so a change to the wording there has to be
// repeated here.
constexpr const char* kNoMiddleObject = "the system controller should have a poiMiddleObject set";
constexpr const char* kNoCube = "the system controller should have a Neo N cube for poiMiddleObject";

// The sun's refuel panel over a new run waiting at the launch sun, with or without a space scene
// behind it. The panel has no gauges: its fill ends at once, so the click runs the whole harvest.
class RefuelCubeTest : public Testing::HubRunFixture {
protected:
    // The run comes first because the current system and its sun are read from it, and the
    // components are registered before a scene is built with them.
    void SetUp() override {
        EngineFixture::SetUp();
        StartRunWaitingAtTheSun();
        Engine::AnimationComponents::Register();
        Engine::RenderComponents::Register();
        Space::StellarSystemController::Register();
        Navigation::NavigationSystem* system = Navigation::NavigationContext::Get().CurrentSystem();
        ASSERT_NE(system, nullptr);
        sun = system->Sun();
        ASSERT_NE(sun, nullptr);
        // Harvest takes a generated-fuel flag as proof that the click worked, which only holds if
        // the flag starts out false.
        ASSERT_FALSE(sun->HasGeneratedFuel());
        panel = &Engine::SceneManager::CreateScene("CommandCenter")
                     .CreateGameObject("RefuelPanel")
                     .AddComponent<Exploration::RefuellingPanel>();
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }
    // The space scene's parts the middle-ground objects need.
    void BuildSpaceScene() {
        // The controller is added last, when the holders already stand below the root.
        Engine::GameObject& root = Engine::SceneManager::CreateScene("Space").CreateGameObject("SpaceScene");
        Engine::GameObject& content = root.CreateChild("POIContentHolder");
        content.CreateChild("MiddleGroundHolder");
        content.CreateChild("MiddleGroundHolder2");
        content.CreateChild("BattleshipHolder");
        space = &root.AddComponent<Space::StellarSystemController>();
        // Its first move to the sun's anchor refreshes the content halfway: let it end.
        StepFrames(100, 0.05f);
        // The 100 steps of 0.05 above add up to 5.0. A move still running here could refresh the
        // content later and replace what ShowInMiddle has put up.
        ASSERT_FALSE(space->IsTransiting());
    }
    // `_id` (or nothing) in front of the space camera, as the point's content refresh puts it.
    void ShowInMiddle(const char* _id) {
        // A null id leaves the prefab null, which empties the middle ground. An id that is not in
        // the database fails below instead of passing for that empty case.
        const PrefabDefinition* prefab =
            _id != nullptr ? GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _id)
                           : nullptr;
        if (_id != nullptr) {
            // A failed ASSERT leaves only this helper; the calling test carries on.
            ASSERT_NE(prefab, nullptr) << _id;
        }
        space->UseAsMiddlegroundObject(prefab, nullptr);
        StepFrames(2);
    }
    // Null when nothing stands in the middle or when what stands there has no cube. It reads
    // `space` unchecked, so BuildSpaceScene has to run before it.
    Exploration::NeonCube* Cube() const {
        Engine::GameObject* middle = space->MiddleObject();
        return middle != nullptr ? middle->GetComponentInChildren<Exploration::NeonCube>(true) : nullptr;
    }
    // Like CubeAlpha, this dereferences Cube() unchecked, so tests first assert that there is a
    // cube.
    Engine::Animator& CubeStates() const { return *Cube()->gameObject().GetComponent<Engine::Animator>(); }
    float CubeAlpha() const {
        return Cube()->gameObject().GetComponent<Engine::VectorShapeRenderer>()->color.a;
    }
    void Harvest() {
        panel->Init(sun);
        // Read before the click so that only the gain is compared: with 3 before and 5 generated,
        // 8 is expected.
        const int before = GameState::PlayerState()->Fuel();
        panel->RechargeFuelButtonClick();
        EXPECT_TRUE(panel->FillCompleted());
        // The fuel is granted whatever the space scene shows.
        ASSERT_TRUE(sun->HasGeneratedFuel());
        EXPECT_EQ(GameState::PlayerState()->Fuel(), before + sun->GeneratedFuel());
    }

    Navigation::POI* sun = nullptr;
    Exploration::RefuellingPanel* panel = nullptr;
    // Stays null until BuildSpaceScene runs.
    Space::StellarSystemController* space = nullptr;
};

TEST_F(RefuelCubeTest, WithoutASpaceSceneTheHarvestSkipsTheCubeQuietly) {
    Harvest();
}

// What the space scene shows at the sun, and what the harvest then reports.
struct RefuelCubeMissingCase {
    // Prefab id for ShowInMiddle, or null for an empty middle ground.
    const char* middle;
    const char* assertion;
};

class RefuelCubeMissingTest : public RefuelCubeTest,
                              public ::testing::WithParamInterface<RefuelCubeMissingCase> {};

TEST_P(RefuelCubeMissingTest, ASpaceSceneWithoutTheCubeSaysWhatIsMissing) {
    BuildSpaceScene();
    ShowInMiddle(GetParam().middle);
    // Set before the harvest, because the message is logged during the click.
    logCapture.Expect(GetParam().assertion);
    Harvest();
}

// One case for each way the cube can be missing: no object at all, and an object without a cube.
INSTANTIATE_TEST_SUITE_P(MiddleObjects, RefuelCubeMissingTest,
                         ::testing::Values(RefuelCubeMissingCase{nullptr, kNoMiddleObject},
                                           RefuelCubeMissingCase{"middleground-station-outpost", kNoCube}));

TEST_F(RefuelCubeTest, TheHarvestDrainsTheCubeAtTheEndOfTheFill) {
    BuildSpaceScene();
    ShowInMiddle("middleground-neonfactory");
    ASSERT_NE(Cube(), nullptr);
    EXPECT_TRUE(CubeStates().IsInState(Exploration::NeonCube::FULL_STATE));
    EXPECT_FLOAT_EQ(CubeAlpha(), 1.0f);
    Harvest();
    // The state is read one frame after the click, while the fade gets 40 steps of 0.05, 2.0 in
    // all, to bring alpha from 1.0 down to 0.2.
    StepFrames(1);
    EXPECT_TRUE(CubeStates().IsInState(Exploration::NeonCube::FLUSH_STATE));
    StepFrames(40, 0.05f);
    EXPECT_NEAR(CubeAlpha(), 0.2f, 1e-4f);
}

TEST_F(RefuelCubeTest, APooledCubeDrainedElsewhereComesBackFullAtASunWithFuel) {
    BuildSpaceScene();
    ShowInMiddle("middleground-neonfactory");
    ASSERT_NE(Cube(), nullptr);
    // Kept to prove below that the same cube returns; a newly made one would be full anyway and
    // show nothing about the reset.
    Exploration::NeonCube* drained = Cube();
    drained->SetAsEmptyInstantly();
    StepFrames(1);
    EXPECT_NEAR(CubeAlpha(), 0.2f, 1e-4f);
    // Emptying the middle ground releases the drained cube, so that the next call can bring it
    // back.
    ShowInMiddle(nullptr);
    ShowInMiddle("middleground-neonfactory");
    ASSERT_EQ(Cube(), drained);
    EXPECT_TRUE(CubeStates().IsInState(Exploration::NeonCube::FULL_STATE));
    EXPECT_FLOAT_EQ(CubeAlpha(), 1.0f);
}

TEST_F(RefuelCubeTest, AFactoryAtASunHarvestedBeforeShowsItsCubeEmptyAtOnce) {
    BuildSpaceScene();
    // The fuel is generated before the factory appears, so the cube has to come up empty by
    // itself. Only ShowInMiddle's two frames pass before the alpha is read, too few for the long
    // fade the harvest test waits for.
    sun->GenerateFuel();
    ShowInMiddle("middleground-neonfactory");
    ASSERT_NE(Cube(), nullptr);
    EXPECT_TRUE(CubeStates().IsInState(Exploration::NeonCube::FLUSH_STATE));
    EXPECT_NEAR(CubeAlpha(), 0.2f, 1e-4f);
}

}  // namespace
}  // namespace Velmora::CommandCenter
