/*
 * Checks how wide a frame may get on desktop and mobile screens, and which camera a canvas
 * receives when no camera carries the requested tag.
 */
#include "ui/CanvasCameraSetter.h"
#include "ui/ConditionalFrameFitter.h"

#include "WidgetFixture.h"

#include "engine/Device.h"

namespace Velmora::UI {
namespace {

class SceneHelperTest : public Testing::WidgetFixture {
protected:
    // Screen size and safe area are static device state, so they are put back for whichever test
    // runs next.
    void TearDown() override {
        Engine::Device::SetSafeArea(std::nullopt);
        Engine::Device::SetScreenSize(1920, 1080);
        WidgetFixture::TearDown();
    }
};

TEST_F(SceneHelperTest, FrameWidthIsCappedAtSixteenByNineOrTheSafeArea) {
    auto& fitter = NewObject("Frame").AddComponent<ConditionalFrameFitter>();
    // The cap follows from the height: 1080 * 16 / 9 = 1920.
    EXPECT_FLOAT_EQ(fitter.FittedWidth(2520, 1080), 1920.0f);  // 21:9 on a desktop
    EXPECT_FLOAT_EQ(fitter.FittedWidth(1440, 1080), 1440.0f);  // 4:3 keeps its own width
    // On mobile the safe area's width of 2200 becomes the limit, even though it is wider than
    // 16:9.
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    Engine::Device::SetScreenSize(2400, 1080);
    Engine::Device::SetSafeArea(Engine::ScreenRect{100, 0, 2200, 1080});
    EXPECT_FLOAT_EQ(fitter.FittedWidth(2520, 1080), 2200.0f);
}

TEST_F(SceneHelperTest, AnUntaggedCanvasCameraFallsBackToTheMainOneOnceWithAReport) {
    auto& cameraObject = NewObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.tag = "MainCamera";
    auto& canvasObject = NewObject("Hud");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    auto& setter = canvasObject.AddComponent<CanvasCameraSetter>();
    setter.cameraTag = "UICam";
    // The count of 1 covers the whole test, including the CanvasCamera call at the end.
    logCapture.Expect("Unable to find camera UICam", 1);
    StepFrames(1);
    EXPECT_EQ(canvas.worldCamera.Get(), &camera);
    EXPECT_EQ(canvas.renderMode, Engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(setter.CanvasCamera(), &camera);  // cached: no second search or report
}

}  // namespace
}  // namespace Velmora::UI
