/*
 * Drives a TutorialController through simulated frames and input, on a small test pack, and checks
 * what it shows, queues, records and announces. The fixture prepares content, save folder, profile
 * and input module; MakeTutorialController then builds the canvas with its lesson items. A test
 * offers lessons, lets time pass with Hold, clicks, and reads back the controller, the callbacks
 * and the profile. Offers come in by three ways: the controller's own statics, the CommandCenter
 * class that takes names, and the fight interface. Statics outlive a test, so set-up and tear-down
 * both reset them.
 */
#include "1_foundation/engine/FilesTestSupport.h"
#include "1_foundation/ui/UIInputFixture.h"
#include "7_shell/commandcenter/TutorialTestContent.h"

#include "7_shell/commandcenter/tutorial/TutorialController.h"
#include "7_shell/commandcenter/tutorial/TutorialMask.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Tutorial {
namespace {

using Engine::KeyCode;
using Tools::Internationalization::i18n;

// A lesson controller on its own canvas, with the game's input module and a small test pack
// (tests/7_shell/commandcenter/data/LanguagePacks/TUTO): "pause" has steps 0, 1 and 3, "heat", "hull",
// "critical" and "navigation_all" one step each, "refuel" none. "critical" has no anchor.
class TutorialControllerTest : public Testing::TutorialPackFixture {
protected:
    void SetUp() override {
        TutorialPackFixture::SetUp();
        TutorialController::ResetStatics();
        UI::AdvancedStandaloneInputModule::ResetShared();
        // Ended lessons are saved: into a folder of the test's own.
        Engine::DataDirectories::SetOverride(dataDirectory.Path());
        // The profile is shared with GameState, so EndedLessons reads the same object the lessons
        // are recorded in.
        profile = std::make_shared<SaveState>();
        GameState::SetCurrentSaveState(profile);
        // No configuration here: the lessons take the default fade timings.
        logCapture.Allow("RootScene instance does not exists").Allow("Time span between two immediate saves");
        logCapture.Allow("Unable to find ConfigurationHolder");
        Engine::GameObject& events = NewObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<UI::AdvancedStandaloneInputModule>();
        auto& camera = NewObject("Camera").AddComponent<Engine::Camera>();
        camera.orthographic = true;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(Testing::TutorialTestContent(), ec);
    }
    void TearDown() override {
        // The subscribed lambdas refer to locals of the test body, which are gone by now, so the
        // subscriptions are dropped before the scene and its controller are destroyed.
        chain.clear();
        Engine::SceneManager::Reset();
        TutorialController::ResetStatics();
        GameState::Reset();
        Engine::DataDirectories::Reset();
        UI::AdvancedStandaloneInputModule::ResetShared();
        TutorialPackFixture::TearDown();
    }

    Engine::GameObject& Placed(Engine::GameObject& _parent, const std::string& _name,
                               Engine::Vector2 _position) {
        Engine::GameObject& object = _parent.CreateChild(_name);
        // Anchors and pivot at the lower left make _position the offset of the object's lower left
        // corner from its parent's: Mask at {100, 400} covers x 100 to 300 and y 400 to 500.
        auto& rect = object.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition(_position);
        return object;
    }

    // The controller with one item per key of `_keys` (all on one mask and anchor, but "critical"
    // without anchor), woken.
    TutorialController& MakeTutorialController() {
        Engine::GameObject& root = NewObject("Tutorial");
        auto& rect = root.UseTransform<Engine::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        root.AddComponent<Engine::Canvas>().sortingOrder = 50;
        auto& scaler = root.AddComponent<Engine::CanvasScaler>();
        scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Equal to the fixture's screen size, so the canvas scale is 1 and canvas units are
        // pixels.
        scaler.referenceResolution = {1280, 720};
        root.AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject& content = Placed(root, "Content", {0, 0});
        auto& contentRect = static_cast<Engine::RectTransform&>(content.transform());
        // Placed gave a fixed 200 x 100 box; anchors from corner to corner with a zero size delta
        // make Content fill the canvas instead.
        contentRect.SetAnchorMax({1, 1});
        contentRect.SetSizeDelta({0, 0});
        mask = &Placed(content, "Mask", {100, 400}).AddComponent<TutorialMask>();
        otherMask = &Placed(content, "OtherMask", {600, 400}).AddComponent<TutorialMask>();
        Engine::GameObject& anchor = Placed(content, "Anchor", {400, 300});
        TutorialController& made = root.AddComponent<TutorialController>();
        // The list covers different outcomes: refuel has an item but no text, critical has text
        // but no anchor, and seconddock, left out here, has no item at all.
        for (TutorialKey key : {TutorialKey::pause, TutorialKey::heat, TutorialKey::hull,
                                TutorialKey::critical, TutorialKey::navigation_all, TutorialKey::refuel}) {
            TutorialItem item;
            item.tutorialKey = key;
            // Hull alone sits on otherMask, so a test can destroy that mask without touching the
            // lessons on mask.
            item.mask =
                Engine::ObjectHandle<UI::UIGroupManager>(key == TutorialKey::hull ? *otherMask : *mask);
            if (key != TutorialKey::critical) item.anchor = Engine::ObjectHandle<Engine::GameObject>(anchor);
            made.tutorialItems.push_back(std::move(item));
        }
        Frame();
        return made;
    }

