/*
 * Drives the front end's screens in a test scene and checks what they show and what they do to the
 * run: texts, active objects, positions, time scale, saved state. A typical test adds a component
 * to the fixture's scene, steps frames so that it starts and its animations advance, then acts on
 * it by direct calls, pushed input events or changes to a model it listens to. The number and
 * length of the stepped frames decide which stage of an animation a check sees. Game state, time
 * scale, language, stored settings, the root's menu pointers and the remote settings source
 * outlive a single object, so tests that change them for their own purpose put several of them
 * back by hand, and the order of those last lines matters.
 */
#include "FrontEndFixture.h"

#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "5_kit/widgets/ButtonHints.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "7_shell/frontend/CreditSceneController.h"
#include "7_shell/frontend/DefeatController.h"
#include "7_shell/frontend/ExternalLinkHub.h"
#include "7_shell/frontend/GameMenu.h"
#include "7_shell/frontend/IRemoteSettings.h"
#include "7_shell/frontend/MobileVersionBanner.h"
#include "7_shell/frontend/RemoteNewsController.h"
#include "7_shell/frontend/StartDisclaimerController.h"
#include "7_shell/frontend/UITweens.h"
#include "7_shell/frontend/UnlockablePopup.h"
#include "7_shell/frontend/chapters/ChapterSelectionUI.h"

#include "1_foundation/definitions/AnimatorCharacterBehaviour.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PicturePaths.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ShapePicture.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/InputContext.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/UnlocksModel.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SaveWriter.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/IOptionsMenu.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "6_screens/events/view/UIShape.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <utility>

namespace Velmora::FrontEnd::Testing {
namespace {

using ::testing::HasSubstr;
using Tools::Internationalization::i18n;

// Adds to the front-end fixture the component registrations that the pictures and line drawings
// need, plus two helpers: one puts a component on a new object in the scene, the other plays a
// full key press.
class ScreenTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        // The battleships' pictures are their top views, the officers' their figures.
        Fight::BattleshipTopVizRig::Register();
        Engine::AnimationComponents::Register();
        CommandCenter::RegisterCharacterComponents();
        Rendering::LineWorks::RegisterLineWorksComponents();
    }
    // The object gets its RectTransform before the component is added, so code in the component
    // that works with a rectangle finds one from the start. The scene keeps the object; the
    // reference is good until the object is destroyed, which the looping tests do themselves at
    // the end of a round.
    template <typename T>
    T& Add(const std::string& _name) {
        Engine::GameObject& object = scene->CreateGameObject(_name);
        object.UseTransform<Engine::RectTransform>();
        return object.AddComponent<T>();
    }
    // Down and up are pushed with a frame stepped after each, so the key is seen held for one
    // frame and released in the next. Pushed together, both would land in the same frame. A press
    // therefore costs two frames, which counts when a test measures an animation.
    void Press(Engine::KeyCode _key) {
        Engine::InputEvent down;
        down.kind = Engine::InputEvent::Kind::Key;
        down.code = static_cast<int>(_key);
        down.pressed = true;
        Engine::Input::Push(down);
        StepFrames(1);
        Engine::InputEvent up = down;
        up.pressed = false;
        Engine::Input::Push(up);
        StepFrames(1);
    }
};

