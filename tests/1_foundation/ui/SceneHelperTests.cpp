/*
 * Exercises small scene components one at a time: the frame fitter's width, the canvas camera
 * lookup, the post-processing controller and the pointer sound triggers. Apart from the fitter,
 * which is called directly, they are set up on objects first and then stepped one frame so that
 * they start and bind. The screen, safe area, content root and sound state are global, so what a
 * test changes there is put back afterwards.
 */
#include "1_foundation/ui/CanvasCameraSetter.h"
#include "1_foundation/ui/ConditionalFrameFitter.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "1_foundation/ui/WwiseTriggerPointerClick.h"
#include "1_foundation/ui/WwiseTriggerPointerEnter.h"
#include "1_foundation/ui/WwiseTriggerPointerExit.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/tools/WwiseEventBehaviour.h"
#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::UI {
namespace {

class SceneHelperTest : public Testing::WidgetFixture {
protected:
    // The safe area and screen size are static and would outlive the fixture, so they go back to
    // no safe area and 1920 by 1080 whichever test ran.
    void TearDown() override {
        Engine::Device::SetSafeArea(std::nullopt);
        Engine::Device::SetScreenSize(1920, 1080);
        WidgetFixture::TearDown();
    }
};

TEST_F(SceneHelperTest, FrameWidthIsCappedAtSixteenByNineOrTheSafeArea) {
    auto& fitter = NewObject("Frame").AddComponent<ConditionalFrameFitter>();
    // The cap follows from the height: 1080 * 16 / 9 = 1920, so 2520 is cut down to it, while 1440
    // on the next line lies below it and passes unchanged.
    EXPECT_FLOAT_EQ(fitter.FittedWidth(2520, 1080), 1920.0f);  // 21:9 on a desktop
    EXPECT_FLOAT_EQ(fitter.FittedWidth(1440, 1080), 1440.0f);  // 4:3 keeps its own width
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    Engine::Device::SetScreenSize(2400, 1080);
    Engine::Device::SetSafeArea(Engine::ScreenRect{100, 0, 2200, 1080});
    // With the mobile override the cap is the 2200 width of the safe area, not 1920 and not the
    // 2400 of the whole screen.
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
    // No camera carries the tag UICam, so the search fails and must be reported exactly once, even
    // though CanvasCamera() is asked again below.
    logCapture.Expect("Unable to find camera UICam", 1);
    StepFrames(1);
    EXPECT_EQ(canvas.worldCamera.Get(), &camera);
    EXPECT_EQ(canvas.renderMode, Engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(setter.CanvasCamera(), &camera);  // cached: no second search or report
}

TEST_F(SceneHelperTest, PostProcessingSwitchesEveryEffectButWritesOnlyControlledSettings) {
    auto& camera = NewObject("Camera").AddComponent<Engine::Camera>();
    camera.postProcess.bloom.enabled = true;
    camera.postProcess.bloom.settings.intensity = 2.0f;
    camera.postProcess.vignette.settings.intensity = 0.3f;
    auto& controller = camera.gameObject().AddComponent<PostProcessingController>();
    // The controller takes over the camera's values during this frame, so the edits below have to
    // come after it.
    StepFrames(1);
    // Started from the camera's own values.
    EXPECT_TRUE(controller.enableBloom);
    EXPECT_FLOAT_EQ(controller.bloom.intensity, 2.0f);
    EXPECT_EQ(controller.ControlledProfile(), &camera.postProcess);

    controller.enableBloom = false;
    controller.bloom.intensity = 5.0f;  // not controlled: never written
    controller.enableVignette = true;
    controller.controlVignette = true;
    controller.vignette.intensity = 0.8f;
    StepFrames(1);
    // The enabled flag is written although controlBloom is still off; the control flag guards the
    // settings alone, which is why the intensity stays at 2.
    EXPECT_FALSE(camera.postProcess.bloom.enabled);
    EXPECT_FLOAT_EQ(camera.postProcess.bloom.settings.intensity, 2.0f);
    EXPECT_TRUE(camera.postProcess.vignette.enabled);
    EXPECT_FLOAT_EQ(camera.postProcess.vignette.settings.intensity, 0.8f);

    // The 5.0 set earlier stayed in the controller, so turning control on is enough for the next
    // frame to write it to the camera.
    controller.enableBloom = true;
    controller.controlBloom = true;
    StepFrames(1);
    EXPECT_TRUE(camera.postProcess.bloom.enabled);
    EXPECT_FLOAT_EQ(camera.postProcess.bloom.settings.intensity, 5.0f);
}

TEST_F(SceneHelperTest, PointerTriggersPlayTheSoundsThatListThem) {
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR "/audio");
    Tools::Audio::WwiseEventLinks::Reset();
    Engine::SoundEngine::Reset();
    auto& button = NewObject("Button");
    auto& enter = button.AddComponent<WwiseTriggerPointerEnter>();
    auto& exit = button.AddComponent<WwiseTriggerPointerExit>();
    // The sound lists enter and click but not exit, which decides which of the three triggers get
    // a listener.
    button.AddComponent<Tools::Audio::WwiseEventBehaviour>(
        "menu-button", std::vector<int>{Tools::Audio::WwiseEventBehaviour::triggerPointerEnter,
                                        Tools::Audio::WwiseEventBehaviour::triggerPointerClick});
    auto& click =
        button.AddComponent<WwiseTriggerPointerClick>();  // added after the sound: bound when it starts
    // Binding happens in this frame, so the order in which the sound and the triggers were added
    // does not matter.
    StepFrames(1);
    EXPECT_TRUE(enter.HasListeners());
    EXPECT_TRUE(click.HasListeners());
    EXPECT_FALSE(exit.HasListeners());  // exit is not in the sound's list

    Engine::PointerEventData pointer;
    enter.OnPointerEnter(pointer);
    click.OnPointerClick(pointer);
    exit.OnPointerExit(pointer);
    const auto& posted = Engine::SoundEngine::Recorder()->Posted();
    // Three pointer events were raised but two sounds are due, since the exit trigger has no
    // listener.
    ASSERT_EQ(posted.size(), 2u);
    for (const auto& event : posted) {
        EXPECT_EQ(event.eventId, Engine::SoundEngine::IdFromName("Button_Hover"));
        EXPECT_EQ(event.object, Tools::Audio::WwiseEventLinks::SoundObjectOf(button));
    }
    // The links, the recorder and the content root are static, so they are put back for the tests
    // that follow.
    Tools::Audio::WwiseEventLinks::Reset();
    Engine::SoundEngine::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
}

}  // namespace
}  // namespace Velmora::UI
