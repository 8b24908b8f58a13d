#pragma once

#include <string_view>

namespace Velmora::Dialogs {

// What the dialog path simulation needs of the game state: a scratch profile and run that stand
// in for the player's while it walks, are never saved, and give the player's back afterwards.
// The game state implements it and registers it with SimulationGameState.
class ISimulationGameState {
public:
    virtual ~ISimulationGameState() = default;

    // Puts the live profile and run aside and suppresses saving, then makes a new profile and
    // starts a run in it on the seed (-1: a random one) without a sector graph, giving it the
    // battleship of that id with no officers.
    virtual void BeginScratchRun(int _seed, std::string_view _battleshipId) = 0;
    // Ends the scratch run as a return to menu, drops the scratch profile, puts the live profile
    // and run back and lets saving resume. Called once after every Begin, errors included.
    virtual void EndScratchRun() = 0;
};

}  // namespace Velmora::Dialogs
