/*
 * Gives scene hosts a default behaviour that needs no screen: outcomes apply at once, and leaving
 * for the system view just changes the current scene.
 */
#include "fight/flow/IFightSceneHost.h"

#include "core/SceneName.h"
#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"

namespace Velmora::Fight {

void IFightSceneHost::ShowOutcome(const Outcomes::OutcomeResult& _applied, const Outcomes::OutcomeResult* _displayed,
                                  std::function<void()> _acknowledged) {
    (void)_displayed;
    // The outcome is applied before the callback, which can rely on the updated run. Without a run
    // nothing is applied, but the callback still fires so the flow goes on.
    if (RunState* run = GameState::CurrentRunState()) run->ApplyOutcome(_applied);
    if (_acknowledged) _acknowledged();
}

void IFightSceneHost::SetSystemViewMode() {
    GameState::SetCurrentScene(SceneName::Exploration);
}

}  // namespace Velmora::Fight