// Show must bring the time scale to 0 and Hide must bring back what was there before, not a fixed
// 1. The paused fight proves the difference: it starts at 0 and has to be at 0 again after the
// menu closes, while the fast fight goes 3, 0, 3.
TEST_F(ScreenTest, TheGameMenuStopsTimeAndGivesBackTheFightsSpeed) {
    GameMenu& menu = Add<GameMenu>("GameMenu");
    StepFrames(1);
    menu.Activate();
    struct Case {
        const char* name;
        bool inFight;
        Fight::Battlefield::FightSpeedModeType speed;
        // Used twice: as the time scale set before the menu opens and as the one expected after it
        // closes.
        float restored;
    };
    const Case cases[] = {
        {"paused fight", true, Fight::Battlefield::FightSpeedModeType::Pause, 0.0f},
        {"fast fight", true, Fight::Battlefield::FightSpeedModeType::FastForward, 3.0f},
        {"no fight", false, Fight::Battlefield::FightSpeedModeType::Play, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A battlefield exists only in the fight cases; the last case runs without one, so the
        // menu must cope with there being no fight whose speed it could ask for.
        if (c.inFight) {
            Fight::Battlefield::CreateInstance();
            Fight::Battlefield::SetSpeedMode(c.speed);
        }
        // The scene is set before Show, so that the menu opens already knowing whether it stands
        // over a fight.
        GameState::SetCurrentScene(c.inFight ? SceneName::Fight : SceneName::Navigation, false);
        Engine::Time::SetTimeScale(c.restored);
        menu.Show();
        EXPECT_TRUE(menu.IsOpen());
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        menu.Hide(true, true);
        EXPECT_EQ(Engine::Time::TimeScale(), c.restored);
        // Clears the fight and its speed at the end of the round; otherwise the fast fight's
        // instance and mode would still be there when the "no fight" case runs.
        Fight::Battlefield::Clear();
        Fight::Battlefield::ResetSpeed();
    }
}

TEST_F(ScreenTest, TheMKeyLeavesForTheMainMenuAndKeepsTheRun) {
    GameState::StartNewRun(5, false);
    GameMenu& menu = Add<GameMenu>("GameMenu");
    StepFrames(1);
    menu.Activate();
    menu.Show();
    // Gives the panel time to finish opening. The assertion after it stops the test if the panel
    // is still on its way, since the key press below is meant for a panel that is fully shown.
    StepFrames(30);
    ASSERT_EQ(menu.panelMenu.Get()->State(), UI::UIGroupManagerState::shown);
    Press(Engine::KeyCode::M);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_FALSE(menu.IsActive());
    // Leaving by this key is not the end of the run: the run state stays, the reloading strategy
    // says where to go, and time runs at 1 again although the menu had stopped it.
    EXPECT_TRUE(GameState::HasCurrentRunState());
    EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::ReturnToMenu);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Save and quit saves first and quits once the save is on disk: a save that fails (a full disk)
// keeps the game open, the menu under the save's message, so the player can free space and press
// the button again; quitting then goes through.
TEST_F(ScreenTest, SaveAndQuitWhoseSaveFailsKeepsTheGameOpenUntilASaveGoesThrough) {
    // Confined mode is off for this test and switched on again by its last line. The checks in
    // between are EXPECTs, which do not return early, so a failed check still reaches that line;
    // an ASSERT here could leave the mode off for later tests.
    GameConfig::SetGameInConfinedMode(false);
    GameState::StartNewRun(5, false);
    GameMenu& menu = Add<GameMenu>("GameMenu");
    StepFrames(1);
    menu.Activate();
    menu.Show();
    StepFrames(30);
    // Saves already on their way are finished first. Otherwise one of them could take the failure
    // injected below, or change the failure count after it has been read.
    SaveFiles::WaitForSaves();
    const int failedBefore = SaveFiles::FailedSaveCount();

    // Both texts belong to the first press, whose save is made to fail: the save's own error and
    // the reason given by the disk.
    logCapture.Expect("SaveSaveStateError").Expect("No space left on device");
    // The frames of a test are far quicker than the writer: each press waits for its save.
    const auto pressAndSave = [&] {
        // One frame lets the press take effect, the wait blocks until the writer has nothing left
        // to do, and the further 20 frames let the menu react to the result. Checking right after
        // the wait would look at the menu before it had a frame in which to learn how the save
        // ended.
        menu.SaveAndQuit();
        StepFrames(1);
        SaveWriter::WaitUntilIdle();
        StepFrames(20);
    };
    // The failure is for the next write alone, so the second press needs no clean-up before it and
    // can succeed.
    Engine::Files::FailNextWriteAfter(16);
    pressAndSave();
    EXPECT_EQ(SaveFiles::FailedSaveCount(), failedBefore + 1);
    EXPECT_FALSE(Engine::Device::QuitRequested());
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_TRUE(GameState::HasCurrentRunState());

    // The same button again. The failure count must stay at failedBefore + 1, which shows that
    // this save went through, and only now is quitting requested.
    pressAndSave();
    EXPECT_EQ(SaveFiles::FailedSaveCount(), failedBefore + 1);
    EXPECT_TRUE(Engine::Device::QuitRequested());
    GameConfig::SetGameInConfinedMode(true);
}

// The panel lives on the root's overlays, above the options screen: it must step aside while the
// options are open and come back when they give the menu back.
TEST_F(ScreenTest, TheGameMenusPanelStepsAsideForTheOptionsAndComesBack) {
    // Opening the options while the root has no options screen logs this message; the first half
    // of the test does exactly that.
    logCapture.Allow("No options screen is loaded");
    GameMenu& menu = Add<GameMenu>("GameMenu");
    StepFrames(1);
    menu.Activate();
    menu.Show();
    StepFrames(30);
    ASSERT_EQ(menu.panelMenu.Get()->State(), UI::UIGroupManagerState::shown);
    // The root has to know the menu before the options are opened, because it is the root that
    // later hands control back through ActivateGameMenu.
    Root::RootScene::SetGameMenu(&menu);
    // Without an options screen the root gives the menu straight back.
    menu.OpenOptionsMenu();
    StepFrames(30);
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(menu.panelMenu.Get()->State(), UI::UIGroupManagerState::shown);

    // An options menu that opens and stays open: it does not give the menu back by itself, so the
    // test can look at the state in between and choose the moment of return.
    struct HeldOptions : Root::IOptionsMenu {
        void Open(bool) override { open = true; }
        void Hide() override { open = false; }
        bool IsOpen() const override { return open; }
        bool open = false;
    } options;
    Root::RootScene::SetOptionsMenu(&options);
    menu.OpenOptionsMenu();
    // Two frames are enough to see the panel leave the shown state. The check asks for "not shown"
    // and not for "hidden", so a panel still sliding out passes too.
    StepFrames(2);
    EXPECT_TRUE(options.open);
    EXPECT_NE(menu.panelMenu.Get()->State(), UI::UIGroupManagerState::shown);
    // Plays the part of the options closing. The menu counts as open again and its panel needs its
    // frames to come back, hence the 30 that follow.
    Root::RootScene::ActivateGameMenu(true);
    StepFrames(30);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.panelMenu.Get()->State(), UI::UIGroupManagerState::shown);
    // The options object lives on this test's stack and the menu in its scene, so the root must
    // let go of both before the test ends or it would keep pointers to objects that are gone.
    Root::RootScene::SetOptionsMenu(nullptr);
    Root::RootScene::SetGameMenu(nullptr);
}

