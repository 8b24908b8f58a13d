/*
 * Sends a configured event to its own machine on entering when `RootScene` reports confined mode,
 * and otherwise just finishes. The mode is asked for on each entry, not remembered.
 */
#include "7_shell/frontend/fsmactions/FSMActionOnConfinedMode.h"

#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/StateMachine.h"
#include "4_game/root/RootScene.h"

#include <array>

namespace Velmora::FrontEnd {

bool FSMActionOnConfinedMode::Read(const Engine::Json& _fields, std::string& _error) {
    return ReadText(_fields, "eventName", eventName, true, _error);
}

std::span<const std::string_view> FSMActionOnConfinedMode::KnownFields() const {
    static constexpr std::array<std::string_view, 1> known{"eventName"};
    return known;
}

void FSMActionOnConfinedMode::OnEnter() {
    // Finished first: the event may leave the state at once.
    Finish();
    // Kept as the last step: when `SendEvent` returns, the machine may already be in another
    // state, so code added after it could not count on this one.
    if (Root::RootScene::GameInConfinedMode()) Machine().SendEvent(eventName);
}

void FSMActionOnConfinedMode::Register() {
    Engine::FsmActionRegistry::Register<FSMActionOnConfinedMode>("FSMActionOnConfinedMode");
}

}  // namespace Velmora::FrontEnd
