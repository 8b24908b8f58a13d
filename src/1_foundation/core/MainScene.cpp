/*
 * Keeps the current and previous screen in one shared state and tells handlers about switches.
 */
#include "1_foundation/core/MainScene.h"

namespace Velmora::Core {

namespace {

struct State {
    SceneName current = SceneName::none;
    SceneName previous = SceneName::none;
    Engine::Event<SceneName, SceneName> onChanged;
};

// Created on first use, so it is ready even for callers that run during static initialization.
State& Data() {
    static State state;
    return state;
}

}  // namespace

SceneName MainScene::Current() {
    return Data().current;
}

SceneName MainScene::Previous() {
    return Data().previous;
}

void MainScene::Set(SceneName _newScene, bool _notify) {
    State& state = Data();
    if (_newScene == state.current) return;
    // Both fields are updated before the event is raised, so handlers that read Current or
    // Previous already see the new pair.
    state.previous = state.current;
    state.current = _newScene;
    if (_notify && state.onChanged.HandlerCount() > 0) state.onChanged.Raise(state.previous, _newScene);
}

Engine::Event<SceneName, SceneName>& MainScene::OnChanged() {
    return Data().onChanged;
}

void MainScene::Reset() {
    State& state = Data();
    state.current = SceneName::none;
    state.previous = SceneName::none;
    state.onChanged.Clear();
}

}  // namespace Velmora::Core
