/*
 * Checks how the game restarts, returns to the menu and loads its layouts. Most tests run without
 * a root scene, so they look at what is left in GameState's static fields: the reloading strategy,
 * the game over type, the scene and the run. EndRunAndRestart records a strategy there, and the
 * reloading screen's controller later carries it out. The last test stands apart from the fixture:
 * it registers the components itself, loads the shipped layouts and clears the shared state by
 * hand.
 */
#include "core/gamestate/RunTestSupport.h"

#include "core/root/ReloadingScreenController.h"
#include "core/root/RootComponents.h"
#include "core/view/RootViewComponents.h"
#include "definitions/ConfigurationHolder.h"
#include "frontend/options/OptionsComponents.h"
#include "tools/ToolsComponents.h"
#include "ui/InputToolkitComponents.h"
#include "ui/UIToolkitComponents.h"
#include "definitions/GameConfig.h"
#include "engine/RenderComponents.h"
#include "engine/StateMachineComponent.h"
#include "engine/StateMachineGraph.h"
#include "engine/UIComponents.h"
#include "core/root/RootScene.h"
#include "core/view/LoadingController.h"

#include "core/SceneNameExtensions.h"
#include "core/gamestate/GameState.h"
#include "core/profile/SaveState.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <gtest/gtest.h>

namespace Velmora::Root {
namespace {

using GameOverType = RunState::GameOverType;

// A game with its configuration and profile, and no root scene (confined mode).
class RootFlowTest : public ::testing::Test {
protected:
    // RootScene is reset on both sides, so a root left by an earlier test in the same process
    // cannot change these results.
    void SetUp() override { RootScene::Reset(); }
    void TearDown() override { RootScene::Reset(); }

    TestSupport::RunGame game;
    TestSupport::LogCapture log;
};

TEST_F(RootFlowTest, TheReloadingScreenCarriesOutEachStrategy) {
    log.Allow("Time span between two immediate saves").Allow("StartNewRun");
    log.Allow("RootScene instance does not exists");
    struct Case {
        ReloadingStrategy strategy;
        bool runKeptAsItWas;  // the same run object is held afterwards
        // Separate from the field above, because a restart replaces the run: RestartGame expects a
        // run to be held, but not the same one.
        bool runHeld;
    };
    for (const Case& c : {Case{ReloadingStrategy::ContinueGame, true, true},
                          Case{ReloadingStrategy::RestartGame, false, true},
                          Case{ReloadingStrategy::ReturnToMenu, true, true},
                          Case{ReloadingStrategy::None, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.strategy));
        GameState::StartNewRun(5, false);
        // A weak pointer does not keep the old run alive. If the restart frees it, lock() gives
        // null, which differs from the new run. A raw pointer could match by accident if the new
        // run were placed at the same address.
        const std::weak_ptr<RunState> before = GameState::CurrentRunStatePtr();
        GameState::SetGameOverType(GameOverType::returnToMenu);  // a run left for the menu is kept
        GameState::SetReloadingStrategy(c.strategy);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("ReloadingScreen");
        scene.CreateGameObject("Reloading").AddComponent<ReloadingScreenController>();
        // A single update must be enough for the controller to carry out the strategy.
        Engine::SceneManager::StepUpdate();
        EXPECT_EQ(GameState::HasCurrentRunState(), c.runHeld);
        EXPECT_EQ(before.lock().get() == GameState::CurrentRunState(), c.runKeptAsItWas);
        // Each round removes its own scene, so the next one does not step this round's controller
        // as well.
        Engine::SceneManager::UnloadScene(scene);
        Engine::SceneManager::EndFrame();
    }
}

TEST_F(RootFlowTest, RestartingAfterAnythingButVictoryClearsTheLastRunsWin) {
    log.Allow("RootScene instance does not exists");
    for (const auto& [type, stillWon] : {std::pair{GameOverType::defeat, false}, std::pair{GameOverType::restart, false},
                                        std::pair{GameOverType::victory, true}}) {
        // Set again in each round, since the defeat round has already cleared it and the restart
        // round would otherwise prove nothing.
        game.Profile().hasWonLastRun = true;
        // Gives each round a scene to leave, as the call is expected to end with MainScene() at
        // none.
        GameState::SetCurrentScene(SceneName::Navigation);
        RootScene::EndRunAndRestart(type, true);
        EXPECT_EQ(game.Profile().hasWonLastRun, stillWon);
        EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::RestartGame);
        EXPECT_EQ(GameState::MainScene(), SceneName::none);
        EXPECT_EQ(GameState::GetGameOverType(), type);
    }
    // The same entry point, given returnToMenu and false, asks for the menu instead of a new run.
    RootScene::EndRunAndRestart(GameOverType::returnToMenu, false);
    EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::ReturnToMenu);
}

