#include "4_game/gamestate/GameStateSimulation.h"

#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora {

void GameStateSimulation::BeginScratchRun(int _seed, std::string_view _battleshipId) {
    if (active) {
        Engine::PlatformLog::Assert("A scratch run is already in progress");
        return;
    }
    active = true;
    liveRun = GameState::CurrentRunStatePtr();
    liveProfile = GameState::CurrentSaveStateShared();
    // Drop the live run first so that its graph stops listening to the live story.
    GameState::SetCurrentRunState(nullptr);
    GameState::NewSaveState();
    SaveState* scratch = GameState::CurrentSaveState();
    std::shared_ptr<RunState> run = scratch->CreateNewRun(_seed);
    GameState::SetCurrentRunState(run);
    if (run != nullptr) run->SetBattleShip(std::string(_battleshipId), {});
}

void GameStateSimulation::EndScratchRun() {
    if (!active) return;
    active = false;
    // The scratch run is left as a return to the menu would leave it, then dropped with its profile.
    GameState::SetCurrentRunState(nullptr);
    GameState::SetCurrentSaveState(std::move(liveProfile));
    GameState::SetCurrentRunState(std::move(liveRun));
    liveProfile.reset();
    liveRun.reset();
}

}  // namespace Velmora
