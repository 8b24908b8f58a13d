/*
 * Turns the stored reloading strategy into the next root event when the component starts: it ends
 * the old run unless that run is being continued, creates a new one if asked, then sends the event
 * to the root state machine.
 */
#include "core/root/ReloadingScreenController.h"

#include "core/root/RootScene.h"
#include "core/root/RunSeedConfig.h"

#include "core/gamestate/GameState.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PlatformLog.h"

namespace Velmora::Root {

void ReloadingScreenController::Start() {
    const ReloadingStrategy strategy = GameState::GetReloadingStrategy();
    // The old run ends before StartNewRun() asks for another; a continued run skips this step.
    if (strategy != ReloadingStrategy::ContinueGame && GameState::HasCurrentRunState())
        GameState::EndRun(GameState::GetGameOverType());
    switch (strategy) {
        case ReloadingStrategy::RestartGame:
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

// The seed comes from the RunSeedConfig on the root's object. Without a root or that component,
// SPECIFIC_SEED_PROD_VALUE is used and no warning is logged.
void ReloadingScreenController::StartNewRun() {
    RootScene* root = RootScene::Instance();
    const RunSeedConfig* config = root != nullptr ? root->gameObject().GetComponent<RunSeedConfig>() : nullptr;
    const int seed = config != nullptr ? config->SpecificSeed() : RunSeedConfig::SPECIFIC_SEED_PROD_VALUE;
    if (seed != RunSeedConfig::SPECIFIC_SEED_PROD_VALUE)
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Using fixed seed for current run generation", "RootScene");
    GameState::StartNewRun(seed, true);
}

void ReloadingScreenController::Register() {
    Engine::ComponentRegistry::Register<ReloadingScreenController>("ReloadingScreenController");
}

}  // namespace Velmora::Root
