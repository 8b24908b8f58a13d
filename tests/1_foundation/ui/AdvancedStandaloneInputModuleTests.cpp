/*
 * Drives the input module through simulated frames and checks which pointer, long-press, swipe,
 * drag and move events come out, in what order and when. The fixture builds an event system and a
 * canvas with one box, whose recorder logs what it receives, while a separate indicator logs the
 * long-press display. Tests feed events with a chosen frame length, so the expected times follow
 * from adding up those lengths. State shared by the module class is reset around each test.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/ui/AbstractLongPressProgressIndicator.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/SwipeListener.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::UI::Testing {

namespace {

using Engine::KeyCode;
using Engine::PointerEventData;

// Notes every pointer and long-press event it gets, with the unscaled time.
class Recorder : public Engine::ComponentOf<Recorder>,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IMoveHandler,
                 public IPointerLongPressStartHandler,
                 public IPointerLongPressProgressHandler,
                 public IPointerLongPressEndHandler,
                 public IPointerLongPressCancelHandler {
public:
    std::vector<std::string> events;
    std::vector<float> progress;
    std::vector<float> moveTimes;
    // The count carried by the latest click, which is its place in a series of quick clicks and
    // not the number of clicks received; that number comes from events.
    int clickCount = 0;

    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& d) override {
        events.push_back("click");
        clickCount = d.clickCount;
    }
    void OnMove(Engine::AxisEventData&) override {
        moveTimes.push_back(static_cast<float>(Engine::Time::UnscaledTime()));
    }
    // Accepting the press here lets the long press go ahead, so the tests see the timing alone
    // decide.
    bool ValidateLongPressStart(PointerEventData&) override { return true; }
    void OnPointerLongPressStart(PointerEventData&) override {
        // Rounds to whole milliseconds by adding a half before the cast cuts off the fraction:
        // 0.3167 s gives 317 and not 316.
        events.push_back("start@" +
                         std::to_string(static_cast<int>(Engine::Time::UnscaledTime() * 1000 + 0.5)));
    }
    void OnPointerLongPressProgress(PointerLongPressProgressEventData& d) override {
        progress.push_back(d.progress);
    }
    void OnPointerLongPressEnd(PointerEventData&) override {
        events.push_back("end@" +
                         std::to_string(static_cast<int>(Engine::Time::UnscaledTime() * 1000 + 0.5)));
    }
    void OnPointerLongPressCancel(PointerEventData&) override { events.push_back("cancel"); }
};

// Counts the progress displays and keeps the completed flag of each hide, so a test can tell a
// finished long press (true) from a release or cancel (false).
class Indicator : public AbstractLongPressProgressIndicator {
public:
    int shown = 0;
    std::vector<bool> hidden;
    void ShowLongPressProgress(PointerLongPressProgressEventData&) override { ++shown; }
    void HideLongPressProgress(PointerEventData&, bool completed) override { hidden.push_back(completed); }
};

class ModuleTest : public UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        // Shared state belongs to the class and outlives a module, so it is reset here as well as
        // in TearDown, before the new module exists.
        AdvancedStandaloneInputModule::ResetShared();
        Engine::GameObject& systemObject = NewObject("EventSystem");
        system = &systemObject.AddComponent<Engine::EventSystem>();
        module = &systemObject.AddComponent<AdvancedStandaloneInputModule>();
        module->handleLongPress.SetValue(true);
        module->handleSwipe.SetValue(true);
        Engine::GameObject& canvas = NewObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject& box = canvas.CreateChild("Box");
        auto& rect = box.UseTransform<Engine::RectTransform>();
        // Both anchors sit in the canvas corner, so the position is measured from there. With the
        // pivot in the middle, the box covers x 560 to 1360 and y 240 to 840: (960, 540) hits it
        // and (100, 100) misses.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta({800, 600});
        rect.SetAnchoredPosition({960, 540});
        box.AddComponent<Engine::UIImage>();
        recorder = &box.AddComponent<Recorder>();
        // The indicator sits on an object of its own, outside the canvas, yet the tests expect it
        // to be told of presses on the box.
        indicator = &NewObject("Indicator").AddComponent<Indicator>();
    }
    void TearDown() override {
        AdvancedStandaloneInputModule::ResetShared();
        UIInputFixture::TearDown();
    }
    // The move precedes the button within the frame, so the press lands at the new position. The
    // button stays down until a test sends its release.
    void Press(float x, float y) { Frame({PointerTo(x, y), LeftButton(true)}); }

    Engine::EventSystem* system = nullptr;
    AdvancedStandaloneInputModule* module = nullptr;
    Recorder* recorder = nullptr;
    Indicator* indicator = nullptr;
};

TEST_F(ModuleTest, HoldingStillCompletesALongPressAndSuppressesTheClick) {
    Frame({PointerTo(960, 540)}, 0.1f);
    Press(960, 540);
    // The held frames fall at 0.167, 0.217, 0.267 and 0.317 s and so on. The one at 0.267 is 0.15
    // s after the press but not past it, so the start comes at 0.317; 0.617 is 0.5 s after the
    // press and ends it.
    Hold(0.6f, 0.05f);
    Frame({LeftButton(false)});
    // Pressed at 0.117 s: starts on the first held frame past 0.15 s later, ends at the first at
    // or past 0.5 s.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "start@317", "end@617", "up"}));
    ASSERT_FALSE(recorder->progress.empty());
    // At the start 0.2 s of the 0.5 s have passed, which would be 0.4 if progress counted from the
    // press. The bound therefore demands that it begins near zero once the long press starts.
    EXPECT_LT(recorder->progress.front(), 0.2f);
    EXPECT_TRUE(std::is_sorted(recorder->progress.begin(), recorder->progress.end()));
    EXPECT_GT(indicator->shown, 0);
    // Completed, then the release hides the indicators once more, as it does after any press.
    EXPECT_EQ(indicator->hidden, (std::vector<bool>{true, false}));
}

TEST_F(ModuleTest, ReleasingEarlyCancelsOrForgetsTheLongPressAndStillClicks) {
    Frame({PointerTo(960, 540)}, 0.1f);
    Press(960, 540);
    // Long enough to pass the 0.15 s start but not the 0.5 s end, so the release finds a long
    // press under way and must cancel it, after the click.
    Hold(0.3f, 0.05f);
    Frame({LeftButton(false)});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "start@317", "up", "click", "cancel"}));
    EXPECT_EQ(indicator->hidden, std::vector<bool>{false});

    recorder->events.clear();
    indicator->hidden.clear();
    Frame({}, 1.0f);
    Press(960, 540);
    Frame({LeftButton(false)});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}))
        << "no long-press event before 0.15 s";
    EXPECT_EQ(indicator->hidden, std::vector<bool>{false});
}

TEST_F(ModuleTest, AFastFlickSwipesAndSuppressesTheClickButASlowDragOrShortFlickDoesNot) {
    auto& listener = NewObject("Swipes").AddComponent<SwipeListener>();
    std::vector<SwipeDirection> swipes;
    Engine::Subscription sub = listener.onSwipe.Subscribe([&](SwipeDirection d) { swipes.push_back(d); });
    // The slow drag holds the button for 2 s, long past the long-press time, and a completed long
    // press would suppress the click that this test expects.
    module->handleLongPress.SetValue(false);
    // 5% of the 1920 × 1080 diagonal is about 110 px.
    struct Case {
        const char* name;
        float distance;
        float dt;
        bool swipes;
        bool handleSwipe = true;
    };
    // The first case covers 200 px in four 0.02 s frames, about 2500 px/s, and passes on both
    // distance and speed. The slow drag has the distance but makes only 100 px/s; the short flick
    // is fast at 1500 px/s, but its 60 px fall short of 110.
    const Case cases[] = {{"fast flick", 200, 0.02f, true},
                          {"slow drag", 200, 0.5f, false},
                          {"short flick", 60, 0.01f, false},
                          {"fast flick with swipes off", 200, 0.02f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module->handleSwipe.SetValue(c.handleSwipe);
        swipes.clear();
        recorder->events.clear();
        Frame({PointerTo(900, 540)}, 1.0f);
        Press(900, 540);
        for (int i = 1; i <= 4; ++i)
            Frame({PointerTo(900 + c.distance * static_cast<float>(i) / 4.0f, 540)}, c.dt);
        Frame({LeftButton(false)}, c.dt);
        EXPECT_EQ(swipes, c.swipes ? std::vector<SwipeDirection>{SwipeDirection::Right}
                                   : std::vector<SwipeDirection>{});
        const bool clicked =
            std::find(recorder->events.begin(), recorder->events.end(), "click") != recorder->events.end();
        EXPECT_EQ(clicked, !c.swipes);
    }
    // Pressed and released in one frame: no time passed, no speed, no swipe (and no fault).
    module->handleSwipe.SetValue(true);
    swipes.clear();
    // The 400 px between press and release are far over the needed distance, so it is the missing
    // time that must hold the swipe back.
    Frame({PointerTo(900, 540), LeftButton(true), PointerTo(1300, 540), LeftButton(false)});
    EXPECT_TRUE(swipes.empty());
}

TEST_F(ModuleTest, DiagonalSwipesGoVerticalForAllAndNowhereForAxisHandlers) {
    module->handleLongPress.SetValue(false);
    auto& all = NewObject("All").AddComponent<SwipeListener>();
    auto& horizontal = NewObject("H").AddComponent<SwipeListener>();
    horizontal.detectionStrategy = SwipeDetection::Horizontal;
    std::vector<std::string> got;
    Engine::Subscription a =
        all.onSwipe.Subscribe([&](SwipeDirection d) { got.push_back("all" + std::to_string(int(d))); });
    Engine::Subscription h =
        horizontal.onSwipe.Subscribe([&](SwipeDirection d) { got.push_back("h" + std::to_string(int(d))); });
    Frame({PointerTo(900, 500)}, 1.0f);
    Press(900, 500);
    // Ends 200 px away on both axes, about 283 px in all: long and fast enough to swipe, with
    // neither axis ahead of the other.
    for (int i = 1; i <= 4; ++i) Frame({PointerTo(900 + 50.0f * i, 500 + 50.0f * i)}, 0.02f);
    Frame({LeftButton(false)}, 0.02f);
    // The 0 is the numeric value of the direction, so renumbering SwipeDirection changes this
    // text. The missing "h" entry shows that the horizontal listener got nothing.
    EXPECT_EQ(got, std::vector<std::string>{"all0"});
}

// Quick clicks each count, and run on as one series: a press let go at the next frame as one pressed
// and let go within a single frame, also when the pointer came onto the control in that frame.
TEST_F(ModuleTest, QuickTapsCountClicks) {
    module->handleLongPress.SetValue(false);
    const auto clicks = [this] {
        return std::count(recorder->events.begin(), recorder->events.end(), "click");
    };
    Frame({PointerTo(960, 540)}, 1.0f);
    Frame({LeftButton(true)});
    Frame({LeftButton(false)});
    Frame({LeftButton(true)});
    Frame({LeftButton(false)});
    EXPECT_EQ(recorder->clickCount, 2);
    Frame({LeftButton(true), LeftButton(false)});
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(recorder->clickCount, 3);
    // A second spent off the box ends the series, so the next click, the fourth overall, reports a
    // count of 1.
    Frame({PointerTo(100, 100)}, 1.0f);
    Frame({PointerTo(960, 540), LeftButton(true), LeftButton(false)});
    EXPECT_EQ(clicks(), 4);
    EXPECT_EQ(recorder->clickCount, 1);
}

TEST_F(ModuleTest, HeldNavigationMovesAtOnceThenAfterTheDelayThenAtTheRate) {
    system->SetSelectedGameObject(&recorder->gameObject());
    Frame({}, 1.0f);
    // Time advances by the 0.01 s of the coming frame before the key is handled, so the press is
    // dated one frame ahead of now.
    const double pressedAt = Engine::Time::UnscaledTime() + 0.01;
    Frame({Key(KeyCode::RightArrow, true)}, 0.01f);
    // Moves are due at about 0, 0.51, 0.61 and 0.71 s, so 0.75 s is enough for the four checked
    // below. The tolerance of 0.011 s is just over one frame.
    Hold(0.75f, 0.01f);
    ASSERT_GE(recorder->moveTimes.size(), 4u);
    std::vector<float> since;
    for (float t : recorder->moveTimes) since.push_back(static_cast<float>(t - pressedAt));
    EXPECT_NEAR(since[0], 0.0f, 1e-3f);
    EXPECT_NEAR(since[1], 0.51f, 0.011f);
    EXPECT_NEAR(since[2] - since[1], 0.1f, 0.011f);
    EXPECT_NEAR(since[3] - since[2], 0.1f, 0.011f);
}

TEST_F(ModuleTest, TurningTheStickNinetyDegreesMovesAtOnceAndRestartsTheRepeatDelay) {
    system->SetSelectedGameObject(&recorder->gameObject());
    Frame({PadAdded()}, 1.0f);
    const double start = Engine::Time::UnscaledTime() + 0.01;
    Frame({PadAxis(Engine::GamepadAxis::LeftX, 1.0f)}, 0.01f);
    // The turn comes 0.3 s after the push, well before the first repeat would be due at 0.51 s, so
    // a move at that moment can only stem from the turn.
    Hold(0.29f, 0.01f);
    // Right to up without passing through the centre.
    Frame({PadAxis(Engine::GamepadAxis::LeftX, 0.0f), PadAxis(Engine::GamepadAxis::LeftY, 1.0f)}, 0.01f);
    Hold(0.65f, 0.01f);
    std::vector<float> since;
    for (float t : recorder->moveTimes) since.push_back(static_cast<float>(t - start));
    ASSERT_GE(since.size(), 4u);
    EXPECT_NEAR(since[0], 0.0f, 1e-3f);
    EXPECT_NEAR(since[1], 0.3f, 0.011f) << "the turn moves at once, with no repeat waited for";
    EXPECT_NEAR(since[2] - since[1], 0.51f, 0.011f)
        << "the first repeat after the turn waits the delay again";
    EXPECT_NEAR(since[3] - since[2], 0.1f, 0.011f);
}

// Takes drags, to see what a window without focus does to one.
class Dragger : public Engine::ComponentOf<Dragger>,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Folds a run of drags into one entry, so the expected list does not depend on the number
        // of frames. Reading back() needs a non-empty list, which OnBeginDrag has provided by
        // then.
        if (events.back() != "drag") events.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(ModuleTest, WithoutFocusARunningDragEndsAndNothingElseIsProcessed) {
    module->handleLongPress.SetValue(false);
    auto& dragger = recorder->gameObject().AddComponent<Dragger>();
    Frame({PointerTo(900, 540)}, 1.0f);
    Press(900, 540);
    Frame({PointerTo(960, 540)});
    Frame({PointerTo(1000, 540)});
    ASSERT_EQ(dragger.events, (std::vector<std::string>{"begin", "drag"}));
    AdvancedStandaloneInputModule::SetApplicationFocused(false);
    // Drops the "down" of the press made with focus, so what is found later was sent without it.
    recorder->events.clear();
    // The drag ends although the button is still down; the release and the tap that follow must
    // add neither a second "end" nor a pointer event.
    Frame({PointerTo(1050, 540)});
    Frame({LeftButton(false)});
    Frame({LeftButton(true)});
    Frame({LeftButton(false)});
    EXPECT_EQ(dragger.events, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_TRUE(recorder->events.empty()) << "no press, release or click while the window has no focus";

    // Back in focus, a tap clicks: the press the module never saw released leaves no swipe behind.
    AdvancedStandaloneInputModule::SetApplicationFocused(true);
    Frame({LeftButton(true)});
    Frame({LeftButton(false)});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ModuleTest, TheLateStepRefreshesTheContextStack) {
    Engine::GameObject& contextObject = NewObject("Context");
    auto& context = contextObject.AddComponent<InputContext>();
    // Nothing in the test refreshes the stack itself, so the context can start listening only
    // through what this frame runs.
    Frame({}, 0.1f, false);
    EXPECT_TRUE(context.IsListening()) << "the module refreshed the stack in its late step";
}

}  // namespace

}  // namespace Velmora::UI::Testing
