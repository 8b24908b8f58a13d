#pragma once

#include "2_rules/events/ISimulationGameState.h"

#include <memory>
#include <string_view>

namespace Velmora {

class RunState;
class SaveState;

// The scratch profile and run the dialog path simulation walks in: the live profile and run are
// put aside (their seams and story hooks cleared), a fresh profile starts a run without a graph on
// the given battleship, and ending gives the live ones back. The game state registers one.
class GameStateSimulation : public Dialogs::ISimulationGameState {
public:
    void BeginScratchRun(int _seed, std::string_view _battleshipId) override;
    void EndScratchRun() override;
    bool HasScratchRun() const { return active; }

private:
    std::shared_ptr<SaveState> liveProfile;
    std::shared_ptr<RunState> liveRun;
    bool active = false;
};

}  // namespace Velmora