    // Steps until the lesson's window has opened and its text has typed in.
    void UntilTyped() { Hold(0.5f + 0.25f + 0.15f + TutorialController::TYPING_DURATION + 0.1f); }

    static Engine::InputEvent RightButton(bool _pressed) {
        Engine::InputEvent e = LeftButton(_pressed);
        e.code = 1;
        return e;
    }
    // Move, press and release each get a frame of their own, so the input module sees the button
    // go down and up again. The point (640, 200) lies outside both masks and the anchor, so the
    // clicks that advance a lesson do not hit the highlighted part.
    void Click(bool _left = true) {
        Frame({PointerTo(640, 200)});
        Frame({_left ? LeftButton(true) : RightButton(true)});
        Frame({_left ? LeftButton(false) : RightButton(false)});
    }
    std::string StepsText(const TutorialController& _controller) const {
        return _controller.stepsText.Get() != nullptr ? _controller.stepsText.Get()->Text() : std::string();
    }
    std::string Text(const TutorialController& _controller) const {
        return _controller.tutorialText.Get() != nullptr ? _controller.tutorialText.Get()->Text()
                                                         : std::string();
    }

    // The lessons of the test pack the profile lists as ended, in the enumeration's order.
    std::vector<std::string> EndedLessons() const {
        std::vector<std::string> ended;
        // The result follows this list, not the order in which lessons ended. After heat, hull and
        // navigation_all have ended in that order, it reads heat, navigation_all, hull.
        for (TutorialKey key : {TutorialKey::pause, TutorialKey::heat, TutorialKey::critical,
                                TutorialKey::navigation_all, TutorialKey::refuel, TutorialKey::hull}) {
            if (profile->HasTutorialEnded(TutorialKeys::Name(key)))
                ended.emplace_back(TutorialKeys::Name(key));
        }
        return ended;
    }

