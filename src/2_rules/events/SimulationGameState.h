#pragma once

#include "2_rules/events/ISimulationGameState.h"

namespace Velmora::Dialogs {

// The game state the dialog path simulation isolates itself in, and whether a simulation is
// running (saving must not happen then). Without a registered game state the simulation runs on
// whatever run the tuning records see, and touches nothing.
class SimulationGameState {
public:
    static ISimulationGameState* Get();
    static void Set(ISimulationGameState* _gameState);
    static bool IsSimulationRunning();
    static void SetSimulationRunning(bool _running);
    static void Reset();
};

// Holds the scratch run for its lifetime: begun on construction, ended and the live state given
// back on destruction, whichever way the simulation leaves.
class ScratchRunScope {
public:
    ScratchRunScope(int _seed, std::string_view _battleshipId);
    ~ScratchRunScope();
    ScratchRunScope(const ScratchRunScope&) = delete;
    ScratchRunScope& operator=(const ScratchRunScope&) = delete;

private:
    ISimulationGameState* gameState = nullptr;
    bool wasRunning = false;
};

}  // namespace Velmora::Dialogs
