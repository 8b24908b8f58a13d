#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/GaugeFiller.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"

#include <array>
#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

class GaugeFeedbackTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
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
        GaugeFeedback::Reset();
        WidgetFixture::TearDown();
    }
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

TEST_F(GaugeFeedbackTest, FeedbacksAtOneSpotAreStaggeredAndCapped) {
    auto& spot = NewObject("Hull");
    std::vector<float> delays;
    for (int i = 0; i < 4; ++i)
        delays.push_back(
            GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Auto, canvas)->Delay());
    EXPECT_FLOAT_EQ(delays[0], 0.0f);
    EXPECT_FLOAT_EQ(delays[1], 0.3f);
    EXPECT_FLOAT_EQ(delays[2], 0.6f);
    EXPECT_FLOAT_EQ(delays[3], 0.8f);
}

TEST_F(GaugeFeedbackTest, FeedbacksOfOneSourceInOneFrameSitSideBySide) {
    int source = 0;
    std::vector<GaugeFeedback*> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(GaugeFeedback::CreateFeedback("+1", {100, 50}, FeedbackColorType::Positive, *canvas,
                                                     nullptr, &source));
    EXPECT_FLOAT_EQ(made[1]->Delay(), 0.0f);
    // A short number's width apart, so that they are read one by one.
    const float x = made[0]->transform().Position().x;
    EXPECT_FLOAT_EQ(made[1]->transform().Position().x - x, GaugeFeedback::GROUP_SPACING);
    EXPECT_FLOAT_EQ(made[2]->transform().Position().x - x, 2.0f * GaugeFeedback::GROUP_SPACING);
    EXPECT_FLOAT_EQ(made[0]->transform().Position().x + made[2]->transform().Position().x, 200.0f)
        << "about the spot asked for";
    EXPECT_EQ(made[0]->GroupSize(), 3u);
}

// The fight's floaters that follow one another at one spot (hits of several shots on one part)
// start staggered and also step aside, right and left in turn, so none rises over another; a
// gauge's feedbacks keep to their spot. Once the spot has been quiet a while the next starts in
// its middle again.
TEST_F(GaugeFeedbackTest, FightFloatersFollowingOneAnotherAtOneSpotStepAside) {
    int first = 0;
    int second = 0;
    int third = 0;
    std::vector<GaugeFeedback*> made;
    for (const int* source : {&first, &second, &third})
        made.push_back(GaugeFeedback::CreateFeedback("-2", {100, 50}, FeedbackColorType::Auto, *canvas,
                                                     nullptr, source));
    const float x = made[0]->transform().Position().x;
    EXPECT_FLOAT_EQ(made[1]->transform().Position().x - x, GaugeFeedback::GROUP_SPACING);
    EXPECT_FLOAT_EQ(made[2]->transform().Position().x - x, -GaugeFeedback::GROUP_SPACING);
    EXPECT_FLOAT_EQ(made[1]->Delay(), 0.3f) << "still staggered";
    StepFrames(120);  // two quiet seconds
    GaugeFeedback* later =
        GaugeFeedback::CreateFeedback("-2", {100, 50}, FeedbackColorType::Auto, *canvas, nullptr, &first);
    EXPECT_FLOAT_EQ(later->transform().Position().x, x);

    auto& spot = NewObject("Hull");
    const float gaugeX = GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Auto, canvas)
                             ->transform()
                             .Position()
                             .x;
    EXPECT_FLOAT_EQ(GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Auto, canvas)
                        ->transform()
                        .Position()
                        .x,
                    gaugeX);
}

// Heat gains at one spot that come while one there still waits to show add themselves to its
// number, whatever struck: one "+6" instead of three "+2" on one another. Other kinds, and a gain
// once the waiting one shows, float on their own.
TEST_F(GaugeFeedbackTest, HeatGainsMergeIntoTheOneStillWaitingAtTheirSpot) {
    int a = 0;
    int b = 0;
    int c = 0;
    GaugeFeedback* shown =
        GaugeFeedback::CreateFeedback("+2", {0, 0}, FeedbackColorType::Heat, *canvas, nullptr, &a);
    StepFrames(2);
    GaugeFeedback* waiting =
        GaugeFeedback::CreateFeedback("+2", {0, 0}, FeedbackColorType::Heat, *canvas, nullptr, &b);
    ASSERT_GT(waiting->Delay(), 0.0f);
    GaugeFeedback::CreateFeedback("+2", {0, 0}, FeedbackColorType::Heat, *canvas, nullptr, &c);
    GaugeFeedback::CreateFeedback("+1.5", {0, 0}, FeedbackColorType::Heat, *canvas, nullptr, &a);
    GaugeFeedback* damage =
        GaugeFeedback::CreateFeedback("-2", {0, 0}, FeedbackColorType::Auto, *canvas, nullptr, &c);
    EXPECT_NE(damage, waiting);
    EXPECT_TRUE(damage->gameObject().ActiveSelf()) << "a loss is not a heat gain";
    StepFrames(60);
    EXPECT_EQ(shown->ShownText(), "+2");
    EXPECT_EQ(waiting->ShownText(), "+5.5");
    EXPECT_EQ(damage->ShownText(), "-2");
}