    Engine::Testing::ScratchDir dataDirectory;
    std::shared_ptr<SaveState> profile;
    // Both are set by MakeTutorialController and owned by the scene; a test that destroys one of
    // these objects has to clear its pointer.
    TutorialMask* mask = nullptr;
    TutorialMask* otherMask = nullptr;
    std::vector<Engine::Subscription> chain;
};

TEST_F(TutorialControllerTest, OffersAreRefusedWhenTheLessonCannotShowAndNothingStaysVisible) {
    EXPECT_FALSE(TutorialController::TryStartTutorial(TutorialKey::heat, 0.0f, false));
    logCapture.Expect("TutorialController instance must exist (tutorial key: heat)");
    TutorialController& controller = MakeTutorialController();
    struct RefusedOffer {
        TutorialKey key;
        const char* assertion;
    };
    // Each row fails for a different reason, in this order: no item, no first step, no anchor. The
    // offers are forced, so the refusal cannot come from the lesson being recorded as ended.
    const RefusedOffer refused[] = {
        {TutorialKey::seconddock, "Unable to found tutorial with key seconddock"},
        {TutorialKey::refuel,
         "Tutorial could not be shown, no translation matching: velx.tutorial.refuel.{0}"},
        {TutorialKey::critical, "Tutorial critical has no anchor"},
    };
    for (const RefusedOffer& offer : refused) {
        EXPECT_FALSE(TutorialController::TryStartTutorial(offer.key, 0.0f, true)) << offer.assertion;
        logCapture.Expect(offer.assertion);
        // One second is longer than the 0.9 s opening, so a window that had started to open
        // despite the refusal would show in Alpha.
        Hold(1.0f);
        EXPECT_FALSE(controller.TutorialIsVisible()) << offer.assertion;
        EXPECT_FALSE(TutorialController::InProgress());
        EXPECT_EQ(controller.Alpha(), 0.0f) << offer.assertion;
    }
    // The model's door by name: an unknown name is refused as well.
    EXPECT_FALSE(CommandCenter::TutorialController::TryStartTutorial("no_such_lesson", 0.0f, false));
    logCapture.Expect("Unable to found tutorial with key no_such_lesson");
    // A refusal does not count as an ending, so none of these lessons is marked in the profile.
    EXPECT_TRUE(EndedLessons().empty());
}

TEST_F(TutorialControllerTest, StepsStopAtTheFirstMissingKeyAndTypeOnUnscaledTime) {
    TutorialController& controller = MakeTutorialController();
    // With the game clock stopped the text must still appear, because lessons can show while the
    // fight is paused.
    Engine::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(CommandCenter::TutorialController::TryStartTutorial("pause", 0.0f, false));
    EXPECT_TRUE(controller.TutorialIsVisible());
    // The pack has steps 0, 1 and 3. The search stops at the missing 2, so step 3 is never reached
    // and the counter reads OF 2.
    EXPECT_EQ(controller.TranslationKeys(),
              (std::vector<std::string>{"velx.tutorial.pause.0", "velx.tutorial.pause.1"}));
    // 0.95 s is 0.05 s into typing. The next hold brings it to 1.05 s, about half of the 2 s text,
    // and the one after that to 2.15 s, when all of it is there.
    Hold(0.5f + 0.25f + 0.15f + 0.05f);
    EXPECT_EQ(StepsText(controller), "STEP 1 OF 2");
    EXPECT_TRUE(controller.IsTalking());
    Hold(1.0f);
    const std::string halfway = Text(controller);
    EXPECT_GT(halfway.size(), 0u);
    EXPECT_LT(halfway.size(), std::string("The fight is paused.").size());
    Hold(1.1f);
    EXPECT_FALSE(controller.IsTalking());
    EXPECT_EQ(Text(controller), "The fight is paused.");
    EXPECT_TRUE(controller.clickIndicator.Get()->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
}

// The window's corner says what continues for the device in use and words itself again when the
// player switches: a click with the mouse, the validate key or button with the keys and the pad.
TEST_F(TutorialControllerTest, TheCornerNamesWhatContinuesForTheDeviceInUse) {
    UI::ActiveInputDevice::Reset();
    TutorialController& controller = MakeTutorialController();
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::pause, 0.0f, false));
    UntilTyped();
    const Engine::UIText* corner = controller.clickIndicator.Get()->GetComponent<Engine::UIText>();
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(controller.clickIndicator.Get()->ActiveSelf());
    EXPECT_EQ(corner->Text(), "Click to continue  \u25BC");
    for (const UI::InputDeviceKind device : {UI::InputDeviceKind::Pad, UI::InputDeviceKind::Keyboard}) {
        UI::ActiveInputDevice::Set(device);
        // rfind with position 0 tests the start of the string, which the mouse wording, Click to
        // continue, would fail. What stands between start and arrow is left open, since it depends
        // on the device.
        EXPECT_EQ(corner->Text().rfind("Continue", 0), 0u) << corner->Text();
        EXPECT_NE(corner->Text().find("\u25BC"), std::string::npos) << corner->Text();
    }
    // As in the loop above, no frame runs between Set and the reading, so the wording has to
    // change within the call.
    UI::ActiveInputDevice::Set(UI::InputDeviceKind::Mouse);
    EXPECT_EQ(corner->Text(), "Click to continue  \u25BC");
    UI::ActiveInputDevice::Reset();
}

