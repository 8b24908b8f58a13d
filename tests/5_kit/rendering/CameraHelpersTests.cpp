/*
 * Checks the camera arithmetic as plain functions, then runs the components that rely on cameras
 * in a live scene. The scene tests set up objects, step frames so the components act, and read
 * back the field of view, position, rotation or render target. The screen size and the on-device
 * render target are shared state outside the scene, so they have to be reset for the next test.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/CameraHelpers.h"
#include "5_kit/rendering/CameraTools.h"
#include "5_kit/rendering/DynamicRenderTexture.h"
#include "5_kit/rendering/OnDeviceRenderCamera.h"
#include "5_kit/rendering/RenderQuad.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Rendering {
namespace {

TEST(CameraMathsTest, ThePerspectiveFieldWidensOnNarrowerScreens) {
    const float wide = CameraMaths::FieldOfViewFor(16.0f / 9.0f, 1920, 1080, 100, 9.353f);
    const float square = CameraMaths::FieldOfViewFor(4.0f / 3.0f, 1920, 1080, 100, 9.353f);
    // On 16:9 half the height is 5.4, and 5.4 / 9.353 is the tangent of 30 degrees, hence 60 in
    // full.
    EXPECT_NEAR(wide, 60.0f, 0.01f);
    // On 4:3 the same 19.2 width needs a height of 14.4; the angle with tangent 7.2 / 9.353 is
    // about 37.6 degrees, doubled to 75.2.
    EXPECT_NEAR(square, 75.2f, 0.05f);
    // Writing 60 degrees back on 16:9 keeps the reference distance.
    EXPECT_NEAR(CameraMaths::TargetDistanceFor(60.0f, 1080, 100), 9.353f, 1e-3f);
}

TEST(CameraMathsTest, OrthographicHalfHeightsSnapsAndPillars) {
    EXPECT_NEAR(CameraMaths::OrthographicHalfHeight(16.0f / 9.0f, 5.4f, 19.2f, 10.8f), 5.4f, 1e-4f);
    // The width of 19.2 is kept again: 19.2 / (4 / 3) is 14.4, half of which is 7.2.
    EXPECT_NEAR(CameraMaths::OrthographicHalfHeight(4.0f / 3.0f, 5.4f, 19.2f, 10.8f), 7.2f, 1e-4f);
    // Snapping goes down, not towards zero: -0.001 is -0.1 hundredths, whose floor is -1, giving
    // -0.01 where truncation would give 0.
    EXPECT_FLOAT_EQ(CameraMaths::FloorToHundredths(-0.001f), -0.01f);
    EXPECT_FLOAT_EQ(CameraMaths::FloorToHundredths(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(CoordinatesSanitizer::SanitizeCoordinateFromCamera(1.239f, 0.5f), 1.23f);
    const Engine::ViewportRect pillars = CameraMaths::PillarViewport(21.0f / 9.0f, 16.0f / 9.0f);
    // The picture keeps its full height and takes (16 / 9) / (21 / 9) = 16 / 21 of the width,
    // about 0.762, which leaves a bar of about 0.119 on either side.
    EXPECT_NEAR(pillars.width, 0.762f, 1e-3f);
    EXPECT_NEAR(pillars.x, (1.0f - pillars.width) * 0.5f, 1e-6f);
    EXPECT_EQ(pillars.height, 1.0f);
    // A screen of the same ratio, or a narrower one as in the next line, gets the default
    // rectangle: bars are only added at the sides.
    EXPECT_EQ(CameraMaths::PillarViewport(16.0f / 9.0f, 16.0f / 9.0f), Engine::ViewportRect{});
    EXPECT_EQ(CameraMaths::PillarViewport(4.0f / 3.0f, 16.0f / 9.0f), Engine::ViewportRect{});
}

class CameraHelpersSceneTest : public Engine::Testing::EngineFixture {
protected:
    // The base fixture goes first, since the systems are installed on its loop.
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Cameras");
    }
    // Undone in reverse order: the scene goes while the systems are still subscribed, then the
    // subscriptions, then the base fixture. The device is reset so that a test's screen size
    // doesn't carry over to the next one.
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }
    // Not owned: the scene belongs to SceneManager, and the pointer must not be used after its
    // Reset.
    Engine::Scene* scene = nullptr;
    // Holds the systems' subscriptions for the length of a test; StepFrames relies on them to
    // reach the components.
    std::vector<Engine::Subscription> systems;
};

TEST_F(CameraHelpersSceneTest, TheMaintainersKeepTheirCamerasOnTheRuleEachLateStep) {
    // 1440 by 1080 is 4:3, so the expected 75.2 degrees and 7.2 half height are those of the
    // arithmetic tests above.
    Engine::Device::SetScreenSize(1440, 1080);
    Engine::GameObject& holo = scene->CreateGameObject("HoloCam");
    auto& camera = holo.AddComponent<Engine::Camera>();
    camera.tag = "HoloCam";
    auto& maintainer = holo.AddComponent<PerspectiveCameraFieldMaintainer>();
    Engine::GameObject& flat = scene->CreateGameObject("FlatCam");
    auto& orthographic = flat.AddComponent<Engine::Camera>();
    orthographic.orthographic = true;
    flat.AddComponent<OrthographicCameraFieldMaintainer>();
    StepFrames(1);
    EXPECT_NEAR(camera.fieldOfView, 75.2f, 0.05f);
    EXPECT_NEAR(orthographic.orthographicSize, 7.2f, 1e-3f);
    // Disabled, the camera goes back to the design field of view.
    maintainer.SetEnabled(false);
    // No frame is stepped in between, so the field of view must be restored by the disabling
    // itself.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60.0f);
}

TEST_F(CameraHelpersSceneTest, AnAnchorAppliedOnceMovesOnlyOnItsFirstStep) {
    Engine::Device::SetScreenSize(1920, 1080);
    Engine::GameObject& cameraObject = scene->CreateGameObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    Engine::GameObject& marker = scene->CreateGameObject("Marker");
    marker.transform().SetPosition({0, 0, 5});
    auto& anchor = marker.AddComponent<CameraAnchor>();
    anchor.referenceCamera = Engine::ObjectHandle<Engine::Camera>(camera);
    anchor.anchor = Engine::TextAnchor::UpperRight;
    anchor.applyOnce = true;
    StepFrames(1);
    const Engine::Vector3 placed = marker.transform().Position();
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(placed);
    // Viewport coordinates run from 0 to 1, so (1, 1) is the upper right corner. The depth of 5 is
    // the marker's own, which the anchor leaves alone.
    EXPECT_NEAR(viewport.x, 1.0f, 1e-4f);
    EXPECT_NEAR(viewport.y, 1.0f, 1e-4f);
    EXPECT_NEAR(viewport.z, 5.0f, 1e-4f);
    // Moves the marker off its corner by hand; an anchor still at work would pull x away from 0
    // again in the next step.
    marker.transform().SetPosition({0, 0, 5});
    StepFrames(1);
    EXPECT_EQ(marker.transform().Position().x, 0.0f);
}

TEST_F(CameraHelpersSceneTest, AShakerMovesItsObjectWithinItsAmplitudeOncePerInterval) {
    // A fixed seed makes the run of random offsets the same each time.
    Engine::UnseededRandom::Seed(7);
    Engine::GameObject& shaken = scene->CreateGameObject("Shaken");
    shaken.transform().SetPosition({1, 2, 3});
    auto& shaker = shaken.AddComponent<CameraShaker>();
    shaker.amplitude = 0.5f;
    shaker.shakeTimeInterval = 0.1f;
    int shakes = 0;
    Engine::Vector3 last = shaken.transform().Position();
    // One second at 60 frames: the first step shakes, then one shake every seventh frame (0.117 s).
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        const Engine::Vector3 now = shaken.transform().Position();
        const Engine::Vector3 step = now - last;
        EXPECT_EQ(now.z, 3.0f);
        // The step is measured from the last position, not from the start, so the amplitude limits
        // a single move. The small margin is for float rounding.
        EXPECT_LE(step.Magnitude(), 0.5f + 1e-5f);
        // A frame without a shake leaves the position untouched, so a step above zero marks a
        // shake.
        if (step.Magnitude() > 0.0f) ++shakes;
        last = now;
    }
    // Shakes on frames 1, 8, 15 and so on up to 57 make nine; the bounds leave one either way for
    // rounding in the summed frame times.
    EXPECT_GE(shakes, 8);
    EXPECT_LE(shakes, 10);
}

TEST_F(CameraHelpersSceneTest, ABillboardFacesItsTaggedCameraOnEveryAxisOrAboutOne) {
    Engine::GameObject& mainObject = scene->CreateGameObject("Main");
    // Neither board below sets a tag, so this is the camera they face by default.
    mainObject.AddComponent<Engine::Camera>().tag = "MainCamera";
    mainObject.transform().SetPosition({3, 0, 3});
    Engine::GameObject& otherObject = scene->CreateGameObject("Other");
    otherObject.AddComponent<Engine::Camera>().tag = "HoloCam";
    otherObject.transform().SetPosition({-4, 0, 0});

    Engine::GameObject& free = scene->CreateGameObject("Free");
    auto& freeBoard = free.AddComponent<Billboard>();
    // The other board keeps the default legacy method, so one loop checks both ways of turning.
    freeBoard.useLegacyMethod = false;
    Engine::GameObject& frozen = scene->CreateGameObject("Frozen");
    auto& frozenBoard = frozen.AddComponent<Billboard>();
    frozenBoard.axisMethod = Billboard::AxisMethod::FreezeLocalYAxis;
    StepFrames(1);
    // The boards stand at the origin and the camera at (3, 0, 3); that direction has length
    // sqrt(18), and 3 / sqrt(18) equals sqrt(0.5), about 0.707.
    const float half = std::sqrt(0.5f);
    for (Engine::GameObject* object : {&free, &frozen}) {
        SCOPED_TRACE(object->Name());
        const Engine::Vector3 forward = object->transform().Forward();
        EXPECT_NEAR(forward.x, half, 1e-4f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
        EXPECT_NEAR(forward.z, half, 1e-4f);
    }
    // Facing already, the frozen axis turns no further.
    StepFrames(3);
    EXPECT_NEAR(frozen.transform().Forward().x, half, 1e-4f);

    // Another tag is looked up on the next step.
    frozenBoard.SetFacingCameraTag("HoloCam");
    StepFrames(1);
    // The other camera is at (-4, 0, 0), so facing it from the origin means looking straight along
    // negative x.
    EXPECT_NEAR(frozen.transform().Forward().x, -1.0f, 1e-4f);
    EXPECT_NEAR(frozen.transform().Forward().z, 0.0f, 1e-4f);

    // The legacy method without any camera of its tag rests on the identity.
    Engine::GameObject& lonely = scene->CreateGameObject("Lonely");
    // Starts from a tilted rotation, so a forward of +z can only come from the billboard's step.
    lonely.transform().SetRotation(Engine::Quaternion::Euler(10, 20, 30));
    lonely.AddComponent<Billboard>().SetFacingCameraTag("NoSuchCamera");
    StepFrames(1);
    const Engine::Vector3 restForward = lonely.transform().Forward();
    EXPECT_NEAR(restForward.z, 1.0f, 1e-5f);
}

TEST_F(CameraHelpersSceneTest, RenderTargetsFollowTheScreenAndTheRatio) {
    Engine::Device::SetScreenSize(333, 200);
    // The shared target and its ratio are static and don't go away with a scene, so the test
    // clears them before and after its work.
    OnDeviceRenderCamera::Reset();
    Engine::GameObject& dynamicObject = scene->CreateGameObject("Dynamic");
    auto& dynamicCamera = dynamicObject.AddComponent<Engine::Camera>();
    auto& dynamic = dynamicObject.AddComponent<DynamicRenderTexture>();
    OnDeviceRenderCamera::SetRenderRatio(0.5f);
    Engine::GameObject& deviceObject = scene->CreateGameObject("Device");
    auto& deviceCamera = deviceObject.AddComponent<Engine::Camera>();
    deviceObject.AddComponent<OnDeviceRenderCamera>();
    StepFrames(1);

    ASSERT_TRUE(dynamicCamera.targetTexture);
    EXPECT_EQ(dynamicCamera.targetTexture, dynamic.renderTexture);
    EXPECT_EQ(dynamicCamera.targetTexture->Width(), 333);
    EXPECT_EQ(dynamicCamera.targetTexture->Height(), 200);
    ASSERT_TRUE(deviceCamera.targetTexture);
    EXPECT_EQ(deviceCamera.targetTexture, OnDeviceRenderCamera::RenderTexture());
    // Half of 333 is 166.5, which is cut down to 166; the odd width is there to show the rounding.
    EXPECT_EQ(deviceCamera.targetTexture->Width(), 166);
    EXPECT_EQ(deviceCamera.targetTexture->Height(), 100);

    // A new screen size resizes the dynamic target in place; a new ratio the shared one.
    const Engine::RenderTexture* before = dynamic.renderTexture.get();
    Engine::Device::SetScreenSize(640, 360);
    StepFrames(1);
    EXPECT_EQ(dynamic.renderTexture.get(), before);
    EXPECT_EQ(dynamic.renderTexture->Width(), 640);
    EXPECT_EQ(dynamic.renderTexture->Height(), 360);
    OnDeviceRenderCamera::SetRenderRatio(1.0f);
    // No frame is stepped after the ratio change, so the shared target must be resized within
    // SetRenderRatio, here to the full 640 by 360.
    EXPECT_EQ(deviceCamera.targetTexture->Width(), 640);
    EXPECT_EQ(deviceCamera.targetTexture->Height(), 360);

    // A camera that already draws into a texture keeps it.
    auto given = std::make_shared<Engine::RenderTexture>(8, 8);
    Engine::GameObject& keptObject = scene->CreateGameObject("Kept");
    auto& keptCamera = keptObject.AddComponent<Engine::Camera>();
    // Assigned before the component is added, so that the component finds a target already in
    // place.
    keptCamera.targetTexture = given;
    auto& kept = keptObject.AddComponent<DynamicRenderTexture>();
    StepFrames(1);
    EXPECT_EQ(kept.renderTexture, given);
    EXPECT_EQ(keptCamera.targetTexture, given);
    OnDeviceRenderCamera::Reset();
}

TEST_F(CameraHelpersSceneTest, AQuadShowsARenderCamerasPictureOverATargetCamerasView) {
    Engine::Device::SetScreenSize(1920, 1080);
    Engine::GameObject& sourceObject = scene->CreateGameObject("Source");
    auto& source = sourceObject.AddComponent<Engine::Camera>();
    source.targetTexture = std::make_shared<Engine::RenderTexture>(16, 16);
    source.backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
    Engine::GameObject& targetObject = scene->CreateGameObject("Target");
    auto& target = targetObject.AddComponent<Engine::Camera>();
    target.orthographic = true;
    target.orthographicSize = 5.4f;
    Engine::GameObject& quadObject = scene->CreateGameObject("Quad");
    auto& sprite = quadObject.AddComponent<Engine::SpriteRenderer>();
    auto& quad = quadObject.AddComponent<RenderQuad>();
    quad.renderCamera = Engine::ObjectHandle<Engine::Camera>(source);
    quad.targetCamera = Engine::ObjectHandle<Engine::Camera>(target);
    quad.sortingLayerName = "UI";
    quad.sortingOrder = 4;
    StepFrames(1);
    const Engine::Vector3 scale = quadObject.transform().LocalScale();
    // The view is 2 * 5.4 = 10.8 units high and 10.8 * 16 / 9 = 19.2 wide. The source's square 16
    // by 16 texture has no effect on the quad's size.
    EXPECT_NEAR(scale.x, 19.2f, 1e-3f);
    EXPECT_NEAR(scale.y, 10.8f, 1e-3f);
    EXPECT_EQ(scale.z, 0.0f);
    EXPECT_EQ(sprite.sortingLayerName, "UI");
    EXPECT_EQ(sprite.sortingOrder, 4);
    const auto shown = sprite.PropertyBlock().GetTexture("_MainTex");
    ASSERT_TRUE(shown.has_value());
    // Compares addresses: the sprite shows the texture's own pixels, not a copy, so later renders
    // appear without setting it again.
    EXPECT_EQ(shown->get(), &source.targetTexture->Pixels());

    // A render by hand fills the texture with the camera's background; a camera without a
    // texture has nothing to draw into.
    const int drawn = source.targetTexture->DrawCount();
    EXPECT_TRUE(CameraTools::NoCanvasRender(source));
    EXPECT_EQ(source.targetTexture->DrawCount(), drawn + 1);
    // A pixel from the middle of the 16 by 16 texture; the red background's 1.0 and 0.0 become the
    // bytes 255 and 0.
    const std::uint8_t* pixel = source.targetTexture->Pixels().Pixel(8, 8);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_FALSE(CameraTools::NoCanvasRenderWithShader(target, "Hidden/Glow", "RenderType"));
}

}  // namespace
}  // namespace Velmora::Rendering
