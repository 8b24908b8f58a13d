/*
 * Exercises RootScene's static entry points and the loading and reloading controllers with no root
 * scene present, and checks what they leave in GameState, the profile and the log. The tests start
 * from one fixture holding a game and a log capture, with RootScene reset on both sides of the
 * test body. Messages a test is bound to provoke are announced to the log capture before the call
 * that causes them. Two recording doubles take the place of the options screen and the game menu;
 * they are registered by address, so a test has to unregister them before they go out of scope.
 */
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "4_game/root/ReloadingScreenController.h"
#include "4_game/root/RootComponents.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rootview/LoadingController.h"
#include "5_kit/rootview/RootViewComponents.h"

#include "1_foundation/core/SceneNameExtensions.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

namespace Velmora::Root {
namespace {

using GameOverType = RunState::GameOverType;

// A game with its configuration and profile, and no root scene (confined mode).
class RootFlowTest : public ::testing::Test {
protected:
    // The fixture's members are built before SetUp and destroyed after TearDown, so both resets
    // run while the game and the log capture are still alive.
    void SetUp() override { RootScene::Reset(); }
    void TearDown() override { RootScene::Reset(); }

    // Declared before the log capture, so the game is built first and destroyed last.
    TestSupport::RunGame game;
    TestSupport::LogCapture log;
};

// Of the four strategies only RestartGame swaps the run for another one; the others must leave the
// very same object in place.
TEST_F(RootFlowTest, TheReloadingScreenCarriesOutEachStrategy) {
    log.Allow("Time span between two immediate saves").Allow("StartNewRun");
    log.Allow("RootScene instance does not exists");
    struct Case {
        ReloadingStrategy strategy;
        bool runKeptAsItWas;  // the same run object is held afterwards
        bool runHeld;
    };
    for (const Case& c :
         {Case{ReloadingStrategy::ContinueGame, true, true},
          Case{ReloadingStrategy::RestartGame, false, true},
          Case{ReloadingStrategy::ReturnToMenu, true, true}, Case{ReloadingStrategy::None, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.strategy));
        GameState::StartNewRun(5, false);
        // A weak pointer doesn't keep the old run alive. If a restart frees it, lock() gives null,
        // which differs from the new run's address, so the comparison below is false as the table
        // expects.
        const std::weak_ptr<RunState> before = GameState::CurrentRunStatePtr();
        GameState::SetGameOverType(GameOverType::returnToMenu);  // a run left for the menu is kept
        // Set before the controller is created and stepped, so the step already finds this case's
        // strategy.
        GameState::SetReloadingStrategy(c.strategy);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("ReloadingScreen");
        scene.CreateGameObject("Reloading").AddComponent<ReloadingScreenController>();
        Engine::SceneManager::StepUpdate();
        EXPECT_EQ(GameState::HasCurrentRunState(), c.runHeld);
        EXPECT_EQ(before.lock().get() == GameState::CurrentRunState(), c.runKeptAsItWas);
        // The controller's scene is unloaded and the frame ended before the next case, so that two
        // controllers don't meet in one step.
        Engine::SceneManager::UnloadScene(scene);
        Engine::SceneManager::EndFrame();
    }
}

TEST_F(RootFlowTest, RestartingAfterAnythingButVictoryClearsTheLastRunsWin) {
    log.Allow("RootScene instance does not exists");
    for (const auto& [type, stillWon] :
         {std::pair{GameOverType::defeat, false}, std::pair{GameOverType::restart, false},
          std::pair{GameOverType::victory, true}}) {
        // Set again on each pass because the defeat and restart passes clear it; otherwise the
        // victory pass would start from false and could not show that the win is kept.
        game.Profile().hasWonLastRun = true;
        // Gives the call a scene to clear; without it, the none expected below could be left over
        // from the pass before.
        GameState::SetCurrentScene(SceneName::Navigation);
        RootScene::EndRunAndRestart(type, true);
        EXPECT_EQ(game.Profile().hasWonLastRun, stillWon);
        EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::RestartGame);
        EXPECT_EQ(GameState::MainScene(), SceneName::none);
        EXPECT_EQ(GameState::GetGameOverType(), type);
    }
    // With false as the second argument the strategy becomes ReturnToMenu, where the calls above
    // passed true and got RestartGame.
    RootScene::EndRunAndRestart(GameOverType::returnToMenu, false);
    EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::ReturnToMenu);
}

TEST_F(RootFlowTest, WithoutARootAnEventIsReportedAndNotSent) {
    log.Allow("RootScene instance does not exists");
    std::vector<std::string> warnings;
    // The handler writes to warnings by reference. The vector is declared first, so it outlives
    // the subscription.
    const Engine::Subscription listening =
        Engine::PlatformLog::OnMessage().Subscribe([&](const Engine::LogMessage& _message) {
            if (_message.type == Engine::LogType::Warning) warnings.push_back(_message.text);
        });
    RootScene::TriggerEvent("goToMenu");
    // Comparing the whole vector also proves that there was exactly one warning.
    EXPECT_EQ(warnings,
              std::vector<std::string>{"RootScene instance does not exists. Unable to trigger \"goToMenu\""});
    EXPECT_EQ(RootScene::Instance(), nullptr);
}