TEST_F(TutorialControllerTest, ClicksSpeedUpTypingAdvanceStepsAndEndTheLesson) {
    TutorialController& controller = MakeTutorialController();
    std::vector<TutorialKey> shown;
    chain.push_back(TutorialController::OnTutorialShowing().Subscribe(
        [&shown](TutorialKey _key) { shown.push_back(_key); }));
    // The model's way in hears it too: a fight in progress pauses on it.
    int heardByTheModel = 0;
    chain.push_back(CommandCenter::TutorialController::OnTutorialShowing().Subscribe(
        [&heardByTheModel] { ++heardByTheModel; }));
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::pause, 0.0f, false));
    EXPECT_EQ(shown, std::vector<TutorialKey>{TutorialKey::pause});
    EXPECT_EQ(heardByTheModel, 1);
    Hold(0.5f + 0.25f + 0.15f + 0.1f);
    ASSERT_TRUE(controller.IsTalking());
    // A left click while typing only speeds it up: 2 s of text in about 1/30 of it.
    Click();
    // 2 s of text at 30 times the speed is about 0.07 s, so 0.1 s is enough for the rest.
    Hold(0.1f);
    EXPECT_FALSE(controller.IsTalking());
    EXPECT_EQ(controller.CurrentShownIndex(), 0);
    // A right click after typing does not advance either.
    Click(false);
    EXPECT_EQ(controller.CurrentShownIndex(), 0);
    EXPECT_EQ(StepsText(controller), "STEP 1 OF 2");
    // A left click after typing shows the next step; the validate key works as a click.
    Click();
    // CurrentShownIndex counts from 0, the text on screen from 1: index 1 is STEP 2 OF 2.
    EXPECT_EQ(controller.CurrentShownIndex(), 1);
    EXPECT_EQ(StepsText(controller), "STEP 2 OF 2");
    UntilTyped();
    EXPECT_EQ(Text(controller), "Press Space to resume.");
    // Typing out the last step is not enough: the lesson is recorded only when that step is
    // dismissed.
    EXPECT_TRUE(EndedLessons().empty());
    Frame({Key(KeyCode::Return, true)});
    Frame({Key(KeyCode::Return, false)});
    // The lesson counts as over at once, while the window may still be fading; hence Alpha is read
    // only after another 0.5 s.
    EXPECT_FALSE(controller.TutorialIsVisible());
    EXPECT_EQ(EndedLessons(), std::vector<std::string>{"pause"});
    Hold(0.5f);
    EXPECT_EQ(controller.Alpha(), 0.0f);
    // Ended: offered again it is refused, forced it shows again and stays ended.
    EXPECT_FALSE(TutorialController::TryStartTutorial(TutorialKey::pause, 0.0f, false));
    EXPECT_TRUE(TutorialController::HasSeenTutorial(TutorialKey::pause));
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::pause, 0.0f, true));
    UntilTyped();
    Click();
    UntilTyped();
    Click();
    EXPECT_FALSE(controller.TutorialIsVisible());
    EXPECT_EQ(EndedLessons(), std::vector<std::string>{"pause"});
}

TEST_F(TutorialControllerTest, OffersWhileALessonShowsQueueOnceAndTheOneShotEventsFireInOrder) {
    TutorialController& controller = MakeTutorialController();
    std::vector<std::string> calls;
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::heat, 0.0f, false));
    // The lesson on screen and a queued one again change nothing.
    EXPECT_TRUE(TutorialController::TryStartTutorial(TutorialKey::heat, 0.0f, false));
    // True means accepted, not started: the first offer queues hull and the second finds it there,
    // so the queue holds 1.
    EXPECT_TRUE(TutorialController::TryStartTutorial(TutorialKey::hull, 3.0f, false));
    EXPECT_TRUE(TutorialController::TryStartTutorial(TutorialKey::hull, 0.0f, false));
    EXPECT_EQ(controller.Queue().size(), 1u);
    // Heat is still current when this runs, so navigation_all lines up behind hull. The handler
    // runs for heat only; a lasting one would also add the endings of hull and navigation_all to
    // calls.
    chain.push_back(TutorialController::SubscribeTutorialEndedOnce([&](TutorialKey _key) {
        calls.push_back("ended " + std::string(TutorialKeys::Name(_key)));
        // Still visible: this one waits behind the queue.
        EXPECT_TRUE(TutorialController::TryStartTutorial(TutorialKey::navigation_all, 0.0f, false));
    }));
    chain.push_back(
        TutorialController::SubscribeAllTutorialsEndedOnce([&] { calls.push_back("all ended"); }));
    UntilTyped();
    Click();
    EXPECT_EQ(calls, std::vector<std::string>{"ended heat"});
    EXPECT_EQ(controller.CurrentKey(), TutorialKey::hull);
    EXPECT_EQ(controller.Queue().size(), 1u);
    // The queued lesson starts at once, its delay not kept.
    UntilTyped();
    // Hull was offered with a 3 s delay; had it been kept, UntilTyped would have ended before the
    // text was complete.
    EXPECT_EQ(Text(controller), "A hull part was destroyed.");
    Click();
    EXPECT_EQ(controller.CurrentKey(), TutorialKey::navigation_all);
    UntilTyped();
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"ended heat", "all ended"}));
    EXPECT_FALSE(controller.TutorialIsVisible());
    EXPECT_EQ(EndedLessons(), (std::vector<std::string>{"heat", "navigation_all", "hull"}));
}