// A floating text asked for at the screen's edge (a hull bar against it, a unit at a corner) rises
// wholly inside the screen; one asked for inside it is left where it was asked.
TEST_F(GaugeFeedbackTest, AFeedbackAskedForAtTheScreensEdgeRisesInsideIt) {
    const auto rectOf = [](Engine::GameObject& _object) -> Engine::RectTransform& {
        return *dynamic_cast<Engine::RectTransform*>(&_object.transform());
    };
    rectOf(*canvas).SetSizeDelta({1280, 720});
    auto& sized = NewObject("SizedFeedback");
    sized.UseTransform<Engine::RectTransform>().SetSizeDelta({40, 20});
    auto& text = sized.CreateChild("Text");
    text.UseTransform<Engine::RectTransform>().SetSizeDelta({40, 20});
    sized.AddComponent<GaugeFeedback>().feedbackText = &text.AddComponent<Engine::UIText>();
    sized.SetActive(false);
    GaugeFeedback::SetTemplates(&sized, notificationTemplate);
    for (const Engine::Vector2 asked : {Engine::Vector2{-640, 0}, Engine::Vector2{0, 360},
                                        Engine::Vector2{630, -355}, Engine::Vector2{0, 0}}) {
        SCOPED_TRACE(std::to_string(asked.x) + ", " + std::to_string(asked.y));
        GaugeFeedback* feedback = GaugeFeedback::CreateFeedback("-12", asked, FeedbackColorType::Negative,
                                                                *canvas, nullptr, nullptr);
        ASSERT_NE(feedback, nullptr);
        Engine::RectTransform& label = rectOf(feedback->feedbackText.Get()->gameObject());
        StepFrames(70);  // the whole rise: the copy goes back to its pool where it ended
        std::array<Engine::Vector3, 4> corners;
        label.GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, -640.0f);
        EXPECT_LE(corners[2].x, 640.0f);
        EXPECT_GE(corners[0].y, -360.0f);
        EXPECT_LE(corners[2].y, 360.0f) << "at the top of its rise";
        if (asked.x == 0.0f && asked.y == 0.0f) {
            EXPECT_FLOAT_EQ(corners[0].x, -20.0f) << "left where it was asked";
            EXPECT_FLOAT_EQ(corners[0].y, -10.0f + feedback->movingDistance);
        }
    }
}

// The floating gains and the notifications are asked at 12 and drawn at the small text size; a
// gauge's feedback keeps its 18.
TEST_F(GaugeFeedbackTest, NoFeedbackIsDrawnBelowTheSmallTextSize) {
    // The ui library has no language pack: the notification's text is its key.
    logCapture.Allow("velx.fight.warning");
    auto& spot = NewObject("Hull");
    const auto sizeOf = [](GaugeFeedback* _feedback) {
        return _feedback->feedbackText.Get()->Settings().size;
    };
    EXPECT_FLOAT_EQ(sizeOf(GaugeFeedback::CreateFeedback("+1", {0, 0}, FeedbackColorType::Positive, *canvas,
                                                         nullptr, nullptr)),
                    14.0f);
    EXPECT_FLOAT_EQ(sizeOf(GaugeFeedback::CreateFeedbackNotification(NotificationType::IncomingDanger,
                                                                     {0, -100}, *canvas)),
                    14.0f);
    EXPECT_FLOAT_EQ(sizeOf(GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Auto, canvas)),
                    18.0f);
}

TEST_F(GaugeFeedbackTest, AFeedbackRisesFadesAndReturnsToItsPoolWithoutItsGroup) {
    int source = 0;
    GaugeFeedback* first =
        GaugeFeedback::CreateFeedback("+1", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr, &source);
    GaugeFeedback::CreateFeedback("+2", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr, &source);
    StepFrames(80);  // the 1 s travel and fade
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    GaugeFeedback* again =
        GaugeFeedback::CreateFeedback("+3", {0, 0}, FeedbackColorType::Positive, *canvas, nullptr, nullptr);
    EXPECT_TRUE(again == first || again->GroupSize() == 0u);
    EXPECT_EQ(again->GroupSize(), 0u);
}

