/*
 * Tests the camera rules twice: first as plain calculations, then through components that apply
 * them to cameras in a scene. The shared rule is that the visible width stays fixed, so a narrower
 * screen sees more height. The expected numbers follow from a 1920 by 1080 reference at 100 pixels
 * per unit, which is 19.2 by 10.8 units. The scene tests set the device's screen size first and
 * then step a frame, because the components do their work during the step.
 */
#include "engine/EngineFixture.h"

#include "rendering/CameraHelpers.h"

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/EngineSystems.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Rendering {
namespace {

TEST(CameraMathsTest, ThePerspectiveFieldWidensOnNarrowerScreens) {
    const float wide = CameraMaths::FieldOfViewFor(16.0f / 9.0f, 1920, 1080, 100, 9.353f);
    // 4:3 needs a height of 19.2 / (4/3) = 14.4 units to keep the width; half of that, 7.2, seen
    // from 9.353 gives 2 * atan(7.2 / 9.353), about 75.2 degrees. On 16:9 the half height is 5.4,
    // which gives 60.
    const float square = CameraMaths::FieldOfViewFor(4.0f / 3.0f, 1920, 1080, 100, 9.353f);
    EXPECT_NEAR(wide, 60.0f, 0.01f);
    EXPECT_NEAR(square, 75.2f, 0.05f);
    // Writing 60 degrees back on 16:9 keeps the reference distance.
    EXPECT_NEAR(CameraMaths::TargetDistanceFor(60.0f, 1080, 100), 9.353f, 1e-3f);
}

TEST(CameraMathsTest, OrthographicHalfHeightsSnapsAndPillars) {
    EXPECT_NEAR(CameraMaths::OrthographicHalfHeight(16.0f / 9.0f, 5.4f, 19.2f, 10.8f), 5.4f, 1e-4f);
    // 19.2 / (4/3) / 2 = 7.2, while 16:9 keeps the design half height of 5.4.
    EXPECT_NEAR(CameraMaths::OrthographicHalfHeight(4.0f / 3.0f, 5.4f, 19.2f, 10.8f), 7.2f, 1e-4f);
    // The negative value tells flooring from truncation: -0.1 hundredths goes down to -1, where
    // truncation would give 0. Likewise 1.239 becomes 1.23, where rounding would give 1.24.
    EXPECT_FLOAT_EQ(CameraMaths::FloorToHundredths(-0.001f), -0.01f);
    EXPECT_FLOAT_EQ(CameraMaths::FloorToHundredths(1.239f), 1.23f);
    EXPECT_FLOAT_EQ(CoordinatesSanitizer::SanitizeCoordinateFromCamera(1.239f, 0.5f), 1.23f);
    // The screen is wider than the target, so the view takes (16/9) / (21/9) = 0.762 of the width
    // and is centred, leaving about 0.119 on each side. At the target ratio or narrower, the
    // checks below expect the default full rectangle.
    const Engine::ViewportRect pillars = CameraMaths::PillarViewport(21.0f / 9.0f, 16.0f / 9.0f);
    EXPECT_NEAR(pillars.width, 0.762f, 1e-3f);
    EXPECT_NEAR(pillars.x, (1.0f - pillars.width) * 0.5f, 1e-6f);
    EXPECT_EQ(pillars.height, 1.0f);
    EXPECT_EQ(CameraMaths::PillarViewport(16.0f / 9.0f, 16.0f / 9.0f), Engine::ViewportRect{});
    EXPECT_EQ(CameraMaths::PillarViewport(4.0f / 3.0f, 16.0f / 9.0f), Engine::ViewportRect{});
}

class CameraHelpersSceneTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Cameras");
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        // Drops the screen size a test has set, which would otherwise change the results of later
        // tests.
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }
    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

TEST_F(CameraHelpersSceneTest, TheMaintainersKeepTheirCamerasOnTheRuleEachLateStep) {
    // 1440 by 1080 is 4:3, so the expected values are the 75.2 degrees and 7.2 units of the
    // calculations above.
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
    // No frame is stepped in between, so disabling must restore the value by itself.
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
    // Viewport coordinates run from 0 to 1, so (1, 1) is the upper right corner. The depth stays
    // at 5, which shows that the anchor moves the marker only across the view.
    EXPECT_NEAR(viewport.x, 1.0f, 1e-4f);
    EXPECT_NEAR(viewport.y, 1.0f, 1e-4f);
    EXPECT_NEAR(viewport.z, 5.0f, 1e-4f);
    marker.transform().SetPosition({0, 0, 5});
    StepFrames(1);
    // Had the anchor been applied again, the marker would be back at the right edge; x staying at
    // 0 proves the second step left it alone.
    EXPECT_EQ(marker.transform().Position().x, 0.0f);
}

}  // namespace
}  // namespace Velmora::Rendering
