/*
 * Exercises the floating texts made through GaugeFeedback's static functions, and the percent
 * label GaugeFiller writes. The fixture registers two inactive template objects and a canvas, then
 * each feedback test creates feedbacks, steps the manual clock where time matters, and reads back
 * delay, position, size or text. Because the feedback state is static and outlives a test, it is
 * reset both before the templates are registered and before the scene goes away.
 */
#include "ui/GaugeFeedback.h"
#include "ui/GaugeFiller.h"

#include "WidgetFixture.h"

#include "engine/RectTransform.h"

#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

class GaugeFeedbackTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Must precede SetTemplates and SetPooled, so that nothing configured for this test is
        // cleared again.
        GaugeFeedback::Reset();
        gaugeTemplate = &MakeTemplate("GaugeFeedback");
        notificationTemplate = &MakeTemplate("NotificationFeedback");
        GaugeFeedback::SetTemplates(gaugeTemplate, notificationTemplate);
        GaugeFeedback::SetPooled(true);
        canvas = &NewObject("Canvas");
        canvas->UseTransform<Engine::RectTransform>();
        StepFrames(60);  // a second into the game
    }
    void TearDown() override {
        // Runs before the base TearDown resets the scene manager, since the templates registered
        // in the static state are objects of that scene.
        GaugeFeedback::Reset();
        WidgetFixture::TearDown();
    }
    // Builds the least a template needs: a rect of 200 by 20 and a text child wired to
    // feedbackText. It is deactivated last, so the template itself stays off screen and only the
    // feedbacks made from it show.
    Engine::GameObject& MakeTemplate(const char* name) {
        auto& object = NewObject(name);
        object.UseTransform<Engine::RectTransform>().SetSizeDelta({200, 20});
        auto& feedback = object.AddComponent<GaugeFeedback>();
        feedback.feedbackText = &object.CreateChild("Text").AddComponent<Engine::UIText>();
        object.SetActive(false);
        return object;
    }

    Engine::GameObject* gaugeTemplate = nullptr;
    Engine::GameObject* notificationTemplate = nullptr;
    Engine::GameObject* canvas = nullptr;
};

// No frame passes between the four calls, so they all compete for the same spot. Each waits 0.3 s
// longer than the one before, but the fourth gets the 0.8 cap instead of 0.9.
TEST_F(GaugeFeedbackTest, FeedbacksAtOneSpotAreStaggeredAndCapped) {
    auto& spot = NewObject("Hull");
    std::vector<float> delays;
    for (int i = 0; i < 4; ++i)
        delays.push_back(GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Auto, canvas)->Delay());
    EXPECT_FLOAT_EQ(delays[0], 0.0f);
    EXPECT_FLOAT_EQ(delays[1], 0.3f);
    EXPECT_FLOAT_EQ(delays[2], 0.6f);
    EXPECT_FLOAT_EQ(delays[3], 0.8f);
}

// The address of source is what ties the feedbacks together; its value is irrelevant. Grouped
// feedbacks share the start time and are shifted by 3 units each (0, 3, 6) instead of being
// delayed. The first one's group size also counts those added after it.
TEST_F(GaugeFeedbackTest, FeedbacksOfOneSourceInOneFrameSitSideBySide) {
    int source = 0;
    std::vector<GaugeFeedback*> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(GaugeFeedback::CreateFeedback("+1", {100, 50}, FeedbackColorType::Positive, *canvas, nullptr,
                                                     &source));
    EXPECT_FLOAT_EQ(made[1]->Delay(), 0.0f);
    const float x = made[0]->transform().Position().x;
    EXPECT_FLOAT_EQ(made[1]->transform().Position().x - x, 3.0f);
    EXPECT_FLOAT_EQ(made[2]->transform().Position().x - x, 6.0f);
    EXPECT_EQ(made[0]->GroupSize(), 3u);
}

// The floating gains and the notifications are asked at 12 and drawn at the small text size; a
// gauge's feedback keeps its 18.
TEST_F(GaugeFeedbackTest, NoFeedbackIsDrawnBelowTheSmallTextSize) {
    // The ui library has no language pack: the notification's text is its key.
    logCapture.Allow("velx.fight.warning");
    auto& spot = NewObject("Hull");
    const auto sizeOf = [](GaugeFeedback* _feedback) { return _feedback->feedbackText.Get()->Settings().size; };
    // 14 is a floor, not a fixed size: a request for 12 is raised to it, while 18 passes
    // unchanged.
    EXPECT_FLOAT_EQ(sizeOf(GaugeFeedback::CreateFeedback("+1", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr,
                                                         nullptr)),
                    14.0f);
    EXPECT_FLOAT_EQ(sizeOf(GaugeFeedback::CreateFeedbackNotification(NotificationType::IncomingDanger, {0, -100},
                                                                     *canvas)),
                    14.0f);
    EXPECT_FLOAT_EQ(sizeOf(GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Auto, canvas)), 18.0f);
}