// The palette's feedback colours on the panels' dark plate: each reads at 4.5 : 1 from full opacity
// down to the fade's last legible step, and keeps its hue; a colour that reads already is kept.
TEST_F(GaugeFeedbackTest, FeedbackColoursAreLightenedJustEnoughToReadOnTheirBacking) {
    const Engine::Color plate{0.078f, 0.106f, 0.176f, 1.0f};
    struct Row {
        const char* what;
        Engine::Color color;
        bool kept;
    };
    for (const Row& row : std::vector<Row>{{"danger red", {0.890f, 0.282f, 0.302f, 1.0f}, false},
                                           {"enemy red", {1.0f, 0.353f, 0.306f, 1.0f}, false},
                                           {"player blue", {0.239f, 0.647f, 1.0f, 1.0f}, false},
                                           {"text white", {0.910f, 0.925f, 0.957f, 1.0f}, true}}) {
        const Engine::Color legible = FeedbackColorTypeExtensions::LegibleOn(row.color, plate);
        for (const float opacity : {1.0f, FeedbackColorTypeExtensions::LEGIBLE_DOWN_TO_OPACITY}) {
            const Engine::Color seen = Engine::Color::Lerp(plate, legible, opacity);
            EXPECT_GE(Engine::Color::ContrastRatio(seen, plate), 4.5) << row.what << " at " << opacity;
        }
        EXPECT_EQ(Engine::Color::ContrastRatio(legible, row.color) == 1.0, row.kept) << row.what;
        // Mixed toward white: the strongest channel stays the strongest.
        EXPECT_EQ(legible.r >= legible.b, row.color.r >= row.color.b) << row.what;
        EXPECT_FLOAT_EQ(legible.a, row.color.a);
    }
}

// A template with a "Backing" child draws its text on that plate: the plate hugs the text, the
// text is tinted to read on it, and the plate stays solid while the text fades to half.
TEST_F(GaugeFeedbackTest, APlatedFeedbackReadsOnItsPlateUntilItsTextFades) {
    const Engine::Color plate{0.078f, 0.106f, 0.176f, 1.0f};
    auto& plated = NewObject("PlatedFeedback");
    plated.UseTransform<Engine::RectTransform>().SetSizeDelta({160, 28});
    auto& backing = plated.CreateChild(std::string(GaugeFeedback::BACKING_CHILD));
    backing.UseTransform<Engine::RectTransform>();
    backing.AddComponent<Engine::UIImage>().color = plate;
    plated.CreateChild("Text").AddComponent<Engine::UIText>();
    plated.AddComponent<GaugeFeedback>();
    plated.SetActive(false);
    GaugeFeedback::SetTemplates(&plated, notificationTemplate);

    auto& spot = NewObject("Hull");
    GaugeFeedback* feedback =
        GaugeFeedback::CreateGaugeFeedback("-5", spot, FeedbackColorType::Negative, canvas);
    ASSERT_NE(feedback, nullptr);
    StepFrames(2);
    ASSERT_NE(feedback->feedbackBacking.Get(), nullptr);
    Engine::UIImage& shownPlate = *feedback->feedbackBacking.Get();
    const Engine::UIText& label = *feedback->feedbackText.Get();
    EXPECT_EQ(feedback->feedbackImage.Get(), nullptr) << "the plate is not taken for the icon";
    EXPECT_TRUE(shownPlate.gameObject().ActiveSelf());
    EXPECT_GE(Engine::Color::ContrastRatio(label.color, plate), 4.5);
    const auto* plateRect = dynamic_cast<const Engine::RectTransform*>(&shownPlate.transform());
    ASSERT_NE(plateRect, nullptr);
    EXPECT_GT(plateRect->SizeDelta().x, 2.0f * GaugeFeedback::BACKING_PADDING);
    EXPECT_LT(plateRect->SizeDelta().x, 160.0f) << "hugs the text, not the whole feedback";
    EXPECT_GE(plateRect->SizeDelta().y, 18.0f);

    // Through the fade (the last half second of the travel), the text is never more opaque than
    // its plate, and the plate is solid while the text is at half opacity or more.
    const auto* group = feedback->gameObject().GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    bool sawHalfFaded = false;
    for (int frame = 0; frame < 58 && feedback->gameObject().ActiveSelf(); ++frame) {
        StepFrames(1);
        const float text = group->alpha * label.color.a;
        EXPECT_LE(text, group->alpha + 1e-5f);
        if (text >= 0.5f) {
            EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "frame " << frame;
        }
        sawHalfFaded = sawHalfFaded || (text > 0.5f && text < 0.9f);
    }
    EXPECT_TRUE(sawHalfFaded) << "the fade was seen";

    // A feedback with nothing to say shows no plate.
    GaugeFeedback* empty =
        GaugeFeedback::CreateGaugeFeedback("", NewObject("Other"), FeedbackColorType::Neutral, canvas);
    ASSERT_NE(empty, nullptr);
    StepFrames(2);
    EXPECT_FALSE(empty->feedbackBacking.Get()->gameObject().ActiveSelf());
}