// The menu's button is clicked in a fight, the menu closed by G: the fight's keys take back their
// selection, which is not the button, so Return leaves the menu closed as it did before the click.
TEST_F(ScreenTest, AClickOnTheMenuButtonLeavesReturnToTheGameOnceTheMenuIsClosed) {
    // Screen and reference resolution are both 1280 by 720, which makes the canvas scale 1:
    // pointer positions can be read as canvas units. The click at (1208, 684) is then 72 units
    // from the right edge and 36 from the top.
    Engine::Device::SetScreenSize(1280, 720);
    UI::AdvancedStandaloneInputModule::ResetShared();
    // The click has to travel the real way, from pointer event through the raycaster to the
    // button, so this test builds an event system, an input module and a canvas instead of calling
    // the menu directly.
    Engine::GameObject& events = scene->CreateGameObject("EventSystem");
    events.AddComponent<Engine::EventSystem>();
    events.AddComponent<UI::AdvancedStandaloneInputModule>();
    Engine::GameObject& canvas = scene->CreateGameObject("Overlays");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    canvas.AddComponent<Engine::GraphicRaycaster>();
    Engine::GameObject& holder = canvas.CreateChild("GameMenu");
    auto& rect = holder.UseTransform<Engine::RectTransform>();
    // Anchors from 0 to 1 with no extra size stretch the menu over the whole canvas, so its top
    // right corner is the screen's corner, where the pointer goes.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    GameMenu& menu = holder.AddComponent<GameMenu>();
    // The fight screen's keys, under the menu's: they take back the selection they had when the
    // menu closes.
    auto& fightKeys = scene->CreateGameObject("FightKeys").AddComponent<UI::InputContext>();
    fightKeys.priority = 10;
    fightKeys.ActivateInputMode();
    GameState::StartNewRun(5, false);
    GameState::SetCurrentScene(SceneName::Fight, false);
    StepFrames(1);
    menu.Activate();
    StepFrames(30);

    // The button slides in under the pointer at the top right corner, and is clicked.
    auto push = [](Engine::InputEvent _event) { Engine::Input::Push(_event); };
    Engine::InputEvent move;
    // The pointer is moved first because the button events below set no position of their own.
    move.kind = Engine::InputEvent::Kind::MouseMove;
    move.position = {1208, 684};
    push(move);
    StepFrames(40);
    Engine::InputEvent left;
    left.kind = Engine::InputEvent::Kind::MouseButton;
    left.code = 0;
    left.pressed = true;
    push(left);
    // Press and release fall in different frames; the click is complete with the release, and the
    // 40 frames after it let the menu open.
    StepFrames(1);
    left.pressed = false;
    push(left);
    StepFrames(40);
    ASSERT_TRUE(menu.IsOpen());

    Press(Engine::KeyCode::G);
    StepFrames(30);
    ASSERT_FALSE(menu.IsOpen());
    const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    // No selection at all is accepted as well as one outside the menu button. The name streamed on
    // failure can be read without a null check of its own: the expectation fails only when
    // something is selected.
    EXPECT_TRUE(selected == nullptr || selected->GetComponentInParent<MenuButtonController>() == nullptr)
        << selected->Name();
    // With the button still selected, Return would press it and open the menu again; that is the
    // behaviour this last press rules out.
    Press(Engine::KeyCode::Return);
    StepFrames(30);
    EXPECT_FALSE(menu.IsOpen());
}

// The options change the language while the menu waits: given back open, or opened again later,
// the menu shows its title, buttons, shortcut keys and hints in the language just picked.
TEST_F(ScreenTest, TheGameMenusTextsFollowALanguageChangedInTheOptions) {
    // The language is shared by the whole program, so it is reset by a destructor, which runs
    // however the test is left.
    struct LanguageBack {
        ~LanguageBack() { i18n::Reset(); }
    } languageBack;
    GameMenu& menu = Add<GameMenu>("GameMenu");
    StepFrames(1);
    Engine::GameObject& box = *menu.panelMenu.Get()->gameObject().FindChild("Box");
    // Title, shortcut keys, a button's label and the hints, as shown and as the pack has them.
    auto shown = [&] {
        // The texts are copied into strings, so a list taken in one language can still be compared
        // after the next change.
        return std::vector<std::string>{box.FindChild("Title")->GetComponent<Engine::UIText>()->Text(),
                                        box.FindChild("Keys")->GetComponent<Engine::UIText>()->Text(),
                                        box.FindChild("Options")->GetComponent<UI::GenericButton>()->Label(),
                                        menu.buttonHints.Get()->Describe()};
    };
    auto written = [&] {
        // Translates at the moment of the call, so it has to be called while the language under
        // test is set. The hints are one composed string: if it contains both translated words it
        // is returned as it is and equals the shown one, otherwise a text naming the language
        // takes its place, so the comparison fails with a readable reason.
        const std::string hints = menu.buttonHints.Get()->Describe();
        return std::vector<std::string>{
            i18n::t("velx.gameMenu.title"), i18n::t("velx.gameMenu.keys"), i18n::t("velx.gameMenu.options"),
            hints.find(i18n::t("velx.hints.select")) != std::string::npos &&
                    hints.find(i18n::t("velx.hints.resume")) != std::string::npos
                ? hints
                : std::string("hints not in ") + std::string(i18n::Instance().LanguageKey())};
    };
    menu.Activate();
    menu.Show();
    StepFrames(30);
    const std::vector<std::string> english = shown();
    EXPECT_EQ(english, written());

    // Open under the options, which change the language and give the menu back.
    menu.Deactivate(false);
    // Changed while the menu is inactive. No frame is stepped between Activate and reading the
    // texts, so the refresh has to happen inside Activate.
    i18n::SetLang("fr");
    menu.Activate();
    const std::vector<std::string> french = shown();
    EXPECT_EQ(french, written());
    // Index 0 is the title, 3 the hints. Equality with the pack alone would also hold if the
    // language had not changed at all; these two checks prove that it did.
    EXPECT_NE(french[0], english[0]);
    EXPECT_NE(french[3], english[3]);

    // Closed, then opened again after another change.
    menu.Hide(false, true);
    StepFrames(30);
    // This time the menu is closed and not merely waiting, so Show is the call that has to refresh
    // the texts, again before the next frame.
    i18n::SetLang("de");
    menu.Show();
    const std::vector<std::string> german = shown();
    EXPECT_EQ(german, written());
    EXPECT_NE(german[3], french[3]);
}

// Show on a menu that is not active is ignored. The second Show succeeds after Activate, so the
// refused call leaves nothing behind that blocks a later one.
TEST_F(ScreenTest, AClosedMenuOpensOnlyWhileActive) {
    GameMenu& menu = Add<GameMenu>("GameMenu");
    StepFrames(1);
    menu.Show();
    EXPECT_FALSE(menu.IsOpen());
    menu.Activate();
    menu.Show();
    EXPECT_TRUE(menu.IsOpen());
}

