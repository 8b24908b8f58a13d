/*
 * Checks the tooltip's placement arithmetic on its own, then a tooltip panel driven by pointer
 * events and direct calls. The arithmetic tests use the static functions of PositionningExtensions
 * and need no scene. The later tests share a fixture with one canvas, one panel and a 300 × 100
 * content box. Widgets are never handed that panel: a test sends enter and exit to the widget and
 * reads the effect from the panel's state, text and box. Time moves through StepFrames, so a check
 * made right after a call sees what the call did by itself.
 */
#include "1_foundation/ui/Tooltip.h"
#include "1_foundation/ui/TooltipPanel.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIText.h"

#include <array>
#include <vector>

namespace Velmora::UI {
namespace {

using V = Engine::Vector2;

// In each row the pivot is the anchor mirrored on both axes, pivot = 1 - anchor. TopLeft has
// anchor (0, 1) and pivot (1, 0), so the box hangs by its bottom-right corner and grows up and to
// the left; MiddleCenter mirrors onto itself.
TEST(PositionningTest, PlacementsOpenOnTheirSideOfThePoint) {
    struct Row {
        Positionning placement;
        V anchor, pivot;
    };
    const std::vector<Row> rows = {
        {Positionning::TopLeft, {0, 1}, {1, 0}},
        {Positionning::TopCenter, {0.5f, 1}, {0.5f, 0}},
        {Positionning::TopRight, {1, 1}, {0, 0}},
        {Positionning::MiddleLeft, {0, 0.5f}, {1, 0.5f}},
        {Positionning::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {Positionning::MiddleRight, {1, 0.5f}, {0, 0.5f}},
        {Positionning::BottomLeft, {0, 0}, {1, 1}},
        {Positionning::BottomCenter, {0.5f, 0}, {0.5f, 1}},
        {Positionning::BottomRight, {1, 0}, {0, 1}},
    };
    for (const Row& row : rows) {
        const PositionningFrame frame = PositionningExtensions::Frame(row.placement);
        EXPECT_EQ(frame.anchor.x, row.anchor.x) << static_cast<int>(row.placement);
        EXPECT_EQ(frame.anchor.y, row.anchor.y) << static_cast<int>(row.placement);
        EXPECT_EQ(frame.pivot.x, row.pivot.x) << static_cast<int>(row.placement);
        EXPECT_EQ(frame.pivot.y, row.pivot.y) << static_cast<int>(row.placement);
    }
}

// The halves of a 1280 × 720 screen meet at (640, 360). At x = 1000 the pivot's x is 1, so the box
// grows left, back over the wider part of the screen. Exactly on the lines x still counts as the
// left half and y as the upper half, which gives (0, 1).
TEST(PositionningTest, DefaultOpensTowardsTheScreenCentre) {
    struct Row {
        V pointer;
        V pivot;
    };
    // Pivot (1, 0): left and above; (0, 1): right and below. The middle lines open right and below.
    const std::vector<Row> rows = {
        {{1000, 100}, {1, 0}}, {{100, 100}, {0, 0}}, {{1000, 600}, {1, 1}},
        {{100, 600}, {0, 1}},  {{640, 360}, {0, 1}},
    };
    for (const Row& row : rows) {
        const PositionningFrame frame = PositionningExtensions::Towards(row.pointer, 1280, 720);
        EXPECT_EQ(frame.pivot.x, row.pivot.x) << row.pointer.x << "," << row.pointer.y;
        EXPECT_EQ(frame.pivot.y, row.pivot.y) << row.pointer.x << "," << row.pointer.y;
    }
}

TEST(PositionningTest, ABoxWiderThanTheAreaSharesItsOverflow) {
    // Area: x within ±630 on a 1280 canvas with a 10 margin. Box 1500 wide from -700 to 800:
    // 70 right for its left overflow, 170 left for its right overflow.
    const V shift = PositionningExtensions::KeepInside({-700, 0}, {800, 50}, 1280, 720, 10);
    EXPECT_FLOAT_EQ(shift.x, -100.0f);
    EXPECT_FLOAT_EQ(shift.y, 0.0f);
    // With the same margin y may run within ±350. The top right corner (700, 400) is 70 and 50
    // beyond the limits (630, 350), and the opposite sides add nothing, so the shift is (-70,
    // -50).
    const V inside = PositionningExtensions::KeepInside({500, 300}, {700, 400}, 1280, 720, 10);
    EXPECT_FLOAT_EQ(inside.x, -70.0f);
    EXPECT_FLOAT_EQ(inside.y, -50.0f);
}

class TooltipTest : public Testing::WidgetFixture {
protected:
    // The base SetUp must come first, because NewObject needs the scene it creates. The content
    // box is assigned before the instant hide, and the canvases are updated last so that they take
    // in the finished tree at 1280 × 720.
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine::Device::SetScreenSize(1280, 720);
        auto& canvasObject = NewObject("Canvas");
        canvasObject.UseTransform<Engine::RectTransform>();
        canvasObject.AddComponent<Engine::Canvas>();
        auto& panelObject = canvasObject.CreateChild("Tooltip");
        panelObject.UseTransform<Engine::RectTransform>();
        panel = &panelObject.AddComponent<TooltipPanel>();
        panel->ForceStayActive = true;
        auto& box = panelObject.CreateChild("Content");
        boxRect = &box.UseTransform<Engine::RectTransform>();
        boxRect->SetSizeDelta({300, 100});
        panel->content = &box;
        // An eighth of a second is 7.5 frames of 1/60 s, so the ten frames stepped in the delay
        // test are enough to end a fade.
        panel->fadeDuration = 0.125f;
        panel->tooltipFadeInDuration = 0.125f;
        panel->InstantHide(false, false);
        Engine::Canvas::UpdateCanvases(1280, 720);
    }
    void TearDown() override {
        // The size was set through a static call and the base TearDown does not touch it, so it is
        // put back here for the tests that follow.
        Engine::Device::SetScreenSize(1920, 1080);
        WidgetFixture::TearDown();
    }
    // Makes a root object with a tooltip component. The one text serves as both the object's name
    // and the forced tooltip text, so a check on the panel's text tells which widget was shown.
    Tooltip& Widget(const char* text) {
        auto& tooltip = NewObject(text).AddComponent<Tooltip>();
        tooltip.tooltipForcedText = text;
        return tooltip;
    }

    TooltipPanel* panel = nullptr;
    Engine::RectTransform* boxRect = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(TooltipTest, MovingToAnotherWidgetWithinTheDelayShowsOnlyTheSecondAfterItsFullDelay) {
    ASSERT_EQ(TooltipPanel::Instance(), panel);
    Tooltip& first = Widget("Hull");
    Tooltip& second = Widget("Shields");
    first.OnPointerEnter(pointer);
    StepFrames(15);  // 0.25 s of the 0.5 s delay
    first.OnPointerExit(pointer);
    second.OnPointerEnter(pointer);
    // That is 0.45 s for the second widget but 0.7 s since the first was entered. A delay carried
    // over from the first would have run out by now, so the hidden state proves a fresh start.
    StepFrames(27);
    EXPECT_EQ(panel->State(), UIGroupManagerState::hidden);
    // 32 frames, or 0.53 s, since the second enter: the delay is over and the 0.125 s fade has
    // only begun, hence appearing and not yet shown.
    StepFrames(5);
    EXPECT_EQ(panel->State(), UIGroupManagerState::appearing);
    EXPECT_EQ(panel->Text(), "Shields");

    // A shown tooltip's new text shows at once, without a new delay.
    StepFrames(10);
    second.SetTranslatedText("Shields down");
    EXPECT_EQ(panel->Text(), "Shields down");
    EXPECT_EQ(panel->State(), UIGroupManagerState::shown);

    // Disabling a widget whose tooltip is not the one showing still takes the panel down.
    first.SetEnabled(false);
    EXPECT_EQ(panel->State(), UIGroupManagerState::disapearing);
}

TEST_F(TooltipTest, ZeroDelayFadesInAtOnceAndPadsIgnoreThePointer) {
    Tooltip& tooltip = Widget("Fuel");
    tooltip.TooltipShowDelayOverridedValue = 0.0f;
    tooltip.OnPointerEnter(pointer);
    EXPECT_EQ(panel->State(), UIGroupManagerState::appearing);
    tooltip.HideToolTip();
    // Cuts the fade-out short without stepping a frame, so the console part below starts from a
    // hidden panel.
    panel->InstantHide(false, false);

    // The base TearDown resets this override, so it lasts for this test only.
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    tooltip.OnPointerEnter(pointer);
    EXPECT_EQ(panel->State(), UIGroupManagerState::hidden);
    EXPECT_FALSE(tooltip.TooltipDisplayed());
    tooltip.ShowToolTip(V{100, 100});  // code may still show it
    EXPECT_EQ(panel->State(), UIGroupManagerState::appearing);
}

// The limits are the 1280 × 720 canvas less a margin of 10, with 0.01 for rounding. A 300 × 100
// box held by its bottom-left corner at (1270, 710) would reach (1570, 810), so it has to move by
// (-300, -100). No frame is stepped after ShowTranslated: the box must be in place when the call
// returns.
TEST_F(TooltipTest, ContentStaysInsideTheCanvasNearTheEdges) {
    struct Row {
        Positionning placement;
        V point;
    };
    for (const Row& row : std::vector<Row>{{Positionning::TopRight, {1270, 710}},
                                           {Positionning::BottomLeft, {5, 5}},
                                           {Positionning::Default, {1279, 1}}}) {
        panel->ShowTranslated("Reactor at critical heat", row.placement, 0.0f, row.point);
        std::array<Engine::Vector3, 4> corners;
        boxRect->GetWorldCorners(corners);
        for (const Engine::Vector3& c : corners) {
            EXPECT_GE(c.x, 10.0f - 0.01f) << static_cast<int>(row.placement);
            EXPECT_LE(c.x, 1270.0f + 0.01f) << static_cast<int>(row.placement);
            EXPECT_GE(c.y, 10.0f - 0.01f) << static_cast<int>(row.placement);
            EXPECT_LE(c.y, 710.0f + 0.01f) << static_cast<int>(row.placement);
        }
    }
}

// With a fitting width the box takes each text's size, its padding around: a short name on one
// line narrower than that width, a long description wrapped at it onto more lines, and kept
// inside the canvas by its fitted size.
TEST_F(TooltipTest, AFittedBoxTakesTheSizeOfEachText) {
    auto& label = boxRect->gameObject().CreateChild("Text");
    label.UseTransform<Engine::RectTransform>();
    auto& text = label.AddComponent<Engine::UIText>();
    text.EditSettings().size = 14.0f;
    panel->infoText = &text;
    // This limits the text, not the box: the padding of 10 on either side comes on top, which is
    // why the long text's box is 420 wide.
    panel->fitMaxWidth = 400.0f;
    panel->fitPadding = {10.0f, 6.0f};
    const auto& labelRect = static_cast<const Engine::RectTransform&>(label.transform());

    panel->ShowTranslated("Piloting", Positionning::Default, 0.0f, V{1270, 700});
    const V shortBox = boxRect->SizeDelta();
    EXPECT_GT(shortBox.x, 20.0f);
    EXPECT_LT(shortBox.x, 200.0f);
    // The padding counts twice on each axis: 2 × 10 = 20 across and 2 × 6 = 12 in height.
    EXPECT_FLOAT_EQ(shortBox.x, labelRect.SizeDelta().x + 20.0f);
    EXPECT_FLOAT_EQ(shortBox.y, labelRect.SizeDelta().y + 12.0f);

    panel->ShowTranslated(
        "Each squadron launched from this dock gains a shield that absorbs the first hit it "
        "takes, and the shield comes back whenever the squadron returns to its dock to repair.",
        Positionning::Default, 0.0f, V{1270, 700});
    const V longBox = boxRect->SizeDelta();
    EXPECT_FLOAT_EQ(longBox.x, 420.0f);
    // Both heights include the 12 of padding, so a text of just two equal lines would not pass: 2h
    // + 12 is less than 2(h + 12).
    EXPECT_GT(longBox.y, 2.0f * shortBox.y);
    std::array<Engine::Vector3, 4> corners;
    boxRect->GetWorldCorners(corners);
    for (const Engine::Vector3& c : corners) {
        EXPECT_GE(c.x, 10.0f - 0.01f);
        EXPECT_LE(c.x, 1270.0f + 0.01f);
        EXPECT_LE(c.y, 710.0f + 0.01f);
    }
}

TEST_F(TooltipTest, ASecondPanelRemovesItself) {
    auto& other = NewObject("OtherTooltip");
    other.AddComponent<TooltipPanel>();
    // The second panel may take until the end of a frame to go, so one is stepped before looking.
    // The root count of 1 leaves room for the fixture's canvas alone, so the whole extra object
    // must be gone and not just its component.
    StepFrames(1);
    EXPECT_EQ(TooltipPanel::Instance(), panel);
    EXPECT_EQ(scene->RootCount(), 1u);
}

}  // namespace
}  // namespace Velmora::UI
