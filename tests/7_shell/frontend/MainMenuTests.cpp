#include "FrontEndFixture.h"

#include "7_shell/frontend/chapters/ChapterSelectionUI.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFiles.h"
#include "3_services/platform/CloudSaveManager.h"
#include "3_services/platform/ICloudSaveHandler.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

namespace Velmora::FrontEnd::Testing {
namespace {

// A cloud store that has a save and counts the fetches asked of it (never answering them).
class CountingCloud : public Platform::ICloudSaveHandler {
public:
    std::string Key() const override { return "test"; }
    bool Enabled() const override { return true; }
    bool HasCloudSave() const override { return true; }
    void SaveGame(std::string_view, Platform::CloudSaveSaveGameCallback) override {}
    void FetchMostRecentGame(std::string_view, Platform::CloudSaveFetchGameCallback) override { ++fetches; }
    void DeleteSaveGame(Platform::CloudSaveDeleteGameCallback) override {}
    int fetches = 0;
};

class MainMenuTest : public FrontEndFixture {
protected:
    void TearDown() override {
        Platform::CloudSaveManager::Reset();
        FrontEndFixture::TearDown();
    }
    // The menu screen as its layout builds it, after its first frame.
    MainMenuControllerBehaviour& OpenMenu() {
        menuObject = &scene->CreateGameObject("Menu");
        menuObject->SetActive(false);
        auto& machine = menuObject->AddComponent<Engine::StateMachineComponent>();
        std::string error;
        auto graph = Engine::StateMachineGraph::Load("fsm/Menu", &error);
        EXPECT_TRUE(graph) << error;
        if (graph) machine.SetGraph(std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        MainMenuControllerBehaviour& menu = menuObject->AddComponent<MainMenuControllerBehaviour>();
        menuObject->SetActive(true);
        StepFrames(1);
        return menu;
    }
    std::string MenuState() const {
        auto* machine = menuObject->GetComponent<Engine::StateMachineComponent>();
        return machine != nullptr && machine->Machine() != nullptr
                   ? std::string(machine->Machine()->ActiveStateName())
                   : "";
    }

    Engine::GameObject* menuObject = nullptr;
};

TEST_F(MainMenuTest, AFirstStartIsInChapterOneWithNoIntroToReplay) {
    MainMenuControllerBehaviour& menu = OpenMenu();
    EXPECT_EQ(GameState::CurrentChapterNumber(), 1);
    EXPECT_TRUE(menu.IsPlayerFirstStart());
    EXPECT_FALSE(menu.introButton.Get()->ActiveSelf());
    EXPECT_FALSE(menu.continueGameButton.Get()->interactable);
    EXPECT_FALSE(menu.ClickBlockerOn());
}

TEST_F(MainMenuTest, TheMenuTakesClicksFromTheFirstFrameOfItsFadeIn) {
    MainMenuControllerBehaviour& menu = OpenMenu();
    menu.DelayedInitialization({}, true);
    EXPECT_TRUE(menu.ClickBlockerOn());
    // Shown after 2 s over 0.5 s: nothing shows before 2 s, and the fade's first frame answers.
    StepFrames(1, 1.9f);
    EXPECT_TRUE(menu.ClickBlockerOn());
    StepFrames(1, 0.12f);
    EXPECT_FALSE(menu.ClickBlockerOn());
    EXPECT_NE(menu.uiControl.Get()->State(), UI::UIGroupManagerState::shown);
}

TEST_F(MainMenuTest, ANewRunWarnsOnlyWhenItWouldEndTheRunInProgress) {
    // No run: straight to the new run.
    MainMenuControllerBehaviour& menu = OpenMenu();
    menu.StartGameButtonClick();
    EXPECT_FALSE(UI::ConfirmPanel::HasPendingQuestion());
    EXPECT_EQ(MenuState(), "StartingGame");
    EXPECT_TRUE(game.Profile().firstStartDone);
}

// The first start in chapter five is the one the intro tells the truth about the tower in, once: the
// run it starts marks the profile, and the next start in the chapter is an ordinary one.
TEST_F(MainMenuTest, TheFirstStartOfChapterFiveIsMarkedOnTheProfileByTheRunItStarts) {
    game.Profile().firstStartDone = true;
    GameState::SetChapter(5);
    GameState::ImmediateSave();
    SaveFiles::WaitForSaves();
    MainMenuControllerBehaviour& menu = OpenMenu();
    SaveState* profile = GameState::CurrentSaveState();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(menu.IsPlayerFirstChapterFiveStart());
    menu.StartGameButtonClick();
    EXPECT_EQ(MenuState(), "StartingGame");
    EXPECT_TRUE(profile->firstStartChapter5Done);
    EXPECT_FALSE(menu.IsPlayerFirstChapterFiveStart());
    // A first start elsewhere leaves chapter five's to come.
    profile->firstStartChapter5Done = false;
    GameState::SetChapter(4);
    EXPECT_FALSE(menu.IsPlayerFirstChapterFiveStart());
}

TEST_F(MainMenuTest, WithARunTheNewRunAsksFirstAndARefusalKeepsTheRun) {
    // Without the fight model linked, the battleship's fight-side parts are reported missing.
    logCapture.Allow("No fight-side factory registered");
    GameState::StartNewRun(3, true);
    game.Run().SetBattleShip("player-empire", {});
    GameState::ImmediateSave();
    SaveFiles::WaitForSaves();
    MainMenuControllerBehaviour& menu = OpenMenu();
    ASSERT_TRUE(GameState::HasCurrentRunState());
    EXPECT_TRUE(menu.continueGameButton.Get()->interactable);
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        menu.StartGameButtonClick();
        ASSERT_TRUE(UI::ConfirmPanel::HasPendingQuestion());
        EXPECT_EQ(UI::ConfirmPanel::PendingMessage(),
                  Tools::Internationalization::i18n::t("velx.runState.deletionWarning"));
        UI::ConfirmPanel::Answer(confirmed);
        EXPECT_EQ(MenuState(), confirmed ? "StartingGame" : "Menu");
    }
}

TEST_F(MainMenuTest, AChapterChosenInThePanelIsWrittenToTheProfileBeforeTheRunStarts) {
    game.Profile().AchievementsModel().Achieve("achievement_story_ending_earth");
    MainMenuControllerBehaviour& menu = OpenMenu();
    ChapterSelectionUI& panel = *menu.chapterPanel.Get();
    panel.Show();
    panel.SelectChapter(3, true);
    // Whichever vignette is clicked, the panel's chapter starts.
    panel.Vignettes()[0].Get()->Choose();
    EXPECT_EQ(GameState::CurrentChapterNumber(), 3);
    EXPECT_EQ(MenuState(), "StartingGame");
}

TEST_F(MainMenuTest, TheCloudSaveIsFetchedOncePerProcess) {
    logCapture.Allow("Unable to find key: 'velx.ui.test");
    CountingCloud cloud;
    Platform::CloudSaveManager::InstallHandlerForTests(&cloud);
    OpenMenu();
    Engine::SceneManager::UnloadScene(*scene);
    StepFrames(1);
    scene = &Engine::SceneManager::CreateScene("Screen");
    OpenMenu();
    StepFrames(2);
    EXPECT_EQ(cloud.fetches, 1);
}

}  // namespace
}  // namespace Velmora::FrontEnd::Testing