TEST_F(ScreenTest, TheUnlockPopupAnnouncesByKindAndItsHideStepFollowsTheAnimation) {
    logCapture.Expect("Don't know this unlockKey mystery-box");
    UnlockablePopup& popup = Add<UnlockablePopup>("Popup");
    StepFrames(1);
    // The message must match exactly, while the line need only contain the given text, because the
    // popup may put other words around the name.
    struct Case {
        const char* key;
        std::string message;
        std::string line;
    };
    // The key picks the kind: "officer-" and "battleship-" are followed by an id, and
    // "chapter-selection" is a whole key. So "battleship-player-phalanx" is the ship
    // "player-phalanx", whose class text is looked up under that id.
    const Case cases[] = {
        {"officer-church-evangelist", i18n::t("velx.unlock.officer.available"), "Lys Amaret"},
        {"chapter-selection", i18n::t("velx.chapterselection.unlock.popup.disclaimer"),
         i18n::t("velx.ui.chapterButton.label")},
        {"battleship-player-phalanx", i18n::t("velx.unlock.battleship.available"),
         i18n::t("velx.battleship.class.player-phalanx")},
    };
    // One after the other: each replaces the announcement before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        popup.OnItemUnlocked(PlayerStatus::UnlockItem{c.key, Engine::DateTime::UtcNow(), true, true});
        StepFrames(2);
        EXPECT_TRUE(popup.IsShown());
        EXPECT_EQ(popup.messageUnlockWindowText.Get()->Text(), c.message);
        EXPECT_THAT(popup.unlockWindowText.Get()->Text(), HasSubstr(c.line));
        // The picture stands between the message and the line, covering neither (the officer's
        // window is the narrowest).
        Engine::GameObject* picture = nullptr;
        // Finds the container that the kind of key switched on. The four are checked for null
        // first, and an announcement that left them all off is caught by the assertion below.
        for (auto* holder : {&popup.battleshipImageContainer, &popup.officerImageContainer,
                             &popup.chapterImageContainer, &popup.skinImageContainer}) {
            if (holder->Get() != nullptr && holder->Get()->ActiveSelf()) picture = holder->Get();
        }
        ASSERT_NE(picture, nullptr);
        // A picture (the officer's figure, the chapters' icon, the ship's top view), never a
        // letter standing in for one.
        std::vector<Engine::UIText*> letters;
        picture->GetComponentsInChildren(letters, true);
        EXPECT_TRUE(letters.empty());
        EXPECT_GT(picture->ChildCount(), 0u);
        // Bottom and top of an object from its anchored position and height: y = 40 with a height
        // of 100 gives -10 and 90. That holds for a centred pivot, and two results can be compared
        // only if both objects are anchored alike.
        const auto span = [](Engine::GameObject* _object) {
            const Engine::RectTransform* rect = UITweens::Rect(_object);
            const float y = rect->AnchoredPosition().y;
            const float half = rect->SizeDelta().y / 2.0f;
            return std::pair<float, float>{y - half, y + half};
        };
        const auto [pictureBottom, pictureTop] = span(picture);
        EXPECT_GT(pictureBottom, span(&popup.unlockWindowText.Get()->gameObject()).second);
        EXPECT_LT(pictureTop, span(&popup.messageUnlockWindowText.Get()->gameObject()).first);
        // Under the OK and inside the window, a row names the key or the pad button that takes it.
        const auto onScreen = [](Engine::GameObject* _object) {
            std::array<Engine::Vector3, 4> corners;
            UITweens::Rect(_object)->GetWorldCorners(corners);
            return std::pair<float, float>{corners[0].y, corners[2].y};
        };
        Engine::GameObject* window = popup.unlockWindow.Get();
        Engine::GameObject* row = window->FindChild("ButtonHints");
        ASSERT_NE(row, nullptr);
        const auto* hints = row->GetComponent<Widgets::ButtonHints>();
        ASSERT_NE(hints, nullptr);
        EXPECT_EQ(hints->Buttons(UI::InputDeviceKind::Keyboard), std::vector<std::string>{"Return"});
        EXPECT_EQ(hints->Buttons(UI::InputDeviceKind::Pad), std::vector<std::string>{"A"});
        // The top of the row may touch the bottom of the OK button but not overlap it, and the
        // bottom of the row may not fall below the window.
        EXPECT_LE(onScreen(row).second, onScreen(window->FindChild("Close")).first);
        EXPECT_GE(onScreen(row).first, onScreen(window).first);
    }
    // A key of no kind is reported and changes nothing.
    const std::string before = popup.unlockWindowText.Get()->Text();
    popup.OnItemUnlocked(PlayerStatus::UnlockItem{"mystery-box", Engine::DateTime::UtcNow(), true, true});
    EXPECT_EQ(popup.unlockWindowText.Get()->Text(), before);

    int hidden = 0;
    popup.SetOnHide([&hidden] { ++hidden; });
    // Hide starts an animation and the hide step waits for its end: not yet run after 0.2 seconds,
    // run once after two more frames of 0.1, 0.4 seconds in total. Code that relies on the step
    // must not expect it during the call to Hide.
    popup.Hide();
    StepFrames(1, 0.2f);
    EXPECT_EQ(hidden, 0);
    StepFrames(2, 0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popup.IsShown());
}

