/*
 * Drives the StellarSystemController through camera moves, interstice jumps, wall camera changes,
 * fight blending and folder opening, and checks the flare and ambiance settings that go with them.
 * The fixture assembles the scene, lets the controller start during one frame and records when a
 * transition ends. Tests then start an action and step frames until a callback or a visible change
 * arrives, comparing the elapsed time with the planned one. Timings are accurate to one step,
 * which is why most tolerances sit just above 0.05 s.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"
#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "5_kit/rendering/SceneSwirl.h"
#include "6_screens/space/AmbiancePostProcessing.h"
#include "6_screens/space/SpaceEases.h"
#include "6_screens/space/SpaceSceneProps.h"
#include "6_screens/space/StellarAmbianceManager.h"
#include "6_screens/space/StellarObjectViz.h"
#include "6_screens/space/StellarSystemController.h"
#include "6_screens/space/SunLensFlare.h"

#include <gtest/gtest.h>

#include <optional>

namespace Velmora::Space {
namespace {

// A space scene built by hand, without a run: the camera, the holders and the anchor nodes the
// controller finds by name, with the three wall cameras.
class StellarSystemSceneFixture : public Engine::Testing::EngineFixture {
protected:
    // Order matters: content root and engine systems come before the scene, the named nodes before
    // the controller that looks for them, and the tuning before the first frame.
    void SetUp() override {
        EngineFixture::SetUp();
        // The jump posts the content's audio links.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Space");
        Engine::GameObject& root = scene.CreateGameObject("SpaceScene");
        // The root sits far from the world origin, so a mix-up of local and world positions would
        // show at once. Anchors are compared with the camera's local position for this reason.
        root.transform().SetPosition({0.0f, 100000.0f, 0.0f});
        Engine::GameObject& camera = root.CreateChild("SpaceCamera");
        camera.AddComponent<Engine::Camera>().orthographic = false;
        camera.AddComponent<Rendering::PerspectiveCameraFieldMaintainer>();
        post = &camera.AddComponent<UI::PostProcessingController>();
        swirl = &camera.AddComponent<Rendering::SceneSwirl>();
        Engine::GameObject& content = root.CreateChild("POIContentHolder");
        content.CreateChild("MiddleGroundHolder").transform().SetLocalScale(Engine::Vector3::One() * 4.0f);
        content.CreateChild("MiddleGroundHolder2");
        content.CreateChild("BattleshipHolder");
        content.CreateChild("PlanetHolder").CreateChild("Planet");
        root.CreateChild("Sun");
        root.CreateChild("SunCameraAnchor").transform().SetLocalPosition({0.0f, 60.0f, -1100.0f});
        wall = &AddWallCamera(root, "WallCamera", 50.0f);
        characters = &AddWallCamera(root, "CharactersCamera", 53.0f);
        pod = &AddWallCamera(root, "PodCamera", 45.0f);
        controller = &root.AddComponent<StellarSystemController>();
        // 200 / 20 gives 10 columns; with 3 rows and the sun anchor the list holds 10 * 3 + 1 = 31
        // anchors, the number the tests below count on. The values have to be set before the frame
        // is stepped.
        controller->grid.anchorAngleDistance = 20.0f;
        controller->grid.maxAngle = 200.0f;
        controller->grid.numberOfAnchorToRandomize = 8;
        controller->SetWallCameras(wall, characters, pod);
        // No run here: the planet's look is the scene's test look.
        controller->planetTestDefinition = &planetLook;
        StepFrames(1);
        // Subscribed after the starting frame, so endedAt records only what a test sets off.
        ended = controller->OnTransitionEnded.Subscribe([this] { endedAt = Engine::Time::TimeSinceStart(); });
    }
    // The end subscription captures the fixture and goes first, while the controller it listens to
    // still exists. The time scale is put back because the wall test sets it to 0, which would
    // freeze scaled time for later tests.
    void TearDown() override {
        ended = {};
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        Engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    static Rendering::PerspectiveCameraFieldMaintainer& AddWallCamera(Engine::GameObject& _root,
                                                                      std::string _name, float _fov) {
        Engine::GameObject& object = _root.CreateChild(std::move(_name));
        object.AddComponent<Engine::Camera>().orthographic = false;
        auto& field = object.AddComponent<Rendering::PerspectiveCameraFieldMaintainer>();
        // Target and current field of view start equal, so the camera is at rest. These angles are
        // also the ones ShowCCWall has to return to.
        field.targetFOV = _fov;
        field.SetFieldOfView(_fov);
        return field;
    }
    // A world position, used only to notice the moment the content is moved.
    Engine::Vector3 ContentPosition() const { return controller->POIContentHolderTransform()->Position(); }
    Engine::Vector3 CameraLocal() const {
        return controller->SystemCamera()->gameObject().transform().LocalPosition();
    }
    // Steps until `_until` holds, giving the time it first held (or nothing within `_seconds`).
    template <class Until>
    std::optional<double> StepUntil(Until&& _until, float _seconds, float _dt = 0.05f) {
        // Real time keeps running at time scale 0, so the loop also ends when the game is paused.
        // The condition is tested after a step, never before the first one, so the time given can
        // be late by up to one step.
        const double start = Engine::Time::RealtimeSinceStartup();
        while (Engine::Time::RealtimeSinceStartup() - start < _seconds + 1e-4) {
            StepFrames(1, _dt);
            if (_until()) return Engine::Time::RealtimeSinceStartup() - start;
        }
        // Nothing is returned on a timeout. Tests that pass a condition that is never true use
        // this as a plain wait.
        return std::nullopt;
    }

    std::vector<Engine::Subscription> systems;
    // The controller keeps a pointer to this, so it must live as long as the scene.
    StellarObjectAmbianceDefinition planetLook;
    StellarSystemController* controller = nullptr;
    UI::PostProcessingController* post = nullptr;
    Rendering::SceneSwirl* swirl = nullptr;
    Rendering::PerspectiveCameraFieldMaintainer* wall = nullptr;
    Rendering::PerspectiveCameraFieldMaintainer* characters = nullptr;
    Rendering::PerspectiveCameraFieldMaintainer* pod = nullptr;
    Engine::Subscription ended;
    // Empty until a transition ends, then the scaled time of the latest end. It tells whether and
    // when, not how often.
    std::optional<double> endedAt;
};

TEST_F(StellarSystemSceneFixture, AMoveOfThreeSecondsSwapsTheContentAtTwoAndEndsAtFour) {
    ASSERT_EQ(controller->AnchorList().size(), 31u);
    // Kept from before the move, since the swap is recognised only by the content leaving this
    // place.
    const Engine::Vector3 before = ContentPosition();
    const double start = Engine::Time::TimeSinceStart();
    controller->MoveToAnchor(3);
    EXPECT_TRUE(controller->IsTransiting());
    // The index changes on the call itself, well before the camera gets there.
    EXPECT_EQ(controller->anchorCurrentIndex, 3);
    // The destination is known from the start.
    EXPECT_EQ(controller->AnchorPosition(), controller->AnchorList()[3].position);
    const auto swapped = StepUntil([&] { return !(ContentPosition() == before); }, 5.0f);
    ASSERT_TRUE(swapped.has_value());
    EXPECT_NEAR(*swapped, 2.0, 0.051);
    // The swap falls in the middle of the move: the content is already at its new place while the
    // end event is still 2 s away.
    EXPECT_FALSE(endedAt.has_value());
    StepUntil([&] { return endedAt.has_value(); }, 3.0f);
    ASSERT_TRUE(endedAt.has_value());
    // Both times are scaled game time here, unlike the real time StepUntil returns.
    EXPECT_NEAR(*endedAt - start, 4.0, 0.051);
    // The end event comes before the transiting flag is read, so a few frames are left for the
    // move to finish.
    StepFrames(2);
    EXPECT_FALSE(controller->IsTransiting());
    // The camera ends on the anchor, motion blur let go.
    EXPECT_LT(Engine::Vector3::Distance(CameraLocal(), controller->AnchorList()[3].position), 0.01f);
    EXPECT_FALSE(post->controlMotionBlur);
}

TEST_F(StellarSystemSceneFixture, AnImmediateMoveChangesEverythingAtOnceWithoutTheEndEvent) {
    controller->MoveToAnchor(2, true);
    EXPECT_EQ(CameraLocal(), controller->AnchorList()[2].position);
    EXPECT_FALSE(controller->IsTransiting());
    // Long enough for a late end event to show up, had the immediate move planned one.
    StepFrames(300);
    EXPECT_FALSE(endedAt.has_value());
    // A second move kills the first: its end never comes.
    controller->MoveToAnchor(4);
    StepFrames(10);
    // Sent while the move to 4 is under way, so the index must finish at 5 and stay there through
    // the extra frames.
    controller->MoveToAnchor(5);
    StepUntil([&] { return endedAt.has_value(); }, 6.0f);
    StepFrames(200);
    EXPECT_EQ(controller->anchorCurrentIndex, 5);
}

TEST_F(StellarSystemSceneFixture, AnIndexPastTheAnchorsTakesTheLastWithAnAssertion) {
    // The message is announced before the call that logs it. With 31 anchors the last index is 30,
    // which 40 is brought down to.
    logCapture.Expect("No camera anchor 40 in a system of 31 anchors");
    controller->MoveToAnchor(40, true);
    EXPECT_EQ(controller->anchorCurrentIndex, 30);
    EXPECT_EQ(CameraLocal(), controller->AnchorList()[30].position);
    // Index 0 is the sun, so 30 is grid anchor 29, and 29 = 9 * 3 + 2 gives column 9, row 2.
    EXPECT_EQ(controller->GetAnchorIndicesFromIndex(30), std::make_pair(9, 2));
}

TEST_F(StellarSystemSceneFixture, AJumpInCallsBackAfterItsTravelAndTheExitWithoutAJumpDoesNothing) {
    bool exited = false;
    // Outside a jump the exit does not even run its callback, so a caller must not wait for it.
    controller->MoveFromInterstice([&] { exited = true; });
    StepFrames(120);
    EXPECT_FALSE(exited);
    EXPECT_FALSE(controller->InInterstice());

    bool arrived = false;
    controller->MoveIntoInterstice([&] { arrived = true; }, 2.0f);
    // The state, the swirl and the bloom switch on during the call, before any frame is stepped.
    EXPECT_TRUE(controller->InInterstice());
    EXPECT_TRUE(controller->Swirl().enabled);
    EXPECT_TRUE(post->enableBloom);
    const auto at = StepUntil([&] { return arrived; }, 6.0f);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(*at, 4.3, 0.051);
    // On arrival the field of view is held wide at 100 degrees, and the exit brings it back to 60.
    EXPECT_NEAR(controller->SystemCamera()->fieldOfView, 100.0f, 0.5f);
    EXPECT_NEAR(controller->Swirl().swirlRadius, 2.0f, 1e-3f);
    // The battleship holder is hidden while inside the interstice.
    EXPECT_FALSE(controller->POIBattleshipHolder()->ActiveSelf());

    bool out = false;
    controller->MoveFromInterstice([&] { out = true; });
    const auto outAt = StepUntil([&] { return out; }, 3.0f);
    ASSERT_TRUE(outAt.has_value());
    EXPECT_NEAR(*outAt, 1.0, 0.051);
    // The exit calls back after 1 s; swirl, bloom and state are read two frames later, once the
    // sequence has closed.
    StepFrames(2);
    EXPECT_FALSE(controller->InInterstice());
    EXPECT_FALSE(controller->Swirl().enabled);
    EXPECT_FALSE(post->enableBloom);
    EXPECT_NEAR(controller->SystemCamera()->fieldOfView, 60.0f, 0.5f);
}

TEST_F(StellarSystemSceneFixture, AnExitKillsAJumpInStillPlayingAndItsCallbackNeverRuns) {
    bool arrived = false;
    controller->MoveIntoInterstice([&] { arrived = true; }, 0.0f);
    // Only a short part of the jump has played, far less than the 4.3 s measured above, so its
    // callback is still pending when the exit starts.
    StepFrames(20);
    controller->MoveFromInterstice();
    StepFrames(400);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(controller->InInterstice());
}

TEST_F(StellarSystemSceneFixture, TheWallRunsOnRealTimeWhileTheGameIsPaused) {
    // With scaled time stopped, only animations on real time can move the cameras.
    Engine::Time::SetTimeScale(0.0f);
    bool hidden = false;
    controller->HideCCWall([&] { hidden = true; });
    const auto at = StepUntil([&] { return hidden; }, 2.0f);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(*at, 1.0, 0.051);
    // Hiding narrows each camera by its own amount: 50 to 34, 53 to 22 and 45 to 40 degrees.
    EXPECT_NEAR(wall->FieldOfView(), 34.0f, 0.01f);
    EXPECT_NEAR(characters->FieldOfView(), 22.0f, 0.01f);
    EXPECT_NEAR(pod->FieldOfView(), 40.0f, 0.01f);
    controller->ShowCCWall(false);
    // Showing takes no callback, so the test watches the angles themselves. Wall and pod are
    // waited for in turn before the characters camera is read.
    StepUntil([&] { return std::abs(wall->FieldOfView() - 50.0f) < 0.01f; }, 1.0f);
    const auto shown = StepUntil([&] { return std::abs(pod->FieldOfView() - 45.0f) < 0.01f; }, 1.0f);
    (void)shown;
    EXPECT_NEAR(characters->FieldOfView(), 53.0f, 0.01f);
    // The latest call wins: a hide cut short by an instant show calls nobody back.
    hidden = false;
    controller->HideCCWall([&] { hidden = true; });
    // 5 steps of 0.05 s stop the hide at 0.25 s of its 1 s. The 40 steps after the instant show
    // last 2 s, enough for a surviving hide to have called back.
    StepFrames(5, 0.05f);
    controller->ShowCCWall(true);
    StepFrames(40, 0.05f);
    EXPECT_FALSE(hidden);
    EXPECT_NEAR(wall->FieldOfView(), 50.0f, 0.01f);
}

TEST_F(StellarSystemSceneFixture, TheFightBlendsBloomFromFiveToOneAndFolderResetsRestoreIt) {
    controller->LerpPostProcessingFromSystemToFight(0.5f);
    // Halfway from 5 to 1 is 5 + (1 - 5) * 0.5 = 3.
    EXPECT_FLOAT_EQ(post->bloom.intensity, 3.0f);
    controller->ApplyFightCameraTransition(1.0f);
    EXPECT_FLOAT_EQ(post->bloom.intensity, 1.0f);
    // Runs while the bloom is at its fight value of 1, so the values checked next can only come
    // from the reset.
    controller->ResetFolderEffects();
    EXPECT_TRUE(post->enableBloom);
    EXPECT_FLOAT_EQ(post->bloom.intensity, 5.0f);
    EXPECT_FLOAT_EQ(post->bloom.threshold, 1.0f);
    EXPECT_FLOAT_EQ(post->bloom.radius, 4.64f);
}

// The jump drives the space camera's swirl: shown with the jump's values while inside, gone after.
TEST_F(StellarSystemSceneFixture, TheJumpDrivesTheCamerasSwirl) {
    // A negative amount is the resting state of the swirl, and the value it must return to after
    // the jump.
    EXPECT_LT(swirl->swirlAmount, 0.0f);
    controller->MoveIntoInterstice();
    // The condition never holds, so this just steps 2.5 s. That is enough for the radius to reach
    // 2, though the jump itself is not yet over.
    StepUntil([] { return false; }, 2.5f);
    EXPECT_FLOAT_EQ(swirl->swirlAmount, 1.0f);
    EXPECT_FLOAT_EQ(swirl->swirlRadius, controller->Swirl().swirlRadius);
    EXPECT_FLOAT_EQ(swirl->swirlRadius, 2.0f);
    EXPECT_FLOAT_EQ(swirl->fadingRadiusOut, controller->Swirl().fadingRadiusOut);
    controller->MoveFromInterstice();
    // Longer than the 1 s exit, so the swirl has been released when it is read.
    StepUntil([] { return false; }, 1.5f);
    EXPECT_LT(swirl->swirlAmount, 0.0f);
    EXPECT_FLOAT_EQ(swirl->swirlRadius, 0.0f);
}

// "folderOpen" waits for the scene's folder to power up; without a folder it asserts and goes on
// at once. A reset hides the folder again.
TEST_F(StellarSystemSceneFixture, OpeningAFolderWaitsForItsPowerUp) {
    // The folder's animation calls back through the props' registered event.
    RegisterSpaceSceneProps();
    int done = 0;
    // No folder exists yet: the message is expected, and the callback must still run during the
    // call so that the caller is not left waiting.
    logCapture.Expect("A FolderViz object must exist");
    controller->FolderOpen([&] { ++done; });
    EXPECT_EQ(done, 1);
    logCapture.Verify();

    // A profile made outside the game looks for the configuration.
    logCapture.Allow("Unable to find ConfigurationHolder");
    // A new profile has not seen a folder open, so the slow power-up plays. That is where the 3 s
    // expected below come from.
    GameState::SetCurrentSaveState(std::make_shared<SaveState>());
    Engine::GameObject& object = controller->gameObject().CreateChild("Folder");
    object.AddComponent<Engine::Animator>().SetController(
        Engine::AnimatorController::Load("animations/FolderViz"));
    object.CreateChild("Rings");
    object.CreateChild("Core");
    object.AddComponent<FolderViz>();
    // Left inactive to show that FolderOpen itself switches the folder on.
    object.SetActive(false);
    controller->FolderOpen([&] { ++done; });
    EXPECT_TRUE(object.ActiveSelf());
    const auto opened = StepUntil([&] { return done == 2; }, 4.0f);
    ASSERT_TRUE(opened.has_value());
    EXPECT_NEAR(*opened, 3.0, 0.1);
    // A second completion would raise the count to 3 within these frames.
    StepFrames(10);
    EXPECT_EQ(done, 2);
    controller->FolderReset();
    EXPECT_FALSE(object.ActiveSelf());
    // The current profile is shared by the whole program and TearDown leaves it alone, so the test
    // clears it.
    GameState::SetCurrentSaveState(nullptr);
}

// The sun's flare draws its shapes parallel to the picture, in the sun's flare colour and as
// bright as the image pass has it at the camera's distance (white and full without either).
TEST_F(StellarSystemSceneFixture, TheSunsFlareTakesTheFlareColourAndTheImagePassBrightness) {
    Engine::GameObject& flareObject = controller->SunTransform()->gameObject().CreateChild("SunFlare");
    // The renderer comes first, because the flare already has its shapes in it right after being
    // added.
    auto& renderer = flareObject.AddComponent<Engine::VectorShapeRenderer>();
    auto& flare = flareObject.AddComponent<SunLensFlare>();
    EXPECT_GE(renderer.Shapes().size(), 4u);
    flare.Refresh();
    // With neither ambiance manager nor image pass there is no colour or brightness to take, so
    // the tint is plain white at full alpha.
    EXPECT_EQ(flare.CurrentTint(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    auto& manager = controller->gameObject().AddComponent<StellarAmbianceManager>();
    SystemAmbianceDefinition system;
    Engine::JsonRecord::FromJson(Engine::Json{{"id", "system"}, {"tags", Engine::Json::array()}}, system);
    SunAmbianceDefinition sun;
    // Colour components differ from one another, so a swapped channel would show in the tint.
    Engine::JsonRecord::FromJson(
        Engine::Json{{"id", "sun"},
                     {"tags", Engine::Json::array()},
                     {"sunFlareColor", {{"r", 1.0}, {"g", 0.5}, {"b", 0.25}, {"a", 1.0}}}},
        sun);
    manager.ApplyStellarLightAmbiance(&system, &sun, true);
    Engine::Camera* camera = controller->SystemCamera();
    ASSERT_NE(camera, nullptr);
    auto& pass = camera->gameObject().AddComponent<AmbiancePostProcessing>();
    // Far from the sun: the far settings' brightness.
    camera->gameObject().transform().SetPosition(controller->SunTransform()->Position() +
                                                 Engine::Vector3{0.0f, 0.0f, -5000.0f});
    // The pass works out its brightness for the current distance first; the flare reads it in its
    // own refresh, so the two calls cannot change places.
    pass.UpdatePass();
    flare.Refresh();
    // Red, green and blue come from the sun's definition, while alpha carries the brightness of
    // the pass.
    EXPECT_EQ(flare.CurrentTint(), (Engine::Color{1.0f, 0.5f, 0.25f, pass.farSettings.flareBrightness}));
    EXPECT_EQ(renderer.color, flare.CurrentTint());
    const Engine::Transform& view = camera->gameObject().transform();
    // Both directions have length 1, so a dot product of 1 means the flare faces the same way as
    // the camera.
    const Engine::Vector3 facing = flareObject.transform().Forward();
    EXPECT_NEAR(Engine::Vector3::Dot(facing, view.Forward()), 1.0f, 1e-4f) << "parallel to the picture";
}

TEST(AmbianceSettingsTests, DistanceAndFightBlends) {
    const AmbianceSettings near{100.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2.0f};
    const AmbianceSettings far{300.0f, 3.0f, 2.0f, 2.0f, 2.0f, 2.0f, 3.0f, 3.0f, 4.0f};
    // 200 lies halfway between the reference distances 100 and 300, so each value is the mean:
    // brightness (1 + 3) / 2 = 2 and halo limit (2 + 4) / 2 = 3. The reference distance is not
    // blended and comes out as 0.
    const AmbianceSettings half = AmbianceSettings::LerpFromSunDistance(near, far, 200.0f);
    EXPECT_FLOAT_EQ(half.referenceSunDistance, 0.0f);
    EXPECT_FLOAT_EQ(half.flareBrightness, 2.0f);
    EXPECT_FLOAT_EQ(half.haloLimitInRadius, 3.0f);
    // Past the far distance the blend stops at the far settings instead of going beyond them.
    EXPECT_FLOAT_EQ(AmbianceSettings::LerpFromSunDistance(near, far, 1000.0f).flareBrightness, 3.0f);
    // During a transition to the fight at e = 0.5 the fight settings weigh 0.5^4.
    bool eased = false;
    // The first argument selects the case: 0 gives no fight weight, 3 gives full weight, and 2
    // passes the progress through and sets eased, which tells the caller to apply the curve.
    const float ratio = AmbiancePostProcessing::FightRatio(2, 0.5f, eased);
    EXPECT_TRUE(eased);
    const AmbianceSettings blend = AmbianceSettings::Lerp(near, far, ratio, &Eases::InQuart);
    // 0.5 to the fourth power is 0.0625, so brightness goes from 1 towards 3 by 2 * 0.0625 and
    // gives 1.125.
    EXPECT_FLOAT_EQ(blend.flareBrightness, 1.0f + 2.0f * 0.0625f);
    EXPECT_FLOAT_EQ(AmbiancePostProcessing::FightRatio(0, 0.5f, eased), 0.0f);
    EXPECT_FLOAT_EQ(AmbiancePostProcessing::FightRatio(3, 0.5f, eased), 1.0f);
    // The flag is written on every call, so the true left by the first one does not linger.
    EXPECT_FALSE(eased);
}

}  // namespace
}  // namespace Velmora::Space
