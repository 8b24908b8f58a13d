/*
 * Checks the on-screen answers to input: the text beside the cursor and the hint groups tied to
 * contexts. The cursor text is placed by anchor and pivot, either from a fixed corner or from
 * where the mouse is. Hint groups follow the listening context, which changes only at the refresh
 * inside Frame, so each change of contexts is followed by a frame before anything is checked. The
 * query about the first expedition is static and is emptied after each test.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/FirstExpeditionInputContextUI.h"
#include "1_foundation/ui/InputContextUI.h"
#include "1_foundation/ui/MouseFeedback.h"

#include <gtest/gtest.h>

namespace Velmora::UI::Testing {

namespace {

class InputFeedbackTest : public UIInputFixture {
protected:
    // An empty query counts as the expedition not done, which is the state the hint test starts
    // from. Without this, the query that returns true would carry over into later tests.
    void TearDown() override {
        FirstExpeditionInputContextUI::SetHasDoneFirstExpeditionQuery({});
        UIInputFixture::TearDown();
    }
};

TEST_F(InputFeedbackTest, OfTwoFeedbacksStartingTogetherTheFirstRegisteredStays) {
    auto& first = NewObject("First").AddComponent<MouseFeedback>();
    auto& second = NewObject("Second").AddComponent<MouseFeedback>();
    Frame();
    Frame();
    EXPECT_EQ(MouseFeedback::Instance(), &first);
    EXPECT_EQ(scene->RootCount(), 1u) << "the second removed itself";
    (void)second;
}

TEST_F(InputFeedbackTest, TheTextBesideTheCursorLiesTowardsTheScreensCentre) {
    Engine::GameObject& object = NewObject("Feedback");
    auto& feedback = object.AddComponent<MouseFeedback>();
    // The holder is the element that gets moved; the text is its child and goes along with it.
    Engine::GameObject& holder = object.CreateChild("TextHolder");
    auto& placement = holder.UseTransform<Engine::RectTransform>();
    feedback.additionalText =
        Engine::ObjectHandle<Engine::UIText>(&holder.CreateChild("Text").AddComponent<Engine::UIText>());
    struct Case {
        const char* name;
        Positionning positionning;
        Engine::Vector2 mouse;
        Engine::Vector2 anchor;
        Engine::Vector2 pivot;
    };
    // The anchor names a corner of the holder's parent and the pivot the point of the holder that
    // lies on it. Anchor {0, 0} with pivot {1, 1} puts the holder's top right corner on the
    // parent's bottom left, so the text lies left of and below the cursor.
    const Case cases[] = {
        {"default, top right quarter: left and below", Positionning::Default, {1800, 1000}, {0, 0}, {1, 1}},
        {"default, bottom left quarter: right and above", Positionning::Default, {100, 100}, {1, 1}, {0, 0}},
        {"middle centre", Positionning::MiddleCenter, {100, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"top left", Positionning::TopLeft, {100, 100}, {0, 1}, {1, 0}},
        {"bottom right", Positionning::BottomRight, {1800, 1000}, {1, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer moves first because Default chooses the side from the mouse position when
        // the text is set. The fixed choices ignore it, as top left at {100, 100} shows.
        Frame({PointerTo(c.mouse.x, c.mouse.y)});
        feedback.SetAdditionalText("Repair", c.positionning);
        EXPECT_EQ(placement.AnchorMin().x, c.anchor.x);
        EXPECT_EQ(placement.AnchorMin().y, c.anchor.y);
        EXPECT_EQ(placement.AnchorMax().x, c.anchor.x);
        EXPECT_EQ(placement.Pivot().x, c.pivot.x);
        EXPECT_EQ(placement.Pivot().y, c.pivot.y);
    }
}

TEST_F(InputFeedbackTest, HintGroupsFollowTheListeningContext) {
    auto& bar = NewObject("Bar").AddComponent<InputContext>();
    auto& hints = NewObject("Hints");
    auto& group = hints.AddComponent<InputContextUI>();
    // With no fade the group changes its active state within the frame, so one Frame is enough
    // before each check.
    group.apparitionDuration = 0.0f;
    group.AddLinkedInputContexts(&bar);
    auto& later = NewObject("Later");
    auto& firstExpedition = later.AddComponent<FirstExpeditionInputContextUI>();
    firstExpedition.apparitionDuration = 0.0f;
    firstExpedition.AddLinkedInputContexts(&bar);
    Frame();
    EXPECT_TRUE(bar.IsListening());
    EXPECT_TRUE(hints.ActiveSelf());
    EXPECT_FALSE(later.ActiveSelf()) << "hidden before the first expedition";

    // Both contexts keep the same default priority, so the popup, activated later, goes on top and
    // takes the listening state from the bar.
    auto& popup = NewObject("Popup").AddComponent<InputContext>();
    Frame();
    EXPECT_TRUE(popup.IsListening());
    EXPECT_FALSE(hints.ActiveSelf()) << "hidden at once with no fade";

    // Set before the popup closes, so the query already answers true when the bar listens again
    // and the second group is allowed to show.
    FirstExpeditionInputContextUI::SetHasDoneFirstExpeditionQuery([] { return true; });
    popup.SetEnabled(false);
    Frame();
    EXPECT_TRUE(hints.ActiveSelf()) << "a hidden group still follows the stack";
    EXPECT_TRUE(later.ActiveSelf());
}

}  // namespace

}  // namespace Velmora::UI::Testing