TEST_F(RootFlowTest, WithoutARootAnEventIsReportedAndNotSent) {
    log.Allow("RootScene instance does not exists");
    std::vector<std::string> warnings;
    // Only warnings are collected, and the whole list is compared below, so a second warning would
    // fail the test as well.
    const Engine::Subscription listening =
        Engine::PlatformLog::OnMessage().Subscribe([&](const Engine::LogMessage& _message) {
            if (_message.type == Engine::LogType::Warning) warnings.push_back(_message.text);
        });
    RootScene::TriggerEvent("goToMenu");
    EXPECT_EQ(warnings, std::vector<std::string>{"RootScene instance does not exists. Unable to trigger \"goToMenu\""});
    // Sending an event must not create a root as a side effect.
    EXPECT_EQ(RootScene::Instance(), nullptr);
}

TEST_F(RootFlowTest, ScreenNamesAndKinds) {
    // The CS prefix does not decide the kind: Credits counts as a cutscene, while
    // CS003_Awakening_Scene and CS006_Earth_Ending do not.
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
    // The 4K picture needs both numbers to be large enough: 4096 with 2048 gets it, while 2048
    // with 4096 and 4096 with 1920 fall back to 2K. Chapter 1 has its own artwork, and chapters 2
    // and 3 share the other one.
    EXPECT_EQ(LoadingController::ArtworkName(1, 2048, 4096), "loadingScreenChapterOne2K");
    EXPECT_EQ(LoadingController::ArtworkName(3, 4096, 2048), "loadingScreenChapterOther4K");
    EXPECT_EQ(LoadingController::ArtworkName(2, 4096, 1920), "loadingScreenChapterOther2K");
    EXPECT_EQ(LoadingController::ChapterKey(6), "velx.chapter.six");
    // Six is the last chapter accepted here. Seven gives an empty key and one logged message,
    // which must be announced before the call.
    log.Expect("This chapter doesn't exist 7", 1);
    EXPECT_EQ(LoadingController::ChapterKey(7), "");
}

// The game's root layout moved here from the engine's tests once it carried the game's components.
TEST(RootLayout, TheGamesRootLayoutLoadsCleanly) {
    // The content root and all registrations come before the first load, because layouts are found
    // under the root and built from registered types.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::RenderComponents::Register();
    Engine::UIComponents::Register();
    Engine::StateMachineComponent::Register();
    ConfigurationHolder::Register();
    RootComponents::Register();
    RootView::RootViewComponents::Register();
    Tools::RegisterToolsComponents();
    UI::RegisterInputToolkitComponents();
    UI::RegisterUIToolkitComponents();
    Frontend::OptionsComponents::Register();
    for (const char* layout : {"scenes/Root", "scenes/Menu", "scenes/ReloadingScreen", "scenes/RunCustomization",
                               "scenes/CommandCenter", "scenes/Credits"}) {
        SCOPED_TRACE(layout);
        const Engine::SceneLoadResult result = Engine::SceneManager::LoadScene(layout);
        ASSERT_TRUE(result.Ok()) << result.error;
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    }
    std::string error;
    // Load fills error before the message is put together, so a failure shows its reason.
    EXPECT_TRUE(Engine::StateMachineGraph::Load("fsm/Root", &error).has_value()) << error;
    // There is no fixture to tidy up here, so the static state this test touched is cleared for
    // the tests that follow.
    RootScene::Reset();
    GameState::Reset();
    GameConfig::Reset();
    Engine::SceneManager::Reset();
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Root