TEST_F(GaugeFeedbackTest, AFeedbackRisesFadesAndReturnsToItsPoolWithoutItsGroup) {
    int source = 0;
    GaugeFeedback* first = GaugeFeedback::CreateFeedback("+1", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr,
                                                         &source);
    GaugeFeedback::CreateFeedback("+2", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr, &source);
    // At 60 frames a second this is about 1.33 s, which leaves a margin past the end of the fade.
    StepFrames(80);  // the 1 s travel and fade
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    GaugeFeedback* again = GaugeFeedback::CreateFeedback("+3", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr,
                                                         nullptr);
    EXPECT_TRUE(again == first || again->GroupSize() == 0u);
    // Either finished object may be reused, so identity does not matter. A null source must give a
    // group size of 0, even on an object that belonged to a group before.
    EXPECT_EQ(again->GroupSize(), 0u);
}

TEST_F(GaugeFeedbackTest, AutoFeedbacksShowNumbersBySign) {
    struct Row {
        const char* text;
        std::string shown;
    };
    float x = 0.0f;
    // Numeric text loses its fraction and gains a plus sign when positive, so 12.7 shows as +12.
    // Zero stays unsigned, and text that is not a number is shown as it is.
    for (const Row& row : std::vector<Row>{{"12.7", "+12"}, {"-3", "-3"}, {"0", "0"}, {"Repaired", "Repaired"}}) {
        auto& spot = NewObject(row.text);  // each at its own spot, so none waits
        spot.transform().SetPosition({x += 50.0f, 0.0f, 0.0f});
        GaugeFeedback* feedback = GaugeFeedback::CreateGaugeFeedback(row.text, spot, FeedbackColorType::Auto, canvas);
        StepFrames(2);
        EXPECT_EQ(feedback->ShownText(), row.shown);
    }
    EXPECT_EQ(GaugeFeedback::ValueColorType(12, FeedbackColorType::Auto), FeedbackColorType::Positive);
    EXPECT_EQ(GaugeFeedback::ValueColorType(-3, FeedbackColorType::Auto), FeedbackColorType::Negative);
    EXPECT_EQ(GaugeFeedback::ValueColorType(0, FeedbackColorType::Auto), FeedbackColorType::Neutral);
}

// A refused attempt returns null yet still counts as activity. The second retry comes 6 s after
// the first notification but only 3 s after the last attempt, so it is refused too; 250 frames,
// about 4.2 s, finally suffice.
TEST_F(GaugeFeedbackTest, NotificationsOfAKindWaitForFourQuietSecondsAndStack) {
    logCapture.Allow("velx.fight.warning");
    auto attempt = [&] {
        return GaugeFeedback::CreateFeedbackNotification(NotificationType::IncomingDanger, {0, -100}, *canvas);
    };
    GaugeFeedback* first = attempt();
    ASSERT_NE(first, nullptr);
    StepFrames(180);  // 3 s
    EXPECT_EQ(attempt(), nullptr);
    StepFrames(180);
    EXPECT_EQ(attempt(), nullptr);  // each attempt restarts the quiet time
    StepFrames(250);
    EXPECT_NE(attempt(), nullptr);

    // Another kind stacks below the first notification still on screen.
    GaugeFeedback* second = GaugeFeedback::CreateFeedbackNotification(NotificationType::HullbarLost, {0, -100}, *canvas);
    auto* a = dynamic_cast<Engine::RectTransform*>(&second->transform());
    EXPECT_FLOAT_EQ(a->AnchoredPosition().y, -124.0f);
    // A kind without a sound yields an empty optional, so callers must check before playing.
    EXPECT_FALSE(NotificaitonTypeExtensions::ToSound(NotificationType::WeaponLoaded).has_value());
    EXPECT_TRUE(NotificaitonTypeExtensions::ToSound(NotificationType::UnitDestroyed).has_value());
}

TEST_F(GaugeFeedbackTest, PercentTextIsRoundedUpAndNotRewrittenForTheSameNumber) {
    auto& object = NewObject("Gauge");
    auto& filler = object.AddComponent<GaugeFiller>();
    auto& text = object.CreateChild("Percent").AddComponent<Engine::UIText>();
    filler.percentText = &text;
    filler.withPercentCharacter = true;
    filler.SetPercent(0.456f);
    EXPECT_EQ(text.Text(), "46%");
    // A marker that any rewrite would destroy. 45.1 also rounds up to 46, so the label must be
    // left alone; rounding to nearest would give 45 and overwrite it.
    text.SetText("kept");
    filler.SetPercent(0.451f);
    EXPECT_EQ(text.Text(), "kept");
    // Registered before the call that logs it: 0.5 exceeds the maximum of 0.2.
    logCapture.Expect("must be inferior to max(");
    filler.RefreshPercent(0.5f, 0.2f);
}

}  // namespace
}  // namespace Velmora::UI
