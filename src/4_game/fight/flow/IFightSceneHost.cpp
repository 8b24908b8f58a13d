/*
 * Gives the fight scene working answers for the outcome and the return to the system view when a
 * host does not override them.
 */
#include "4_game/fight/flow/IFightSceneHost.h"

#include "1_foundation/core/SceneName.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

namespace Velmora::Fight {

void IFightSceneHost::ShowOutcome(const Outcomes::OutcomeResult& _applied,
                                  const Outcomes::OutcomeResult* _displayed,
                                  std::function<void()> _acknowledged) {
    (void)_displayed;
    // Applied before the callback, so whatever continues from there sees the changed run.
    if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_applied);
    if (_acknowledged) _acknowledged();
}

void IFightSceneHost::SetSystemViewMode() {
    GameState::SetCurrentScene(SceneName::Exploration);
}

}  // namespace Velmora::Fight