TEST_F(TutorialControllerTest, AQueuedLessonThatCannotShowEndsUnrecordedAndTheQueueGoesOn) {
    TutorialController& controller = MakeTutorialController();
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::heat, 0.0f, false));
    // Accepted, since its mask still exists; the item is checked again when its turn comes.
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::hull, 0.0f, false));
    ASSERT_TRUE(TutorialController::TryStartTutorial(TutorialKey::navigation_all, 0.0f, false));
    // Hull's mask goes away while it waits.
    Engine::GameObject::DestroyImmediate(otherMask->gameObject());
    otherMask = nullptr;
    logCapture.Expect("Tutorial hull has no mask");
    int allEnded = 0;
    chain.push_back(TutorialController::SubscribeAllTutorialsEndedOnce([&allEnded] { ++allEnded; }));
    UntilTyped();
    Click();
    // One click ends heat, drops hull and starts navigation_all. The failed lesson neither blocks
    // the queue nor announces that all have ended.
    EXPECT_EQ(controller.CurrentKey(), TutorialKey::navigation_all);
    EXPECT_EQ(allEnded, 0);
    UntilTyped();
    Click();
    EXPECT_EQ(allEnded, 1);
    EXPECT_EQ(EndedLessons(), (std::vector<std::string>{"heat", "navigation_all"}));
}

TEST_F(TutorialControllerTest, TheFightsOpeningChainReachesTheSameController) {
    TutorialController& controller = MakeTutorialController();
    // The same controller seen through the interface the fight uses, with a callback per lesson in
    // place of events.
    Fight::IFightTutorials& fight = controller.FightDoor();
    std::vector<std::string> links;
    // A refused lesson: the chain goes on at once and its callback never runs.
    EXPECT_FALSE(fight.TryStartTutorial("refuel", [&links] { links.push_back("refuel ended"); }));
    logCapture.Expect("no translation matching");
    ASSERT_TRUE(fight.TryStartTutorial("heat", [&] {
        links.push_back("heat ended");
        // Heat still counts as visible inside its callback, so hull is queued, and the wait for
        // all lessons, asked for next, has something to wait for.
        EXPECT_TRUE(fight.TryStartTutorial("hull", [&links] { links.push_back("hull ended"); }));
        fight.WhenAllTutorialsEnded([&links] { links.push_back("all ended"); });
    }));
    UntilTyped();
    Click();
    EXPECT_EQ(links, std::vector<std::string>{"heat ended"});
    UntilTyped();
    Click();
    EXPECT_EQ(links, (std::vector<std::string>{"heat ended", "hull ended", "all ended"}));
    // Nothing on screen: waiting for all of them ends at once.
    fight.WhenAllTutorialsEnded([&links] { links.push_back("at once"); });
    EXPECT_EQ(links.back(), "at once");
}

TEST_F(TutorialControllerTest, JapaneseStepsGetAZeroSizeBlankBeforeEveryControllerIcon) {
    struct IconCase {
        const char* text;
        const char* expected;
    };
    const IconCase cases[] = {
        {"no icon", "no icon"},
        {"press <sprite name=\"Controls_A\">", "press <size=0%> </size><sprite name=\"Controls_A\">"},
        {"<sprite name=\"Controls_A\"><sprite name=\"Controls_B\">",
         "<size=0%> </size><sprite name=\"Controls_A\"><size=0%> </size><sprite name=\"Controls_B\">"},
    };
    // A static text function, so no controller is needed. Text without an icon stays as it is, and
    // two icons in a row get a blank each, not one for the pair.
    for (const IconCase& c : cases) EXPECT_EQ(TutorialController::WithJapaneseIconBreaks(c.text), c.expected);
}

TEST_F(TutorialControllerTest, TheDoorsCloseWithTheController) {
    TutorialController& controller = MakeTutorialController();
    EXPECT_EQ(TutorialController::Instance(), &controller);
    // The static instance must not outlive its object, or the next offer would go to a destroyed
    // controller.
    Engine::GameObject::DestroyImmediate(controller.gameObject());
    EXPECT_EQ(TutorialController::Instance(), nullptr);
    // The model's door answers false without a controller, as before there was one.
    EXPECT_FALSE(CommandCenter::TutorialController::TryStartTutorial("heat", 0.0f, false));
}

}  // namespace
}  // namespace Velmora::Tutorial
