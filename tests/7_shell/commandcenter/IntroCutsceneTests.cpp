#include "HubTestSupport.h"

#include "7_shell/commandcenter/cutscenes/CS001Controller.h"
#include "7_shell/commandcenter/cutscenes/IAwakeningSequence.h"
#include "7_shell/commandcenter/cutscenes/IIntroMainMenu.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TimelineAsset.h"
#include "1_foundation/engine/TimelinePlayer.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Velmora::Cutscenes {
namespace {

// The menu the intro plays behind, as the intro sees it.
class IntroMenuDouble : public IIntroMainMenu {
public:
    void DelayedInitialization(StartCallback _callback, bool _launchMusic) override {
        ++initialisations;
        answer = std::move(_callback);
        musicLaunched = _launchMusic;
    }
    void Hide(std::function<void()> _callback) override {
        ++hides;
        if (_callback) _callback();
    }
    void StartGame() override { ++gamesStarted; }
    void ActivateMenuMusic(bool _activate) override { musicLaunched = _activate; }
    bool IsPlayerFirstStart() const override { return firstStart; }
    bool IsPlayerFirstChapterFiveStart() const override { return firstChapterFiveStart; }

    bool firstStart = false;
    bool firstChapterFiveStart = false;
    int initialisations = 0;
    int hides = 0;
    int gamesStarted = 0;
    bool musicLaunched = false;
    StartCallback answer;
};

// The awakening's animation sequence: it records the dialog it is given and the jumps to its end.
class AwakeningSequenceDouble : public Engine::ComponentOf<AwakeningSequenceDouble>,
                                public IAwakeningSequence {
public:
    const std::string& DialogueId() const override { return dialogueId; }
    void SetDialogueId(std::string _dialogId) override { dialogueId = std::move(_dialogId); }
    void SkipToComplete() override { ++skips; }
    std::string dialogueId = "introduction_localizer";
    int skips = 0;
};

// The intro's scene on a new run's profile, without a root scene: its controller, a timeline of
// 200 s, the skip button and the awakening sequence, and the menu double when the case has one.
class IntroCutsceneTest : public CommandCenter::Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartRun();
        IntroCutsceneFlags::Reset();
        logCapture.Allow("There should be at least one fading ImageEffect On Scene(s)");
        logCapture.Allow("RootScene instance does not exists");
    }
    void TearDown() override {
        IntroMainMenu::Reset();
        IntroCutsceneFlags::Reset();
        EndRun();
        EngineFixture::TearDown();
    }
    CS001Controller& BuildIntro(bool _withMenu) {
        if (_withMenu) IntroMainMenu::Set(&menu);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("CS001_Rurirav_TheAwakening");
        Engine::GameObject& root = scene.CreateGameObject("Intro");
        root.SetActive(false);
        std::string error;
        auto timeline =
            Engine::TimelineAsset::FromJson(Engine::Json::parse(R"({"duration": 200})"), "intro", &error);
        EXPECT_TRUE(timeline.has_value()) << error;
        player = &root.AddComponent<Engine::TimelinePlayer>();
        player->SetTimeline(std::make_shared<const Engine::TimelineAsset>(*timeline));
        skip = &root.CreateChild("SkipButton").AddComponent<Engine::Button>();
        rig = &root.CreateChild("RigAnimationEventHandler").AddComponent<AwakeningSequenceDouble>();
        CS001Controller& intro = root.AddComponent<CS001Controller>();
        root.SetActive(true);
        return intro;
    }
    bool SkipShown() const { return skip->gameObject().ActiveSelf(); }
    // Plays the timeline on to `_time` (scaled seconds from where it stands).
    void PlayFor(double _seconds) { StepFrames(static_cast<int>(_seconds * 10.0), 0.1f); }

    IntroMenuDouble menu;
    Engine::TimelinePlayer* player = nullptr;
    Engine::Button* skip = nullptr;
    AwakeningSequenceDouble* rig = nullptr;
};