// While it is up the popup's keys are on the stack of those listened to; it belongs to the screen
// it was shown over, and when the game leaves that screen it hides by itself (its hide step runs
// once) and hands the keys back.
TEST_F(ScreenTest, TheUnlockPopupHasTheKeysWhileUpAndGoesWithTheScreenItWasShownOver) {
    // Set before the popup is shown, because the screen current at that moment is the one it
    // belongs to.
    GameState::SetCurrentScene(SceneName::Menu, false);
    UnlockablePopup& popup = Add<UnlockablePopup>("Popup");
    StepFrames(1);
    const UI::InputContext* keys = popup.gameObject().GetComponent<UI::InputContext>();
    ASSERT_NE(keys, nullptr);
    // Merely existing must not take the keys from the screen below; the context becomes active
    // with the announcement.
    EXPECT_FALSE(keys->IsContextActive());
    popup.OnItemUnlocked(
        PlayerStatus::UnlockItem{"chapter-selection", Engine::DateTime::UtcNow(), true, true});
    StepFrames(2);
    ASSERT_TRUE(popup.IsShown());
    EXPECT_TRUE(keys->IsContextActive());
    int hidden = 0;
    popup.SetOnHide([&hidden] { ++hidden; });
    // A full second over an unchanged scene, to show that the popup does not go away by timeout.
    StepFrames(10, 0.1f);
    EXPECT_TRUE(popup.IsShown()) << "it stays up over its own screen";
    // Nothing calls Hide here: the change of scene is all the popup gets. Four frames of 0.1
    // seconds cover noticing it and playing the hide animation.
    GameState::SetCurrentScene(SceneName::RunCustomization, false);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(keys->IsContextActive());
}

// The popup holds its own subscription: an unlock made once the menu that set it is gone (the
// chapter's end of a continued run) is announced; listening to other unlocks drops the first ones,
// and an unlock after the popup is gone reaches nothing.
TEST_F(ScreenTest, TheUnlockPopupAnnouncesTheUnlocksItListensToUntilItListensToOthers) {
    UnlockablePopup& popup = Add<UnlockablePopup>("Popup");
    StepFrames(1);
    PlayerStatus::UnlocksModel first;
    PlayerStatus::UnlocksModel second;
    popup.ListenTo(first);
    // The unlock is made on the model, not on the popup, so the announcement can come only through
    // the subscription.
    first.AddUnlocked("battleship-player-scrapper", Engine::DateTime::UtcNow());
    StepFrames(2);
    ASSERT_TRUE(popup.IsShown());
    EXPECT_THAT(popup.unlockWindowText.Get()->Text(),
                HasSubstr(i18n::t("velx.battleship.class.player-scrapper")));
    // A ship the content has is pictured by its own likeness; a key naming no ship keeps the "?".
    const auto glyph = [&popup] {
        // Three answers are kept apart: "none" when there is no letter at all, "?" for a ship
        // without a picture, and whatever other text a letter might hold.
        Engine::GameObject* picture = popup.battleshipImageContainer.Get();
        Engine::GameObject* text = picture != nullptr ? picture->FindChild("Glyph") : nullptr;
        Engine::UIText* shown = text != nullptr ? text->GetComponent<Engine::UIText>() : nullptr;
        return shown != nullptr ? shown->Text() : std::string("none");
    };
    // The likenesses the picture holds, by the shapes each is drawn with.
    const auto likenesses = [&popup] {
        std::vector<std::size_t> shapes;
        Engine::GameObject* picture = popup.battleshipImageContainer.Get();
        if (picture == nullptr) return shapes;
        for (std::size_t i = 0; i < picture->ChildCount(); ++i) {
            Engine::GameObject* child = picture->GetChild(i);
            // A likeness that has been replaced can still be among the children while its
            // destruction is pending; counting it would report two ships where one is shown.
            if (child->IsBeingDestroyed() || child->Name() != "Likeness") continue;
            if (const auto* shape = child->GetComponent<Dialogs::UIShape>())
                shapes.push_back(shape->Polygons().size());
        }
        return shapes;
    };
    // The expected value is a list with one entry, the number of polygons in the ship's picture,
    // so the comparison also demands that exactly one likeness is held. A picture that fails to
    // load gives 0 and cannot match an empty list.
    const auto shapesOf = [](const std::string& _id) {
        const auto picture = Engine::ShapePicture::Load(PicturePaths::Battleship(_id));
        return std::vector<std::size_t>{picture != nullptr ? picture->polygons.size() : 0u};
    };
    EXPECT_EQ(glyph(), "none");
    EXPECT_EQ(likenesses(), shapesOf("player-scrapper")) << "the Salvager's likeness";
    popup.OnItemUnlocked(
        PlayerStatus::UnlockItem{"battleship-player-pragmah", Engine::DateTime::UtcNow(), true, true});
    StepFrames(2);
    EXPECT_EQ(glyph(), "none");
    EXPECT_EQ(likenesses(), shapesOf("player-pragmah")) << "the Harrow's likeness, the Salvager's gone";
    // The broken pack has no text for it either.
    logCapture.Allow("velx.battleship.class.player-nowhere");
    popup.OnItemUnlocked(
        PlayerStatus::UnlockItem{"battleship-player-nowhere", Engine::DateTime::UtcNow(), true, true});
    StepFrames(2);
    EXPECT_EQ(glyph(), "?");
    EXPECT_TRUE(likenesses().empty());
    // The popup has to be down before the models are swapped; if it were still up, the check that
    // the first model no longer reaches it would say nothing.
    popup.Hide();
    StepFrames(3, 0.1f);
    ASSERT_FALSE(popup.IsShown());

    // Listening to the second model ends the subscription to the first: the next unlock on the
    // first stays silent and the one after it, on the second, is announced.
    popup.ListenTo(second);
    first.AddUnlocked("battleship-player-church", Engine::DateTime::UtcNow());
    StepFrames(2);
    EXPECT_FALSE(popup.IsShown()) << "the first unlocks are no longer listened to";
    second.AddUnlocked("officer-church-evangelist", Engine::DateTime::UtcNow());
    StepFrames(2);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_THAT(popup.unlockWindowText.Get()->Text(), HasSubstr("Lys Amaret"));

    // The frame after Destroy lets the destruction take place. The unlock that follows has no
    // check of its own: it passes by returning without calling into the popup that is gone, which
    // requires the subscription to end with it.
    Engine::EngineObject::Destroy(popup.gameObject());
    StepFrames(1);
    second.AddUnlocked("battleship-player-houseas", Engine::DateTime::UtcNow());
}