TEST_F(GaugeFeedbackTest, AutoFeedbacksShowNumbersBySign) {
    struct Row {
        const char* text;
        std::string shown;
    };
    float x = 0.0f;
    for (const Row& row :
         std::vector<Row>{{"12.7", "+12"}, {"-3", "-3"}, {"0", "0"}, {"Repaired", "Repaired"}}) {
        auto& spot = NewObject(row.text);  // each at its own spot, so none waits
        spot.transform().SetPosition({x += 50.0f, 0.0f, 0.0f});
        GaugeFeedback* feedback =
            GaugeFeedback::CreateGaugeFeedback(row.text, spot, FeedbackColorType::Auto, canvas);
        StepFrames(2);
        EXPECT_EQ(feedback->ShownText(), row.shown);
    }
    EXPECT_EQ(GaugeFeedback::ValueColorType(12, FeedbackColorType::Auto), FeedbackColorType::Positive);
    EXPECT_EQ(GaugeFeedback::ValueColorType(-3, FeedbackColorType::Auto), FeedbackColorType::Negative);
    EXPECT_EQ(GaugeFeedback::ValueColorType(0, FeedbackColorType::Auto), FeedbackColorType::Neutral);
}

TEST_F(GaugeFeedbackTest, NotificationsOfAKindWaitForFourQuietSecondsAndStack) {
    logCapture.Allow("velx.fight.warning");
    auto attempt = [&] {
        return GaugeFeedback::CreateFeedbackNotification(NotificationType::IncomingDanger, {0, -100},
                                                         *canvas);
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
    GaugeFeedback* second =
        GaugeFeedback::CreateFeedbackNotification(NotificationType::HullbarLost, {0, -100}, *canvas);
    auto* a = dynamic_cast<Engine::RectTransform*>(&second->transform());
    EXPECT_FLOAT_EQ(a->AnchoredPosition().y, -124.0f);
    EXPECT_FALSE(NotificaitonTypeExtensions::ToSound(NotificationType::WeaponLoaded).has_value());
    EXPECT_TRUE(NotificaitonTypeExtensions::ToSound(NotificationType::UnitDestroyed).has_value());
}

// A box two notifications high (they are 20 high, 4 apart) holds two: a third leaves none below
// the box but sends the oldest away at once and takes its place, and a place freed by a
// notification that has faded out is taken again before the one under it.
TEST_F(GaugeFeedbackTest, NotificationsKeepInsideTheirBoxTheOldestLeavingForANewOne) {
    logCapture.Allow("velx.fight.warning");
    auto& box = canvas->CreateChild("Notifications");
    box.UseTransform<Engine::RectTransform>().SetSizeDelta({400, 44});
    const auto notify = [&box](NotificationType _type) {
        return GaugeFeedback::CreateFeedbackNotification(_type, {0, 12}, box);
    };
    const auto y = [](GaugeFeedback* _feedback) {
        return dynamic_cast<Engine::RectTransform&>(_feedback->transform()).AnchoredPosition().y;
    };
    GaugeFeedback* first = notify(NotificationType::IncomingDanger);
    GaugeFeedback* second = notify(NotificationType::HullbarLost);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(y(first), 12.0f);
    EXPECT_FLOAT_EQ(y(second), -12.0f);
    StepFrames(6);
    GaugeFeedback* third = notify(NotificationType::UnitDestroyed);
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(y(third), 12.0f) << "in the oldest's place";
    EXPECT_TRUE(first == third || !first->gameObject().ActiveInHierarchy()) << "the oldest has left";
    EXPECT_TRUE(second->gameObject().ActiveInHierarchy());
    // Once both have faded out (3 s shown, a quarter second fading) the top place is free again.
    StepFrames(5 * 60);
    GaugeFeedback* fourth = notify(NotificationType::StealthDetected);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FLOAT_EQ(y(fourth), 12.0f);
}

TEST_F(GaugeFeedbackTest, PercentTextIsRoundedUpAndNotRewrittenForTheSameNumber) {
    auto& object = NewObject("Gauge");
    auto& filler = object.AddComponent<GaugeFiller>();
    auto& text = object.CreateChild("Percent").AddComponent<Engine::UIText>();
    filler.percentText = &text;
    filler.withPercentCharacter = true;
    filler.SetPercent(0.456f);
    EXPECT_EQ(text.Text(), "46%");
    text.SetText("kept");
    filler.SetPercent(0.451f);
    EXPECT_EQ(text.Text(), "kept");
    logCapture.Expect("must be inferior to max(");
    filler.RefreshPercent(0.5f, 0.2f);
}

}  // namespace
}  // namespace Velmora::UI
