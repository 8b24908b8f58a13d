/*
 * Checks the colour swing from its formula up to the components that use it. Handles compute a
 * colour from elapsed time and write it to an image, a sprite or a material, while a blinker
 * component created by the fixture is there to advance them as frames are stepped. Grouped
 * components share one phase, and a stop puts the start colour back. The blinker and the groups
 * are static state, so they are reset around each test.
 */
#include "1_foundation/ui/ColorBlinkHandle_graphic.h"
#include "1_foundation/ui/ColorBlinkHandle_many.h"
#include "1_foundation/ui/ColorBlinkHandle_mat.h"
#include "1_foundation/ui/ColorBlinkHandle_sprite.h"
#include "1_foundation/ui/ColorBlinker.h"
#include "1_foundation/ui/TextColorGlower.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <memory>
#include <vector>

namespace Velmora::UI {
namespace {

// Black to white makes the red channel read directly as the position in the swing, 0 at the start
// colour and 1 at the end colour.
constexpr Engine::Color black{0, 0, 0, 1};
constexpr Engine::Color white{1, 1, 1, 1};

class ColorBlinkTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Cleared before the new blinker component is added, so that nothing left by an earlier
        // test is counted in.
        ColorBlinker::Reset();
        UIGraphicColorBlink::ResetGroups();
        NewObject("Camera").AddComponent<ColorBlinker>();
    }
    void TearDown() override {
        // Groups go first, then the blinker, and the scene objects last, so the static state is
        // dropped while the images it may refer to still exist.
        UIGraphicColorBlink::ResetGroups();
        ColorBlinker::Reset();
        WidgetFixture::TearDown();
    }
    Engine::UIImage& Image(const char* name) { return NewObject(name).AddComponent<Engine::UIImage>(); }
    // The fields are written after AddComponent but before the next StepFrames, and it is on that
    // frame that the component starts. A caller must not step a frame in between.
    UIGraphicColorBlink& Blink(Engine::UIImage& image, const char* group, bool onAwake = true) {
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
    // The swing goes out in the first half of the period and back in the second, eased by 6t^5 -
    // 15t^4 + 10t^3. At 1.375 s the second period is 0.375 s old, so t = 0.375 / 0.5 = 0.75 and
    // the grey is 0.421875 * 2.125 = 0.896484375.
    const std::vector<std::pair<float, float>> rows = {{0.0f, 0.0f},  {0.25f, 0.5f}, {0.5f, 1.0f},
                                                       {0.75f, 0.5f}, {1.0f, 0.0f},  {1.375f, 0.896484375f}};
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
    // The duration is half the period, so the blink ends at the peak of the swing. There the last
    // colour is white, which tells keeping the colour apart from a reset to black.
    auto handle = std::make_shared<ColorBlinkHandle_graphic>(image, black, white, 1.0f, 0.5f, 0.0f);
    handle->StartBlink();
    EXPECT_TRUE(handle->Running());
    StepFrames(3, 0.125f);  // elapsed 0.125 (first step, at once), 0.25, 0.375, 0.5
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(handle->Elapsed(), 0.5f);
    // Further frames must neither move the elapsed time past the duration nor leave the handle
    // running.
    StepFrames(2, 0.125f);
    EXPECT_FALSE(handle->Running());
    EXPECT_FLOAT_EQ(handle->Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);  // no reset
}

TEST_F(ColorBlinkTest, ALetGoRunningHandleGivesItsTargetBackTheStartColour) {
    auto& image = Image("Glow");
    auto handle = std::make_shared<ColorBlinkHandle_graphic>(image, black, white, 1.0f, -1.0f, 0.0f);
    handle->StartBlink();
    StepFrames(2, 0.125f);
    EXPECT_GT(image.color.r, 0.0f);
    // The test holds the handle through this shared pointer alone. Were it kept alive elsewhere by
    // a strong reference, letting go here would not end the blink. One frame is stepped before the
    // colour is checked.
    handle.reset();
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(image.color.r, 0.0f);
}

TEST_F(ColorBlinkTest, AStartAskedBeforeTheComponentStartsIsCarriedOut) {
    auto& image = Image("Counter");
    auto& blink = Blink(image, "", false);
    // No frame has passed since the component was added, so the request can only be remembered;
    // IsBlinking turns true once the first frame starts the component.
    blink.StartBlinking();
    EXPECT_FALSE(blink.IsBlinking());
    StepFrames(1, 0.125f);
    EXPECT_TRUE(blink.IsBlinking());
}

TEST_F(ColorBlinkTest, GroupMembersBlinkInPhaseAndAStoppedMemberRestoresAndCanRestart) {
    auto& first = Image("First");
    auto& second = Image("Second");
    auto& a = Blink(first, "alert");
    // Created with blinkOnAwake off, so it stays idle while the first member is already two frames
    // into its swing.
    auto& b = Blink(second, "alert", false);
    StepFrames(2, 0.125f);
    b.StartBlinking();  // joins late, in the group's phase
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(first.color.r, second.color.r);
    // Equal colours alone would also hold if both images were still black, so the swing must be
    // seen to have left the start colour.
    EXPECT_GT(first.color.r, 0.0f);

    // The restore happens inside the call, with no frame stepped. The frame that follows proves
    // that the group no longer writes to the stopped member.
    a.StopBlinking();
    EXPECT_FLOAT_EQ(first.color.r, 0.0f);  // back to the start colour
    StepFrames(1, 0.125f);
    EXPECT_GT(second.color.r, 0.0f);  // the other goes on
    EXPECT_FLOAT_EQ(first.color.r, 0.0f);

    a.StartBlinking();  // released, so it can start again, in phase with the group
    StepFrames(1, 0.125f);
    EXPECT_TRUE(a.IsBlinking());
    // A member that began its own swing here would lag behind the other one, and the two colours
    // would differ.
    EXPECT_FLOAT_EQ(first.color.r, second.color.r);
}

TEST_F(ColorBlinkTest, StoppingAnUngroupedBlinkRestoresAndRestartsFromTheBeginning) {
    auto& image = Image("Title");
    auto& blink = Blink(image, "");
    StepFrames(3, 0.125f);
    blink.StopBlinking();
    EXPECT_FLOAT_EQ(image.color.r, 0.0f);
    blink.StartBlinking();  // first step at once: elapsed one frame
    // No frame is stepped after the restart. An elapsed time of 0.125 s in a 1 s period gives t =
    // 0.25, and 0.015625 * 6.625 = 0.103515625, so the swing was restarted and not resumed.
    EXPECT_NEAR(image.color.r, 0.103515625f, 1e-5f);
}

TEST_F(ColorBlinkTest, BlinkersAreMadeByWhatTheObjectIs) {
    auto& sprite = NewObject("Ship").AddComponent<Engine::SpriteRenderer>();
    auto& image = Image("Glow");
    // dynamic_cast of a null pointer gives null, so this one comparison fails both for a missing
    // handle and for a handle of the wrong type.
    EXPECT_NE(dynamic_cast<ColorBlinkHandle_sprite*>(
                  ColorBlinker::CreateBlinker(sprite, black, white, 1, -1).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ColorBlinkHandle_graphic*>(
                  ColorBlinker::CreateBlinker(image, black, white, 1, -1).get()),
              nullptr);
    auto material = std::make_shared<Engine::Material>();
    EXPECT_NE(
        dynamic_cast<ColorBlinkHandle_mat*>(ColorBlinker::CreateBlinker(material, black, white, 1, -1).get()),
        nullptr);

    // The expected message is announced before the call that logs it. An unsupported component
    // gives a null handle, which a caller of CreateBlinker has to check for.
    logCapture.Expect("Unknown thing to blink");
    auto& camera = NewObject("View").AddComponent<Engine::Camera>();  // neither a graphic nor a sprite
    EXPECT_EQ(ColorBlinker::CreateBlinker(camera, black, white, 1, -1), nullptr);
}

TEST_F(ColorBlinkTest, MeshesBlinkInPhaseOnTheirOwnMaterialsAndStopAtTheStartColour) {
    auto shared = std::make_shared<Engine::Material>();
    // Mid grey is neither end of the blink, so any write to the shared material would show up.
    shared->properties.SetColor(ColorBlinkHandle_mat::MainColor, {0.5f, 0.5f, 0.5f, 1});
    std::vector<Engine::GameObject*> meshes;
    for (const char* name : {"Hull", "Turret"}) {
        auto& renderer = NewObject(name).AddComponent<Engine::SpriteRenderer>();
        // Both renderers begin on the same material. Blinking has to give each one a material of
        // its own, or other users of the shared one would change colour too.
        renderer.sharedMaterial = shared;
        meshes.push_back(&renderer.gameObject());
    }
    meshes.push_back(&NewObject("Empty"));  // no renderer: nothing to blink
    auto handle = ColorBlinker::Blink(meshes, black, white, 1.0f, -1.0f);
    // Three objects went in and two handles come out. The later checks index the first two meshes,
    // hence an assertion that stops the test.
    ASSERT_EQ(handle->GetHandleCount(), 2u);
    StepFrames(2, 0.125f);

    auto colourOf = [](Engine::GameObject* object) {
        const Engine::Renderer* renderer = object->GetComponent<Engine::Renderer>();
        return renderer->ActiveMaterial()
            ->properties.GetColor(ColorBlinkHandle_mat::MainColor)
            .value_or(Engine::Color{});
    };
    EXPECT_GT(colourOf(meshes[0]).r, 0.0f);
    EXPECT_FLOAT_EQ(colourOf(meshes[0]).r, colourOf(meshes[1]).r);
    EXPECT_FLOAT_EQ(shared->properties.GetColor(ColorBlinkHandle_mat::MainColor)->r, 0.5f);  // untouched
    // The colour the renderer resolves has to follow its active material, otherwise the blink
    // would change a property without changing what is drawn.
    EXPECT_FLOAT_EQ(meshes[0]->GetComponent<Engine::Renderer>()->ResolvedColor().r, colourOf(meshes[0]).r);

    // Stopping the combined handle restores both meshes within the call; no frame is stepped
    // before the checks.
    handle->StopBlink();
    EXPECT_FLOAT_EQ(colourOf(meshes[0]).r, 0.0f);
    EXPECT_FLOAT_EQ(colourOf(meshes[1]).r, 0.0f);
}

// The glow runs to its end colour and back on real time, so a paused game still glows, and
// loops; disabled, it stops where it is.
TEST_F(ColorBlinkTest, AGlowingLabelRunsToItsEndColourAndBackOnRealTime) {
    auto& label = NewObject("Title").AddComponent<Engine::UIText>();
    label.color = black;
    // The object is inactive while the component is added and set up, so that activation starts
    // the glow with these colours and this duration and not with the defaults.
    label.gameObject().SetActive(false);
    auto& glow = label.gameObject().AddComponent<TextColorGlower>();
    glow.startColor = black;
    glow.endColor = white;
    glow.colorChangeDuration = 0.5f;
    label.gameObject().SetActive(true);
    ASSERT_TRUE(glow.Glowing());
    // With a time scale of 0 only a sequence on real time can move the label.
    Engine::Time::SetTimeScale(0.0f);
    // One loop lasts 1 s, 0.5 s each way. Each batch of five 0.1 s steps is half a loop, so the
    // label is near white, near black and near white again at the three checks.
    StepFrames(5, 0.1f);  // the sequence starts on the first step
    EXPECT_GT(label.color.r, 0.5f);
    StepFrames(5, 0.1f);
    EXPECT_LT(label.color.r, 0.5f) << "on its way back";
    StepFrames(5, 0.1f);
    EXPECT_GT(label.color.r, 0.5f) << "and round again";
    label.gameObject().SetActive(false);
    EXPECT_FALSE(glow.Glowing());
    const float kept = label.color.r;
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(label.color.r, kept);
    // The time scale is global and would otherwise stay at 0 after this test.
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Velmora::UI