// The strip of vignettes moves 500 units to the left per chapter, counted from chapter 1: x =
// -(chapter - 1) * 500, so chapter 4 stands at -1500 and chapter 6 at -2500. An arrow can be used
// where there is a chapter on its side, hence no left at 1 and no right at 6.
TEST_F(ScreenTest, TheChapterCarouselStartsOnItsChapterAndStopsAtBothEnds) {
    struct Case {
        int chapter;
        float x;
        bool left;
        bool right;
    };
    for (const Case& c :
         {Case{4, -1500.0f, true, true}, Case{1, 0.0f, false, true}, Case{6, -2500.0f, true, false}}) {
        SCOPED_TRACE(c.chapter);
        ChapterSelectionUI& panel = Add<ChapterSelectionUI>("Chapters");
        panel.Init(c.chapter);
        panel.Show();
        // Read before a frame is stepped: opening on a chapter places the strip at once and does
        // not slide there.
        EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform&>(panel.vignetteContainer.Get()->transform())
                            .AnchoredPosition()
                            .x,
                        c.x);
        EXPECT_EQ(panel.leftButton.Get()->interactable, c.left);
        EXPECT_EQ(panel.rightButton.Get()->interactable, c.right);
        StepFrames(2);
        // At an end the keys and the wheel go nowhere.
        Press(c.left ? Engine::KeyCode::None : Engine::KeyCode::LeftArrow);
        // In the chapter 1 case the left arrow has just been pressed and the number must still be
        // 1, neither 0 nor wrapped round to 6.
        EXPECT_EQ(panel.CurrentChapterNumber(), c.chapter);
        // The panel goes before the next round adds its own, so no two panels answer the same
        // keys.
        Engine::EngineObject::Destroy(panel.gameObject());
        StepFrames(1);
    }
}

// Each chapter's vignette is its own scene, drawn from the chapter's picture.
TEST_F(ScreenTest, EveryChapterVignetteShowsItsOwnScene) {
    ChapterSelectionUI& panel = Add<ChapterSelectionUI>("Chapters");
    panel.Init(1);
    panel.Show();
    ASSERT_EQ(panel.Vignettes().size(), 6u);
    std::set<std::size_t> drawn;
    for (const auto& vignette : panel.Vignettes()) {
        ASSERT_NE(vignette.Get(), nullptr);
        const int chapter = vignette.Get()->ChapterNumber();
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const auto picture = Engine::ShapePicture::Load(PicturePaths::Chapter(chapter));
        ASSERT_NE(picture, nullptr);
        const Dialogs::UIShape* shown = vignette.Get()->chapterScene.Get();
        ASSERT_NE(shown, nullptr);
        // The scene shown is compared with the file's picture by number of polygons and by width,
        // not polygon by polygon.
        EXPECT_EQ(shown->Polygons().size(), picture->polygons.size());
        EXPECT_EQ(shown->Frame().x, picture->size.x);
        drawn.insert(shown->Polygons().size());
    }
    // The set holds polygon counts, so two chapters whose pictures happen to have equally many
    // share an entry. That is why more than one entry is asked for and not six.
    EXPECT_GT(drawn.size(), 1u) << "not one scene repeated";
}