// The intro's ways to the menu and on to the run, case by case: the first start plays the
// travelling shot, a skip at 50 s jumps to the menu point and the skip button stays hidden once a
// game is started; a returning player is at the menu point after five frames, and after the start
// the skip button jumps to the dialog, then ends it; after a won run the start goes straight on;
// without a menu every skip ends the intro.
TEST_F(IntroCutsceneTest, TheIntroReachesTheMenuAndTheRunByEachPlayersWay) {
    struct IntroCase {
        const char* name;
        bool withMenu;
        bool firstStart;
        bool wonLastRun;
    };
    const IntroCase cases[] = {
        {"first start", true, true, false},
        {"returning player", true, false, false},
        {"after a won run", true, false, true},
        {"no main menu", false, false, false},
    };
    for (const IntroCase& c : cases) {
        SCOPED_TRACE(c.name);
        menu = IntroMenuDouble();
        menu.firstStart = c.firstStart;
        game.Profile().hasWonLastRun = c.wonLastRun;
        CS001Controller& intro = BuildIntro(c.withMenu);
        StepFrames(1);
        if (!c.withMenu) {
            // The travelling shot plays; any skip ends the intro and goes back to the menu.
            EXPECT_TRUE(player->IsPlaying());
            EXPECT_TRUE(SkipShown());
            const std::size_t logged = messages.size();
            intro.Skip();
            bool exitSent = false;
            for (std::size_t i = logged; i < messages.size(); ++i)
                exitSent = exitSent || messages[i].find("\"exit-cutscene\"") != std::string::npos;
            EXPECT_TRUE(exitSent) << "the root is asked for \"exit-cutscene\"";
            IntroMainMenu::Reset();
            Engine::SceneManager::Reset();
            continue;
        }
        if (c.firstStart) {
            EXPECT_TRUE(player->IsPlaying());
            EXPECT_TRUE(SkipShown());
            EXPECT_TRUE(skip->interactable);
            PlayFor(50.0);
            EXPECT_NEAR(player->Time(), 50.0, 0.2);
            intro.Skip();
        } else {
            // Five frames later the intro stands at the menu point by itself.
            StepFrames(3);
            EXPECT_EQ(intro.skipNumber, 0);
            StepFrames(3);
        }
        EXPECT_EQ(intro.skipNumber, 1);
        EXPECT_DOUBLE_EQ(player->Time(), CS001Controller::MENU_TIME);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_FALSE(SkipShown());
        EXPECT_EQ(rig->dialogueId,
                  c.firstStart ? "introduction_localizer" : CS001Controller::ChapterRecapDialog());
        // The timeline's pauser hands over to the menu, with its music.
        intro.PauseForMenu();
        ASSERT_EQ(menu.initialisations, 1);
        EXPECT_TRUE(menu.musicLaunched);
        int started = 0;
        menu.answer([&started] { ++started; });
        EXPECT_EQ(menu.hides, 1);
        if (c.wonLastRun) {
            // No awakening scene: the run starts at once.
            EXPECT_EQ(started, 1);
            EXPECT_FALSE(player->IsPlaying());
        } else if (c.firstStart) {
            // The awakening and its dialog play in full: no skip button.
            EXPECT_TRUE(player->IsPlaying());
            EXPECT_FALSE(SkipShown());
            intro.OnDialogEndedCallback();
            EXPECT_EQ(started, 1);
        } else {
            EXPECT_TRUE(player->IsPlaying());
            EXPECT_TRUE(SkipShown());
            EXPECT_TRUE(skip->interactable);
            intro.Skip();
            EXPECT_DOUBLE_EQ(player->Time(), CS001Controller::DIALOGUE_TIME);
            EXPECT_EQ(rig->skips, 1);
            EXPECT_EQ(intro.skipNumber, 2);
            EXPECT_FALSE(SkipShown());
            EXPECT_EQ(started, 0);
            intro.Skip();
            EXPECT_EQ(started, 1);
        }
        IntroMainMenu::Reset();
        Engine::SceneManager::Reset();
    }
}

// A skip between the menu point and the dialog, once the timeline is past 120 s, does nothing.
TEST_F(IntroCutsceneTest, ASkipPastTheDialogsTimeAtTheSecondStageDoesNothing) {
    menu.firstStart = false;
    CS001Controller& intro = BuildIntro(true);
    StepFrames(7);
    ASSERT_EQ(intro.skipNumber, 1);
    player->SetTime(125.0);
    intro.Skip();
    EXPECT_EQ(intro.skipNumber, 1);
    EXPECT_EQ(rig->skips, 0);
    EXPECT_DOUBLE_EQ(player->Time(), 125.0);
}

// After a defeat with the recap, and on the first start of chapter five after the chapter-four
// ending, the intro goes past the menu to the awakening's dialog, whose end starts the game; the
// flag is cleared once the black screen is gone.
TEST_F(IntroCutsceneTest, TheRecapAndTheChapterFiveOpeningGoPastTheMenuToTheDialog) {
    struct FlagCase {
        const char* name;
        bool* flag;
        bool chapterFive;
        const char* dialog;
    };
    const FlagCase cases[] = {
        {"restart and recap", &IntroCutsceneFlags::isFromRestartAndRecap, false, nullptr},
        {"chapter five", &IntroCutsceneFlags::isFromChapterFour, true, CS001Controller::CHAPTER_FIVE_DIALOG},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        menu = IntroMenuDouble();
        menu.firstChapterFiveStart = c.chapterFive;
        *c.flag = true;
        CS001Controller& intro = BuildIntro(true);
        StepFrames(1);
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(rig->dialogueId, c.dialog != nullptr ? c.dialog : CS001Controller::ChapterRecapDialog());
        EXPECT_TRUE(menu.musicLaunched);
        StepFrames(6);
        EXPECT_EQ(intro.skipNumber, 2);
        EXPECT_EQ(rig->skips, 1);
        EXPECT_EQ(menu.initialisations, 0);
        intro.OnDialogEndedCallback();
        EXPECT_EQ(menu.gamesStarted, 1);
        IntroMainMenu::Reset();
        Engine::SceneManager::Reset();
    }
}

}  // namespace
}  // namespace Velmora::Cutscenes
