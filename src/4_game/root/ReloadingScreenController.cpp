/*
 * Carries out the reload that RootScene asks for with "restart": the strategy and game-over type
 * are read back from GameState, so they must be stored before that event is sent.
 */
#include "4_game/root/ReloadingScreenController.h"

#include "4_game/root/RootScene.h"
#include "4_game/root/RunSeedConfig.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Root {

void ReloadingScreenController::Start() {
    const ReloadingStrategy strategy = GameState::GetReloadingStrategy();
    // RootScene::EndRunAndMainMenu calls EndRun before the reload, so a run is ended here only if
    // there still is one.
    if (strategy != ReloadingStrategy::ContinueGame && GameState::HasCurrentRunState())
        GameState::EndRun(GameState::GetGameOverType());
    switch (strategy) {
        case ReloadingStrategy::RestartGame:
            // The run is created before the event, so the state it leads to can find it.
            StartNewRun();
            RootScene::TriggerEvent("restartGame");
            break;
        case ReloadingStrategy::ContinueGame:
            RootScene::TriggerEvent("restartGame");
            break;
        case ReloadingStrategy::ReturnToMenu:
            RootScene::TriggerEvent("returnToMenu");
            break;
        case ReloadingStrategy::None:
            break;
    }
}

void ReloadingScreenController::StartNewRun() {
    RootScene* root = RootScene::Instance();
    const RunSeedConfig* config =
        root != nullptr ? root->gameObject().GetComponent<RunSeedConfig>() : nullptr;
    // Without a root scene or the component the production value applies, and the warning below is
    // not written.
    const int seed = config != nullptr ? config->SpecificSeed() : RunSeedConfig::SPECIFIC_SEED_PROD_VALUE;
    if (seed != RunSeedConfig::SPECIFIC_SEED_PROD_VALUE)
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Using fixed seed for current run generation",
                                   "RootScene");
    GameState::StartNewRun(seed, true);
}

void ReloadingScreenController::Register() {
    Engine::ComponentRegistry::Register<ReloadingScreenController>("ReloadingScreenController");
}

}  // namespace Velmora::Root