// The CS prefix doesn't decide the kind: Credits counts as a cutscene, while CS003 and CS006 do
// not.
TEST_F(RootFlowTest, ScreenNamesAndKinds) {
    EXPECT_TRUE(SceneNameExtensions::IsCutscene(SceneName::Credits));
    EXPECT_FALSE(SceneNameExtensions::IsCutscene(SceneName::CS003_Awakening_Scene));
    EXPECT_FALSE(SceneNameExtensions::IsCutscene(SceneName::CS006_Earth_Ending));
    EXPECT_TRUE(SceneNameExtensions::StartsFromMenu(SceneName::CS000_Vadar_Cryopod_Awakening));
    EXPECT_FALSE(SceneNameExtensions::StartsFromMenu(SceneName::CS100_Vidiza));
    EXPECT_EQ(SceneNameExtensions::ToString(SceneName::CS100_Vidiza), "CS100_Vidiza");
    EXPECT_EQ(SceneNameExtensions::Parse("RunCustomization"), SceneName::RunCustomization);
}

TEST_F(RootFlowTest, TheLoadingArtworkFitsTheDeviceAndChaptersOutsideTheGameAreReported) {
    using RootView::LoadingController;
    // The 4K name needs both sizes to be large enough: 4096 with 2048 gets it, but 2048 with 4096
    // and 4096 with 1920 get 2K. Chapter 1 has its own artwork, while 2 and 3 share the Other
    // name.
    EXPECT_EQ(LoadingController::ArtworkName(1, 2048, 4096), "loadingScreenChapterOne2K");
    EXPECT_EQ(LoadingController::ArtworkName(3, 4096, 2048), "loadingScreenChapterOther4K");
    EXPECT_EQ(LoadingController::ArtworkName(2, 4096, 1920), "loadingScreenChapterOther2K");
    EXPECT_EQ(LoadingController::ChapterKey(6), "velx.chapter.six");
    // Chapter 6 still has a key; 7 is reported once and gives an empty key.
    log.Expect("This chapter doesn't exist 7", 1);
    EXPECT_EQ(LoadingController::ChapterKey(7), "");
}

}  // namespace
}  // namespace Velmora::Root

namespace Velmora::Root {
namespace {

// The options screen as a test double: it records how it was opened.
class RecordedOptions : public IOptionsMenu {
public:
    void Open(bool _fromGameMenu) override { opened.push_back(_fromGameMenu); }
    void Hide() override { ++hidden; }
    // Stays true after Hide, which only counts its calls.
    bool IsOpen() const override { return !opened.empty(); }
    std::vector<bool> opened;
    int hidden = 0;
};

// The game menu as a test double.
class RecordedGameMenu : public IGameMenu {
public:
    void Activate() override { active = true; }
    void Deactivate(bool) override { active = false; }
    // Opens only after Activate; Deactivate clears active but leaves open as it was.
    void Show() override { open = active; }
    bool IsOpen() const override { return open; }
    bool active = false;
    bool open = false;
};

TEST_F(RootFlowTest, TheOptionsScreenOpensThroughTheRootAndWithoutOneTheGameMenuComesBack) {
    log.Allow("No options screen is loaded");
    RecordedGameMenu menu;
    RootScene::SetGameMenu(&menu);
    RootScene::OpenOptionsMenu(true);
    // The double starts inactive, so this true can only come from the failed attempt to open the
    // options.
    EXPECT_TRUE(menu.active);
    EXPECT_TRUE(RootScene::GameMenuActive());

    RecordedOptions options;
    RootScene::SetOptionsMenu(&options);
    RootScene::OpenOptionsMenu(false);
    RootScene::OpenOptionsMenu(true);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(options.opened, (std::vector<bool>{false, true}));
    // Both doubles die with the test body, before TearDown resets RootScene, so they are
    // unregistered here. The options double would still report itself open, so the false below
    // depends on this too.
    RootScene::SetOptionsMenu(nullptr);
    RootScene::SetGameMenu(nullptr);
    EXPECT_FALSE(RootScene::MenuIsOpen());
}

TEST_F(RootFlowTest, ALanguageChangeFromTheOptionsReturnsToTheMenuAndKeepsTheRun) {
    log.Allow("RootScene instance does not exists").Allow("StartNewRun");
    RecordedOptions options;
    RootScene::SetOptionsMenu(&options);
    GameState::StartNewRun(4, false);
    RootScene::ChangeLanguageFromMenu("FR");
    EXPECT_EQ(options.hidden, 1);
    EXPECT_EQ(Tools::Internationalization::i18n::Instance().LanguageKey(), "FR");
    EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::ReturnToMenu);
    EXPECT_TRUE(GameState::HasCurrentRunState());
    // The language belongs to a shared instance that outlives the test, so it is set to EN for the
    // tests that follow.
    RootScene::ChangeGameLanguage("EN", {});
    RootScene::SetOptionsMenu(nullptr);
}

TEST_F(RootFlowTest, TheChapterEndOutsideTheLastSystemDoesNothing) {
    log.Allow("StartNewRun");
    GameState::StartNewRun(4, true);
    // The count and the chapter are noted after the run has started, so the checks below see only
    // what EndCurrentChapter changes.
    const std::size_t achievements = game.Profile().AchievementsModel().AchievementIds().size();
    const int chapter = GameState::CurrentChapterNumber();
    RootScene::EndCurrentChapter(true);
    EXPECT_TRUE(GameState::HasCurrentRunState());
    EXPECT_EQ(GameState::CurrentChapterNumber(), chapter);
    EXPECT_EQ(game.Profile().AchievementsModel().AchievementIds().size(), achievements);
    // No delayed save may be left pending either, as it would run after the call had returned.
    EXPECT_FALSE(GameState::DelayedSaveTween().IsActive());
}

}  // namespace
}  // namespace Velmora::Root
