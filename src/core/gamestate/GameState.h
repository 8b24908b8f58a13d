#pragma once

#include "core/SceneName.h"
#include "engine/Event.h"

namespace Velmora {

// The process-wide game state. So far it holds which main screen is shown and the one before it;
// the models of the run ask it whether the player is in a fight, an expedition or the menu.
class GameState {
public:
    static SceneName MainScene() { return Data().mainScene; }
    static SceneName PreviousMainScene() { return Data().previousMainScene; }

    // Makes `_newScene` the main screen, the current one becoming the previous one; raises
    // OnMainSceneChanged (previous, new) when `_notify` is set.
    static void SetCurrentScene(SceneName _newScene, bool _notify = true) {
        State& state = Data();
        const SceneName previous = state.mainScene;
        state.previousMainScene = previous;
        state.mainScene = _newScene;
        if (_notify) state.onMainSceneChanged.Raise(previous, _newScene);
    }

    static Engine::Event<SceneName, SceneName>& OnMainSceneChanged() { return Data().onMainSceneChanged; }

    // Back to no screen and no listeners (tests).
    static void Reset() {
        State& state = Data();
        state.mainScene = SceneName::none;
        state.previousMainScene = SceneName::none;
        state.onMainSceneChanged.Clear();
    }

private:
    struct State {
        SceneName mainScene = SceneName::none;
        SceneName previousMainScene = SceneName::none;
        Engine::Event<SceneName, SceneName> onMainSceneChanged;
    };
    static State& Data() {
        static State state;
        return state;
    }
};

}  // namespace Velmora