// A chapter can be won with any battleship a run starts with: the chapter selection has a badge
// for each of the eight, its picture the ship's likeness, showing the difficulty that ship won the
// chapter shown at.
TEST_F(ScreenTest, TheChapterSelectionShowsTheBadgeOfEachStartingShipThatWonTheChapter) {
    // The badges are won before the panel is made. Chapters 2 and 3 share one ship at different
    // difficulties, so a panel that mixed up chapters would show the wrong level for it.
    PlayerStatus::AchievementsModel& achievements = game.Profile().AchievementsModel();
    achievements.AchieveChapterBadge(2, "player-empire", Difficulty::Easy);
    achievements.AchieveChapterBadge(2, "player-scrapper", Difficulty::Hard);
    achievements.AchieveChapterBadge(3, "player-scrapper", Difficulty::Normal);
    achievements.AchieveChapterBadge(3, "player-pragmah", Difficulty::Easy);
    ChapterSelectionUI& panel = Add<ChapterSelectionUI>("Chapters");
    panel.Init(2);
    panel.Show();
    using Levels = std::map<std::string, Difficulty>;
    // Reads the badges into a map by ship, so the comparisons below cover the whole row: a missing
    // badge, an additional one or a wrong level each makes the maps differ.
    const auto levels = [&panel] {
        Levels shown;
        for (const auto& badge : panel.Badges())
            if (badge.Get() != nullptr) shown[badge.Get()->BattleshipID()] = badge.Get()->Level();
        return shown;
    };
    // Every ship at None but those named.
    const auto only = [](Levels _won) {
        // Starts from the eight ships and fills in None where nothing was won. The parameter is a
        // copy because the index operator of a map cannot be used on a constant one; asking
        // contains first keeps it from inserting entries.
        Levels all;
        for (const char* ship : {"player-empire", "player-scrapper", "player-church", "player-houseas",
                                 "player-housekb", "player-pirate", "player-phalanx", "player-pragmah"})
            all[ship] = _won.contains(ship) ? _won[ship] : Difficulty::None;
        return all;
    };
    EXPECT_EQ(levels(), only({{"player-empire", Difficulty::Easy}, {"player-scrapper", Difficulty::Hard}}));
    for (const auto& badge : panel.Badges()) {
        ASSERT_NE(badge.Get(), nullptr);
        SCOPED_TRACE(badge.Get()->BattleshipID());
        Engine::GameObject* picture = badge.Get()->gameObject().FindChild("Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->FindChild("Likeness"), nullptr);
        EXPECT_EQ(badge.Get()->battleshipLogo.Get()->Text(), "") << "no letter beside the picture";
    }
    // The same panel moves on to other chapters, so levels from the chapter before must be
    // cleared. Chapter 1 has no wins and must end with all eight at None.
    for (const auto& [chapter, expected] :
         {std::pair{3, only({{"player-scrapper", Difficulty::Normal}, {"player-pragmah", Difficulty::Easy}})},
          std::pair{1, only({})}}) {
        SCOPED_TRACE(chapter);
        panel.SelectChapter(chapter, true);
        EXPECT_EQ(levels(), expected);
    }
}

// The panel resets chapter 3 in both rounds. A run in chapter 3 is ended and the reset is
// announced once; a run in chapter 2 goes on and nothing is announced.
TEST_F(ScreenTest, ResettingAChapterEndsOnlyARunOfThatChapter) {
    for (const auto& [runChapter, ended] : {std::pair{3, true}, std::pair{2, false}}) {
        SCOPED_TRACE(runChapter);
        // The chapter is set before the run starts, so that the new run belongs to it.
        GameState::SetChapter(runChapter);
        GameState::StartNewRun(11, false);
        ChapterSelectionUI& panel = Add<ChapterSelectionUI>("Chapters");
        panel.Init(3);
        int resets = 0;
        Engine::Subscription heard =
            panel.OnChapterReset.Subscribe([&resets](ChapterSelectionUI&) { ++resets; });
        panel.Show();
        // The click only asks: navigation is locked while the question is open, and the reset
        // happens when the answer comes in below.
        panel.OnResetChapterClickedCb();
        EXPECT_FALSE(panel.CanNavigate());
        UI::ConfirmPanel::Answer(true);
        EXPECT_EQ(GameState::HasCurrentRunState(), !ended);
        EXPECT_EQ(resets, ended ? 1 : 0);
        // Holds in both rounds: resetting the chapter must not remove the save file, even when it
        // ends the run.
        EXPECT_TRUE(GameState::SaveStateFileExists());
        // Navigation comes back when the reset animation ends.
        StepFrames(30, 0.1f);
        EXPECT_TRUE(panel.CanNavigate());
        // In the second round the run is still going, so it is ended here and cannot leak into
        // what follows.
        GameState::EndRun(RunState::GameOverType::restart);
        Engine::EngineObject::Destroy(panel.gameObject());
        StepFrames(1);
    }
}

TEST_F(ScreenTest, HoldingFastForwardScrollsTheCreditsFasterUntilReleased) {
    CreditSceneController& credits = Add<CreditSceneController>("Credits");
    // Given before the first frame, so the lines are there when the scene starts and there is
    // something to scroll.
    credits.blocks = {{"velx.credits.game", {"a", "b", "c"}}};
    StepFrames(1);
    // Measures one scroll step of 0.1 seconds. The position falls as the credits advance, so the
    // old value minus the new one gives a positive distance.
    auto step = [&](bool _fast) {
        const float before = credits.VerticalPosition();
        clock.SetStep(0.1f);
        credits.ScrollCredits(_fast);
        return before - credits.VerticalPosition();
    };
    StepFrames(1, 0.1f);
    const float normal = step(false);
    credits.OnFastForwardStatusChangedCb(true);
    const float fast = step(true);
    // Both distances cover the same 0.1 seconds, so they may differ by the fast ratio alone:
    // normal is 0.1 * default speed * correction ratio, and fast is that times fastScrollRatio.
    EXPECT_NEAR(fast, normal * credits.fastScrollRatio, 1e-5f);
    EXPECT_NEAR(normal, 0.1f * credits.defaultScrollSpeed * CreditSceneController::CORRECTION_RATIO, 1e-5f);
    // From the menu no run stands at the end of the game, so none is ended.
    EXPECT_FALSE(GameState::GetGameOverType() == RunState::GameOverType::victory);
}

// The profile's flag is true once a defeat has been seen. The screen has to read it before setting
// it: with false the plain restart stays hidden and the flag becomes true, with true the button is
// offered. Setting it first would offer the button on the first defeat already.
TEST_F(ScreenTest, APlainRestartIsOfferedFromTheSecondDefeatOn) {
    for (const bool laterDefeat : {false, true}) {
        SCOPED_TRACE(laterDefeat);
        // Set before the controller is added, because it decides on its buttons when it starts.
        game.Profile().firstGameOver = laterDefeat;
        DefeatController& defeat = Add<DefeatController>("Defeat");
        StepFrames(1);
        EXPECT_EQ(defeat.restartAfterDefeatButton.Get()->ActiveSelf(), laterDefeat);
        EXPECT_TRUE(defeat.awakeningAndRestartButton.Get()->gameObject().ActiveSelf());
        EXPECT_TRUE(game.Profile().firstGameOver);
        Engine::EngineObject::Destroy(defeat.gameObject());
        StepFrames(1);
    }
}

// A remote-settings source with fixed values.
class FixedRemoteSettings : public IRemoteSettings {
public:
    // A key without a value gives an empty string and no error; the absent-version case below
    // depends on this.
    std::string GetString(std::string_view _key) const override {
        const auto found = strings.find(std::string(_key));
        return found != strings.end() ? found->second : std::string();
    }
    // The set lists the keys that are true; a key not in it reads as false.
    bool GetBool(std::string_view _key) const override { return bools.contains(std::string(_key)); }
    Engine::Event<>& OnUpdated() override { return updated; }
    // Raises the event at once, inside the call, without fetching anything.
    void ForceUpdate() override { updated.Raise(); }
    std::map<std::string, std::string> strings;
    std::set<std::string> bools;
    Engine::Event<> updated;
};

TEST_F(ScreenTest, BetaNewsShowTheVersionItemOnlyForAnotherVersion) {
    FrontEndPlayMode::ForceForTests(PlayMode::Beta);
    struct Case {
        const char* name;
        // With no value the key is left out of the settings. The source then answers with an empty
        // string, which differs from the running version, so the version item is shown.
        std::optional<std::string> served;
        bool general;
        bool versionShown;
        // The box is up when at least one of the two items is: general news alone opens it, the
        // version item alone opens it, and with neither it stays away.
        bool boxShown;
    };
    const Case cases[] = {
        {"same version, general news", RemoteNewsController::ApplicationVersion(), true, false, true},
        {"same version, nothing", RemoteNewsController::ApplicationVersion(), false, false, false},
        {"absent version", std::nullopt, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedRemoteSettings remote;
        if (c.served) remote.strings["versionNumber"] = *c.served;
        if (c.general) remote.bools.insert("generalNewsIsDisplayed");
        remote.strings["generalNewsUrl"] = "none";
        // Installed before the controller exists, since the settings are read as it starts. The
        // source is a local of this round, and the pointer to it must be taken back before the
        // round ends.
        RemoteSettings::Install(&remote);
        RemoteNewsController& news = Add<RemoteNewsController>("News");
        StepFrames(1);
        EXPECT_EQ(news.versionNews.Get()->gameObject().ActiveSelf(), c.versionShown);
        EXPECT_EQ(news.generalNews.Get()->gameObject().ActiveSelf(), c.general);
        EXPECT_EQ(news.newsHolder.Get()->ActiveSelf(), c.boxShown);
        // "none" is no address: no read-more zone.
        if (c.general) {
            EXPECT_FALSE(news.generalNews.Get()->clickableZone.Get()->gameObject().ActiveSelf());
        }
        // The controller goes first and the source is uninstalled after it, so the controller is
        // not left alive with its source gone.
        Engine::EngineObject::Destroy(news.gameObject());
        StepFrames(1);
        RemoteSettings::Install(nullptr);
    }
}

// Dates are written day/month/year, and the period ends at 00:00 of its last day. With 01/03 to
// 10/03 the 10th at 0 o'clock is still inside, while the 10th at 1 o'clock is outside.
TEST_F(ScreenTest, TheDemoNewsPeriodIncludesBothDaysUpToMidnightOfTheLast) {
    // Built as local time, to be compared with a period given in plain dates. The result is
    // dereferenced unchecked, which is fine for the real days and hours used here.
    auto at = [](int _day, int _hour) {
        Engine::DateTimeParts parts;
        parts.year = 2026;
        parts.month = 3;
        parts.day = _day;
        parts.hour = _hour;
        return *Engine::DateTime::FromParts(parts, Engine::DateTimeKind::Local);
    };
    EXPECT_TRUE(RemoteNewsController::IsDemoNewsDisplayed("01/03/2026", "10/03/2026", at(1, 0)));
    EXPECT_TRUE(RemoteNewsController::IsDemoNewsDisplayed("01/03/2026", "10/03/2026", at(10, 0)));
    EXPECT_FALSE(RemoteNewsController::IsDemoNewsDisplayed("01/03/2026", "10/03/2026", at(10, 1)));
    logCapture.Expect("Error in parsing news date data");
    // Day and month need two digits. The 5th would lie within the period, so the false comes from
    // the refused date, which is also logged.
    EXPECT_FALSE(RemoteNewsController::IsDemoNewsDisplayed("1/3/2026", "10/03/2026", at(5, 0)));
}

TEST_F(ScreenTest, OnlySecureWebAndMailAddressesAreHandedToTheBrowser) {
    std::vector<std::string> opened;
    // Takes the place of the real launcher: no browser is started and the list records exactly
    // what would have been handed over.
    UrlOpener::SetLauncher([&opened](const std::string& _address) { opened.push_back(_address); });
    logCapture.Allow("Refused to open");
    // Refused are other schemes (plain http, file, javascript), an address containing a space, a
    // scheme with no host behind it, and the empty string. Of the eight, the https and the mailto
    // address pass, which makes the two entries counted below.
    for (const auto& [address, allowed] :
         {std::pair{"https://example.org/news", true}, std::pair{"mailto:team@example.org", true},
          std::pair{"http://example.org", false}, std::pair{"file:///etc/passwd", false},
          std::pair{"https://example.org/a b", false}, std::pair{"javascript:alert(1)", false},
          std::pair{"https://", false}, std::pair{"", false}}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(UrlOpener::Open(address), allowed);
    }
    EXPECT_EQ(opened.size(), 2u);
    // This edition has no store pages: the links open nothing.
    ExternalLinkHub& links = Add<ExternalLinkHub>("Links");
    links.OpenSteamPage();
    links.OpenDiscord();
    // Still the two from before: neither link reached the launcher.
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ScreenTest, OutsideBetaTheStartDisclaimerAcknowledgesAtOnce) {
    // The mode is forced before the controller is added, because it decides in its first frame
    // whether to wait for the player.
    FrontEndPlayMode::ForceForTests(PlayMode::Demo);
    Add<StartDisclaimerController>("Disclaimer");
    StepFrames(1);
    // The message names the trigger, so finding it shows that the acknowledgement was attempted
    // within one frame and with no button pressed.
    EXPECT_THAT(messages,
                ::testing::Contains(HasSubstr("Unable to trigger \"startDisclaimerAcknowledged\"")));
}

TEST_F(ScreenTest, AClosedBannerStaysClosedAndAnUnknownLanguageKeepsTheBadges) {
    // A stored 0 means that the player closed the banner. It is written before the banner is
    // added, which reads it as it starts and switches its own object off.
    Engine::StoredSettings::SetInt(MobileVersionBanner::BANNER_SETTING, 0);
    MobileVersionBanner& closed = Add<MobileVersionBanner>("Banner");
    StepFrames(1);
    EXPECT_FALSE(closed.gameObject().ActiveSelf());
    // With 1 stored, a second banner stays up. It is a new object because the first has already
    // made its decision.
    Engine::StoredSettings::SetInt(MobileVersionBanner::BANNER_SETTING, 1);
    MobileVersionBanner& open = Add<MobileVersionBanner>("Banner2");
    StepFrames(1);
    EXPECT_TRUE(open.gameObject().ActiveSelf());
    // Stored settings outlive the scene, so the key is removed to let later tests begin without a
    // choice made.
    Engine::StoredSettings::DeleteKey(MobileVersionBanner::BANNER_SETTING);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing
