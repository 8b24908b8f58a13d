/*
 * Puts the widgets that answer to input into a scene and checks what the player would see: fading
 * hint bars, groups shown on selection, prompts, icons, cursor targets and the long-press ring.
 * Frame lets contexts, selection and layout settle, and Hold lets time pass for delays and fades,
 * so the held times are chosen to fall clearly before or after the configured ones. Some tests
 * call the selection and press handlers directly instead of sending events. Icon and look sources
 * are static and are emptied by the tests that set them.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/BaseEventData.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RaycastResult.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/InputContextUI.h"
#include "1_foundation/ui/InputIconsConfiguration.h"
#include "1_foundation/ui/InputImage.h"
#include "1_foundation/ui/InputModuleHandlers.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "1_foundation/ui/SelectableListenerUI.h"
#include "1_foundation/ui/ShowControlOnSelect.h"
#include "1_foundation/ui/ShowUpon.h"
#include "1_foundation/ui/UINavSelector.h"
#include "1_foundation/ui/UINavigationGroup.h"
#include "1_foundation/ui/VirtualCursorEventTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::UI::Testing {

namespace {

class InputWidgetTest : public UIInputFixture {
protected:
    Engine::CanvasGroup& Group(const std::string& name) {
        return NewObject(name).AddComponent<Engine::CanvasGroup>();
    }
    Engine::BaseEventData Event() { return Engine::BaseEventData(Engine::EventSystem::Current()); }
};

// A hint bar fades out over its duration on real time, also while the game is paused, and goes
// inactive only at the end; listening again mid-fade brings it back, and a hide waits its delay.
TEST_F(InputWidgetTest, AHintBarFadesOutOnRealTimeAndComesBackWhenItsContextListensAgain) {
    auto& bar = NewObject("Bar").AddComponent<InputContext>();
    Engine::GameObject& hints = NewObject("Hints");
    auto& group = hints.AddComponent<Engine::CanvasGroup>();
    auto& ui = hints.AddComponent<InputContextUI>();
    ui.canvasGroup = &group;
    ui.apparitionDuration = 0.5f;
    ui.AddLinkedInputContexts(&bar);
    Frame();
    // Longer than the fade of 0.5, so the bar is fully shown before the popup takes over.
    Hold(0.6f);
    ASSERT_FLOAT_EQ(group.alpha, 1.0f);

    // From here on scaled time stands still, so any further change of alpha must come from real
    // time.
    Engine::Time::SetTimeScale(0.0f);
    auto& popup = NewObject("Popup").AddComponent<InputContext>();
    Frame();
    // Half of the fade time, which leaves alpha strictly between 0 and 1 and the object still
    // active.
    Hold(0.25f);
    EXPECT_GT(group.alpha, 0.0f);
    EXPECT_LT(group.alpha, 1.0f);
    EXPECT_TRUE(hints.ActiveSelf()) << "still fading";

    // The popup closes in the middle of the fade. The bar's context listens again, and the hide
    // must not finish later and switch the object off.
    popup.SetEnabled(false);
    Frame();
    Hold(0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(hints.ActiveSelf()) << "the hide was called off";

    popup.SetEnabled(true);
    Frame();
    Hold(0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(hints.ActiveSelf());

    // With a delay the hide starts only once it has passed.
    popup.SetEnabled(false);
    Frame();
    Hold(0.6f);
    ui.disparitionDelay = 0.5f;
    popup.SetEnabled(true);
    Frame();
    // After 0.4 the delay of 0.5 is still running and alpha is untouched. After 0.4 + 0.7 = 1.1,
    // both the delay and the fade of 0.5 are over, 1.0 in all.
    Hold(0.4f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    Hold(0.7f);
    EXPECT_FALSE(hints.ActiveSelf());
}

// Selection shows the groups after the delay and deselection fades them out (the shorter fade
// of -1 is the show's own); a deselection during the delay calls the show off; a zero duration
// shows and hides at once. ShowUpon follows its strategy only.
TEST_F(InputWidgetTest, SelectionListenersShowTheirGroupsAfterTheDelayAndTheLatestCallWins) {
    Engine::GameObject& control = NewObject("Control");
    auto& listener = control.AddComponent<SelectableListenerUI>();
    Engine::CanvasGroup& tip = Group("Tip");
    // Starts inactive and transparent, so that becoming active and reaching full alpha can both be
    // put down to the listener.
    tip.gameObject().SetActive(false);
    tip.alpha = 0.0f;
    listener.canvasGroups = {&tip};
    listener.apparitionDelay = 0.2f;
    listener.apparitionDuration = 0.25f;
    Engine::BaseEventData data = Event();

    listener.OnSelect(data);
    Hold(0.1f);
    EXPECT_FALSE(tip.gameObject().ActiveSelf());
    // Only 0.1 of the 0.2 delay has passed. The following wait of 0.5 would be long enough for a
    // show that had not been called off.
    listener.OnDeselect(data);
    Hold(0.5f);
    EXPECT_FALSE(tip.gameObject().ActiveSelf()) << "the pending show was called off";
    EXPECT_FALSE(listener.HasPendingShow());

    listener.OnSelect(data);
    // At 0.3 the delay of 0.2 is over and the group is active, though still fading in. At 0.6 the
    // whole 0.2 + 0.25 has passed and alpha is 1.
    Hold(0.3f);
    EXPECT_TRUE(tip.gameObject().ActiveSelf());
    Hold(0.3f);
    EXPECT_FLOAT_EQ(tip.alpha, 1.0f);
    listener.OnDeselect(data);
    // The fade out takes 0.25 as well: the group is still active at 0.15 and inactive at 0.3.
    Hold(0.15f);
    EXPECT_TRUE(tip.gameObject().ActiveSelf());
    Hold(0.15f);
    EXPECT_FALSE(tip.gameObject().ActiveSelf());

    listener.apparitionDelay = 0.0f;
    listener.apparitionDuration = 0.0f;
    // No time passes between these calls and their checks, so with both values at zero Show and
    // Hide must do their work within the call.
    listener.Show();
    EXPECT_TRUE(tip.gameObject().ActiveSelf());
    listener.Hide(false);
    EXPECT_FALSE(tip.gameObject().ActiveSelf());

    struct Case {
        ShowUpon::ShowStrategy strategy;
        bool shownOnEnable;
        bool shownOnSelect;
    };
    for (const Case& c : {Case{ShowUpon::ShowStrategy::ShowUponEnable, true, false},
                          Case{ShowUpon::ShowStrategy::ShowUponSelect, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.strategy));
        Engine::GameObject& holder = NewObject("Holder");
        // Kept inactive until the strategy and groups are set, because ShowUponEnable acts at the
        // moment the object is activated.
        holder.SetActive(false);
        auto& upon = holder.AddComponent<ShowUpon>();
        Engine::CanvasGroup& shown = Group("Shown");
        shown.gameObject().SetActive(false);
        upon.canvasGroups = {&shown};
        upon.apparitionDuration = 0.0f;
        upon.showStrategy = c.strategy;
        holder.SetActive(true);
        Frame();
        EXPECT_EQ(shown.gameObject().ActiveSelf(), c.shownOnEnable);
        // Hides the group that the enable case has already shown. Both rows then start from
        // hidden, and only a reaction to the selection can bring it up.
        upon.Hide(true);
        upon.OnSelect(data);
        Frame();
        EXPECT_EQ(shown.gameObject().ActiveSelf(), c.shownOnSelect);
    }
}

// A control's prompt shows while it is selected; the selector of a navigation group hands the
// selection on to the group's item at the end of the frame and keeps its selected look while the
// selection stays beneath it.
TEST_F(InputWidgetTest, PromptsFollowTheSelectionAndANavigationSelectorHandsItOn) {
    NewObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::GameObject& control = NewObject("Control");
    auto& prompt = control.AddComponent<ShowControlOnSelect>();
    Engine::GameObject& icon = NewObject("Icon");
    prompt.inputImage = &icon.AddComponent<InputImage>();
    Engine::GameObject& hint = NewObject("Hint");
    prompt.inputContextUI = &hint.AddComponent<InputContextUI>();
    // Both start hidden, so their becoming active is the work of OnSelect.
    icon.SetActive(false);
    hint.SetActive(false);
    Engine::BaseEventData data = Event();
    prompt.OnSelect(data);
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_TRUE(hint.ActiveSelf());
    prompt.OnDeselect(data);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(hint.ActiveSelf());

    // The group's links are made on consoles.
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::PS4);
    Engine::GameObject& row = NewObject("Row");
    row.UseTransform<Engine::RectTransform>();
    auto& selector = row.AddComponent<UINavSelector>();
    Engine::GameObject& list = row.CreateChild("List");
    list.UseTransform<Engine::RectTransform>();
    auto& group = list.AddComponent<UINavigationGroup>();
    group.mode = UINavigationGroup::Mode::Vertical;
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& item = list.CreateChild("Item" + std::to_string(i));
        // The items stand one below the other, at 0 and -40, for the vertical mode. The first is
        // the one that receives the selection.
        item.UseTransform<Engine::RectTransform>().SetAnchoredPosition(
            {0.0f, -40.0f * static_cast<float>(i)});
        item.AddComponent<Engine::Button>();
    }
    selector.uiNavigationGroup = &group;
    Frame();
    // Selecting the row does not move the selection within the call; the hand-over comes during
    // the following frame, and until then the row itself is selected.
    EventSystemTools::SetCurrentSelectedObject(&row);
    EXPECT_EQ(EventSystemTools::GetCurrentSelectedObject(), &row) << "handed on at the end of the frame";
    Frame();
    EXPECT_EQ(EventSystemTools::GetCurrentSelectedObject(), list.GetChild(0));
    // One more frame passes with an item of the list selected. The list is a child of the row, so
    // the selector still counts as having the selection.
    Frame();
    EXPECT_TRUE(selector.HasSelection()) << "the selection is beneath it";
    // The control lies outside the row, so the selector gives up its selected look on the next
    // frame.
    EventSystemTools::SetCurrentSelectedObject(&control);
    Frame();
    EXPECT_FALSE(selector.HasSelection());
}

// An icon is set from the configuration for its element; without icons, or for no element, the
// image is left alone. A virtual-cursor target draws nothing and still takes the pointer.
TEST_F(InputWidgetTest, InputImagesTakeTheirElementsIconAndCursorTargetsAreInvisibleButHit) {
    InputIconsConfiguration icons;
    icons.cancelSprite = InputIconsConfiguration::Sprite(Engine::AssetReference("ui/icons/pad-b"));
    struct Case {
        ControlType type;
        bool withIcons;
        const char* expected;
    };
    // Only the first row has both an element and a configuration and changes the sprite. The other
    // two must leave the placeholder in place, whose name tells that nothing was set.
    for (const Case& c : {Case{ControlType::Cancel, true, "ui/icons/pad-b"},
                          Case{ControlType::None, true, "kept"}, Case{ControlType::Cancel, false, "kept"}}) {
        SCOPED_TRACE(std::string(c.expected) + (c.withIcons ? " with icons" : " without icons"));
        // The source is static and its lambda refers to the locals icons and c, so it is replaced
        // for each row and emptied after the loop, before they are gone.
        InputImage::SetIconsSource(
            [&icons, &c]() -> const InputIconsConfiguration* { return c.withIcons ? &icons : nullptr; });
        Engine::GameObject& object = NewObject("Prompt");
        // Inactive while the image and control type are assigned, so that the prompt finds them
        // when it is activated.
        object.SetActive(false);
        auto& image = object.AddComponent<Engine::UIImage>();
        image.SetSprite(Engine::Sprite::Placeholder("kept", 4, 4));
        auto& prompt = object.AddComponent<InputImage>();
        prompt.controlImage = &image;
        prompt.controlType = c.type;
        object.SetActive(true);
        Frame();
        ASSERT_NE(image.GetSprite(), nullptr);
        EXPECT_EQ(image.GetSprite()->name, c.expected);
    }
    InputImage::SetIconsSource({});

    Engine::GameObject& canvas = NewObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::GraphicRaycaster>();
    NewObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::GameObject& area = canvas.CreateChild("Area");
    auto& rect = area.UseTransform<Engine::RectTransform>();
    // Both anchors sit in the canvas's lower left corner, so the anchored position {300, 300} is
    // measured from there and matches the pointer position used below.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetSizeDelta({200.0f, 100.0f});
    rect.SetAnchoredPosition({300.0f, 300.0f});
    auto& target = area.AddComponent<Tools::VirtualCursorEventTarget>();
    std::vector<Engine::RenderVertex> vertices;
    // An empty vertex list shows that the target draws nothing, while the raycast further down
    // must still find it.
    target.PopulateMesh(vertices, rect.GetRect(), Engine::Color{1, 1, 1, 1});
    EXPECT_TRUE(vertices.empty());
    Frame();
    Engine::PointerEventData pointer(Engine::EventSystem::Current());
    pointer.position = {300.0f, 300.0f};
    std::vector<Engine::RaycastResult> hits;
    // The hits come back in order with the front one first, so the area has to be the topmost
    // thing under the pointer.
    Engine::EventSystem::Current()->RaycastAll(pointer, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.Get(), &area);
}

// The long-press ring grows with the press and fades its outer ring in; an abandoned press hides
// it at once, a completed one flashes it in the positive colour and fades it out.
TEST_F(InputWidgetTest, TheLongPressRingGrowsWithThePressAndFlashesWhenItCompletes) {
    // Neutral and positive differ in every colour channel: red is 0.8 against 0 and green 0.8
    // against 1. A single channel is enough to tell which of them is in use.
    MouseFeedback::SetLookSource([] {
        MouseFeedback::Look look;
        look.neutral = {0.8f, 0.8f, 0.8f, 1.0f};
        look.positive = {0.0f, 1.0f, 0.0f, 1.0f};
        return look;
    });
    Engine::GameObject& feedbackObject = NewObject("Feedback");
    // The ring's parts are assigned before the feedback is activated, so it starts with all three
    // in place.
    feedbackObject.SetActive(false);
    auto& feedback = feedbackObject.AddComponent<MouseFeedback>();
    Engine::GameObject& container = feedbackObject.CreateChild("Ring");
    auto& containerGroup = container.AddComponent<Engine::CanvasGroup>();
    auto& disc = container.CreateChild("Disc").AddComponent<Engine::UIImage>();
    auto& outer = container.CreateChild("Outer").AddComponent<Engine::UIImage>();
    feedback.longPressIndicatorContainer = &containerGroup;
    feedback.longPressIndicator = &disc;
    feedback.longPressIndicatorOutterRing = &outer;
    feedbackObject.SetActive(true);
    Frame();

    Engine::PointerEventData pointer(Engine::EventSystem::Current());
    PointerLongPressProgressEventData half(Engine::EventSystem::Current(), pointer, 0.5f);
    feedback.ShowLongPressProgress(half);
    // At half the press the disc stands at scale 0.825 and the outer ring at alpha 0.75, so
    // neither value is simply the progress. The colour is still the neutral one.
    EXPECT_FLOAT_EQ(disc.transform().LocalScale().x, 0.825f);
    EXPECT_FLOAT_EQ(outer.color.a, 0.75f);
    EXPECT_FLOAT_EQ(disc.color.r, 0.8f);
    feedback.HideLongPressProgress(pointer, false);
    EXPECT_FALSE(container.ActiveSelf()) << "an abandoned press hides the ring at once";

    // The abandoned press switched the container off, so it is switched on again by hand for the
    // completed one.
    container.SetActive(true);
    feedback.ShowLongPressProgress(half);
    feedback.HideLongPressProgress(pointer, true);
    // Completion takes the disc from 0.825 to full size within the call, before any time has
    // passed.
    EXPECT_FLOAT_EQ(disc.transform().LocalScale().x, 1.0f);
    // Long enough for the flash and the fade to end: the disc has the positive colour, red 0 and
    // green 1, and the group's alpha is down to 0.
    Hold(0.5f);
    EXPECT_FLOAT_EQ(disc.color.g, 1.0f);
    EXPECT_FLOAT_EQ(disc.color.r, 0.0f);
    EXPECT_FLOAT_EQ(containerGroup.alpha, 0.0f);
    // The source is static, so it is emptied to keep this look out of later tests.
    MouseFeedback::SetLookSource({});
}

}  // namespace

}  // namespace Velmora::UI::Testing
