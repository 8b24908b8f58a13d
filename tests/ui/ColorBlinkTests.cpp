/*
 * Tests colour blinking at three levels: a handle's colour at a set elapsed time, a handle run
 * frame by frame, and components that blink alone or in a keyed group. Apart from the first test,
 * time moves through StepFrames in steps of 0.125, an eighth of the handles' period of 1. The
 * blinker and the groups are static state shared by the tests, so the fixture resets both before
 * and after each one.
 */
#include "ui/ColorBlinkHandle_graphic.h"
#include "ui/ColorBlinker.h"
#include "ui/UIGraphicColorBlink.h"

#include "WidgetFixture.h"

#include "engine/UIImage.h"

#include <memory>
#include <vector>

namespace Velmora::UI {
namespace {

// Black to white makes the red channel equal to the eased progress of the swing, so the tests
// compare red alone.
constexpr Engine::Color black{0, 0, 0, 1};
constexpr Engine::Color white{1, 1, 1, 1};

class ColorBlinkTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        ColorBlinker::Reset();
        UIGraphicColorBlink::ResetGroups();
        NewObject("Camera").AddComponent<ColorBlinker>();
    }
    void TearDown() override {
        UIGraphicColorBlink::ResetGroups();
        ColorBlinker::Reset();
        WidgetFixture::TearDown();
    }
    Engine::UIImage& Image(const char* name) { return NewObject(name).AddComponent<Engine::UIImage>(); }
    UIGraphicColorBlink& Blink(Engine::UIImage& image, const char* group, bool onAwake = true) {
        // The fields can be set after the component is added because it starts on a later frame;
        // set them before the first StepFrames.
        auto& blink = image.gameObject().AddComponent<UIGraphicColorBlink>();
        blink.startColor = black;
        blink.endColor = white;
        blink.blinkerGoupKey = group;
        blink.blinkOnAwake = onAwake;
        return blink;
    }
};

TEST_F(ColorBlinkTest, ColourSwingsWithSmootherstepOverThePeriod) {
    auto& image = Image("Glow");
    ColorBlinkHandle_graphic handle(image, black, white, 1.0f, -1.0f, 0.0f);
    // Progress t rises from 0 to 1 over the first half of the period and falls back over the
    // second, then is eased as 6t^5 - 15t^4 + 10t^3. Elapsed 1.375 is 0.375 into the second
    // period, so t is 0.75 and the grey 0.896484375.
    const std::vector<std::pair<float, float>> rows = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f},
                                                       {1.0f, 0.0f}, {1.375f, 0.896484375f}};
    for (const auto& [elapsed, grey] : rows) {
        handle.SetElapsed(elapsed);
        EXPECT_NEAR(handle.GetColor().r, grey, 1e-5f) << elapsed;
        EXPECT_FLOAT_EQ(handle.GetColor().a, 1.0f);
    }
    // No period, no swing: the start colour holds.
    ColorBlinkHandle_graphic flat(image, black, white, 0.0f, -1.0f, 0.0f);
    flat.SetElapsed(0.3f);
    EXPECT_FLOAT_EQ(flat.GetColor().r, 0.0f);
}

TEST_F(ColorBlinkTest, AFiniteHandleStopsAtItsDurationKeepingItsLastColour) {
    auto& image = Image("Glow");
    // The duration is half the period, so the blink ends at full white and a kept colour can be
    // told from a reset one.
    auto handle = std::make_shared<ColorBlinkHandle_graphic>(image, black, white, 1.0f, 0.5f, 0.0f);
    handle->StartBlink();
    EXPECT_TRUE(handle->Running());
    StepFrames(3, 0.125f);  // elapsed 0.125 (first step, at once), 0.25, 0.375, 0.5
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(handle->Elapsed(), 0.5f);
    StepFrames(2, 0.125f);
    EXPECT_FALSE(handle->Running());
    EXPECT_FLOAT_EQ(handle->Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);  // no reset
}

TEST_F(ColorBlinkTest, ALetGoRunningHandleGivesItsTargetBackTheStartColour) {
    auto& image = Image("Glow");
    // The negative duration sets no end, so the blink is still running when the handle is let go.
    auto handle = std::make_shared<ColorBlinkHandle_graphic>(image, black, white, 1.0f, -1.0f, 0.0f);
    handle->StartBlink();
    StepFrames(2, 0.125f);
    EXPECT_GT(image.color.r, 0.0f);
    handle.reset();
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(image.color.r, 0.0f);
}

TEST_F(ColorBlinkTest, AStartAskedBeforeTheComponentStartsIsCarriedOut) {
    auto& image = Image("Counter");
    // Blinking on awake is off, so the blink seen after the frame comes from the early request.
    auto& blink = Blink(image, "", false);
    blink.StartBlinking();
    EXPECT_FALSE(blink.IsBlinking());
    StepFrames(1, 0.125f);
    EXPECT_TRUE(blink.IsBlinking());
}

TEST_F(ColorBlinkTest, GroupMembersBlinkInPhaseAndAStoppedMemberRestoresAndCanRestart) {
    auto& first = Image("First");
    auto& second = Image("Second");
    auto& a = Blink(first, "alert");
    auto& b = Blink(second, "alert", false);
    StepFrames(2, 0.125f);
    b.StartBlinking();  // joins late, in the group's phase
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(first.color.r, second.color.r);
    // Rules out both images matching merely because they stayed black.
    EXPECT_GT(first.color.r, 0.0f);

    a.StopBlinking();
    EXPECT_FLOAT_EQ(first.color.r, 0.0f);  // back to the start colour
    StepFrames(1, 0.125f);
    EXPECT_GT(second.color.r, 0.0f);       // the other goes on
    EXPECT_FLOAT_EQ(first.color.r, 0.0f);

    a.StartBlinking();  // released, so it can start again, in phase with the group
    StepFrames(1, 0.125f);
    EXPECT_TRUE(a.IsBlinking());
    EXPECT_FLOAT_EQ(first.color.r, second.color.r);
}

TEST_F(ColorBlinkTest, StoppingAnUngroupedBlinkRestoresAndRestartsFromTheBeginning) {
    auto& image = Image("Title");
    auto& blink = Blink(image, "");
    StepFrames(3, 0.125f);
    blink.StopBlinking();
    EXPECT_FLOAT_EQ(image.color.r, 0.0f);
    blink.StartBlinking();  // first step at once: elapsed one frame
    // One frame of 0.125 gives t = 0.25, eased to 0.103515625; a blink resumed from its old
    // elapsed time would be brighter.
    EXPECT_NEAR(image.color.r, 0.103515625f, 1e-5f);
}

}  // namespace
}  // namespace Velmora::UI
