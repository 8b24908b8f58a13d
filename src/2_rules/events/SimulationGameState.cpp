/*
 * Keeps one process-wide record of the registered game state and the running flag, and lets a
 * scope object borrow both for one simulation. The scope raises the flag before it begins the
 * scratch run and puts the earlier flag back after ending it, so code called in between sees a
 * simulation running.
 */
#include "2_rules/events/SimulationGameState.h"

#include "1_foundation/engine/PlatformLog.h"

#include <exception>
#include <string>

namespace Velmora::Dialogs {
namespace {

struct State {
    ISimulationGameState* gameState = nullptr;
    bool running = false;
};

// Built on first use, so it is ready whenever the first caller comes.
State& GetState() {
    static State state;
    return state;
}

}  // namespace

ISimulationGameState* SimulationGameState::Get() {
    return GetState().gameState;
}
void SimulationGameState::Set(ISimulationGameState* _gameState) {
    GetState().gameState = _gameState;
}
bool SimulationGameState::IsSimulationRunning() {
    return GetState().running;
}
void SimulationGameState::SetSimulationRunning(bool _running) {
    GetState().running = _running;
}
void SimulationGameState::Reset() {
    GetState() = State{};
}

ScratchRunScope::ScratchRunScope(int _seed, std::string_view _battleshipId)
    : gameState(SimulationGameState::Get()), wasRunning(SimulationGameState::IsSimulationRunning()) {
    SimulationGameState::SetSimulationRunning(true);
    if (gameState == nullptr) return;
    // A constructor that throws gets no destructor call, so the undoing has to happen here.
    try {
        gameState->BeginScratchRun(_seed, _battleshipId);
    } catch (...) {
        // A scratch run half made is still taken down, and the live state given back.
        gameState->EndScratchRun();
        SimulationGameState::SetSimulationRunning(wasRunning);
        throw;
    }
}

ScratchRunScope::~ScratchRunScope() {
    if (gameState != nullptr) {
        // An exception leaving a destructor would end the program, so the failure is logged
        // instead.
        try {
            gameState->EndScratchRun();
        } catch (const std::exception& error) {
            Engine::PlatformLog::Write(
                Engine::LogType::Error,
                std::string("Ending the dialog simulation's scratch run failed: ") + error.what());
        }
    }
    // The earlier value, not false: a scope nested in another leaves the flag raised.
    SimulationGameState::SetSimulationRunning(wasRunning);
}

}  // namespace Velmora::Dialogs
