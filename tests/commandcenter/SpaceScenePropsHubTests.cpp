/*
 * Runs the space scene's controller against a hand-built object tree and checks two timed
 * sequences: the folder powering up and a battleship blowing up. The fixture builds the tree, adds
 * the controller last and steps two frames. Each test then starts a sequence with a callback and
 * steps the clock in small fixed slices until the callback or a visible change arrives. The
 * measured delay is compared with the expected one.
 */
#include "commandcenter/HubTestSupport.h"

#include "engine/AnimationComponents.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fight/hud/BattleshipTopViz.h"
#include "fight/hud/FinalDeathExplosion.h"
#include "rendering/CameraHelpers.h"
#include "space/SpaceSceneProps.h"
#include "space/StellarSystemController.h"
#include "ui/PostProcessingController.h"

#include <gtest/gtest.h>

#include <optional>

namespace Velmora::CommandCenter {
namespace {

// The space scene's parts the controller finds by name, over a new run of the shipped content:
// its props come from the shipped templates.
class SpacePropsHubTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
        Engine::AnimationComponents::Register();
        Space::StellarSystemController::Register();
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Space");
        Engine::GameObject& root = scene.CreateGameObject("SpaceScene");
        // The positions set on children below are local to this root, so SunCameraAnchor at (0,
        // 60, -1100) stands at (0, 100060, -1100) in the world.
        root.transform().SetPosition({0.0f, 100000.0f, 0.0f});
        Engine::GameObject& camera = root.CreateChild("SpaceCamera");
        camera.AddComponent<Engine::Camera>().orthographic = false;
        camera.AddComponent<Rendering::PerspectiveCameraFieldMaintainer>();
        camera.AddComponent<UI::PostProcessingController>();
        Engine::GameObject& content = root.CreateChild("POIContentHolder");
        content.CreateChild("MiddleGroundHolder");
        content.CreateChild("MiddleGroundHolder2");
        content.CreateChild("BattleshipHolder");
        content.CreateChild("PlanetHolder").CreateChild("Planet");
        root.CreateChild("Sun");
        root.CreateChild("SunCameraAnchor").transform().SetLocalPosition({0.0f, 60.0f, -1100.0f});
        root.CreateChild("SunFolderOpening").transform().SetLocalPosition({0.0f, 0.0f, -600.0f});
        root.CreateChild("IntoSunFolder").transform().SetLocalPosition({0.0f, 0.0f, -40.0f});
        // Added after the holders, camera and sun exist, since the controller looks its parts up
        // by name. A part created later could be missed.
        controller = &root.AddComponent<Space::StellarSystemController>();
        // The tests expect Folder() and Shuttle() to be there from their first line, so these
        // frames must run here.
        StepFrames(2);
    }
    void TearDown() override {
        EndRun();
        EngineFixture::TearDown();
    }
    // The condition is tested after each step, never before the first, so a result is at least one
    // step long and is only as fine as the 0.02 s step. The time limit is tested before each step,
    // and running out of time gives nullopt, which callers must check before reading the value.
    template <class Until>
    std::optional<double> StepUntil(Until&& _until, float _seconds) {
        const double start = Engine::Time::TimeSinceStart();
        while (Engine::Time::TimeSinceStart() - start < _seconds) {
            StepFrames(1, 0.02f);
            if (_until()) return Engine::Time::TimeSinceStart() - start;
        }
        return std::nullopt;
    }

    Space::StellarSystemController* controller = nullptr;
};

// The folder and the shuttle come from their templates; "folderOpen" powers the folder up (slowly,
// the profile's first) and goes on at its end, with no assertion.
TEST_F(SpacePropsHubTest, TheFolderFromItsTemplatePowersUpAndTheDialogGoesOnAtItsEnd) {
    Space::FolderViz* folder = controller->Folder();
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->gameObject().ActiveSelf());
    ASSERT_NE(controller->Shuttle(), nullptr);
    EXPECT_FALSE(controller->Shuttle()->gameObject().ActiveSelf());
    EXPECT_EQ(folder->gameObject().Layer(), Space::StellarSystemController::SPACE_LAYER);
    int done = 0;
    controller->FolderOpen([&] { ++done; });
    EXPECT_TRUE(folder->gameObject().ActiveSelf());
    // The callback must not run inside FolderOpen itself; it has to wait for the animation.
    EXPECT_EQ(done, 0);
    // The 5 s limit leaves room above the expected 3 s, so a late opening still gives a time to
    // report. The tolerance of 0.1 s is five steps.
    const auto opened = StepUntil([&] { return done > 0; }, 5.0f);
    ASSERT_TRUE(opened.has_value());
    EXPECT_NEAR(*opened, 3.0, 0.1);
    EXPECT_TRUE(game.Profile().HasSeenFolderAnimation());
}

// A foreground battleship shows as a top view its dialog can destroy: the wreck goes at the blow,
// the dialog goes on at the main blow, the blast clears itself.
TEST_F(SpacePropsHubTest, AForegroundBattleshipBlowsUpForTheDialog) {
    bool shown = false;
    controller->FadeInObject("fg", "foreground-battleship-pirate", [&] { shown = true; });
    StepFrames(2);
    ASSERT_TRUE(shown);
    Fight::BattleshipTopViz* viz = controller->BattleshipVisual();
    ASSERT_NE(viz, nullptr);
    // Kept by address because the test asks this same object for its active state after the blow.
    Engine::GameObject* wreck = &viz->gameObject();
    bool done = false;
    controller->DestroyBattleship([&] { done = true; });
    Engine::GameObject* holder = controller->POIBattleshipHolder();
    // No frame is stepped between the call and this lookup, so the blast must already exist when
    // DestroyBattleship returns.
    Fight::FinalDeathExplosion* blast = holder->GetComponentInChildren<Fight::FinalDeathExplosion>(true);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->gameObject().Layer(), Space::StellarSystemController::SPACE_LAYER);
    const auto gone = StepUntil([&] { return !wreck->ActiveSelf(); }, 2.0f);
    ASSERT_TRUE(gone.has_value());
    EXPECT_NEAR(*gone, 0.6, 0.05);
    // Order matters here: the wreck disappears while the dialog is still waiting.
    EXPECT_FALSE(done);
    const auto blown = StepUntil([&] { return done; }, 2.0f);
    ASSERT_TRUE(blown.has_value());
    // 80 steps of 0.02 s give the blast 1.6 s to finish. It is then searched for again, as the
    // earlier pointer may no longer be valid.
    StepFrames(80, 0.02f);
    EXPECT_EQ(holder->GetComponentInChildren<Fight::FinalDeathExplosion>(true), nullptr);
}

}  // namespace
}  // namespace Velmora::CommandCenter
