/*
 * Forwards up to two event names to the root scene, one when the state is entered and one when it
 * is left. On entry the event goes out before the action finishes, so the root scene has it before
 * completion is reported. An empty name sends nothing.
 */
#include "7_shell/frontend/fsmactions/TriggerRootSceneEvent.h"

#include "1_foundation/engine/FsmActionRegistry.h"
#include "4_game/root/RootScene.h"

#include <array>

namespace Velmora::FrontEnd {

bool TriggerRootSceneEvent::Read(const Engine::Json& _fields, std::string& _error) {
    return ReadText(_fields, "onEnterTrigger", onEnterTrigger, false, _error) &&
           ReadText(_fields, "onExitTrigger", onExitTrigger, false, _error);
}

std::span<const std::string_view> TriggerRootSceneEvent::KnownFields() const {
    static constexpr std::array<std::string_view, 2> known{"onEnterTrigger", "onExitTrigger"};
    return known;
}

void TriggerRootSceneEvent::OnEnter() {
    if (!onEnterTrigger.empty()) Root::RootScene::TriggerEvent(onEnterTrigger);
    Finish();
}

void TriggerRootSceneEvent::OnExit() {
    if (!onExitTrigger.empty()) Root::RootScene::TriggerEvent(onExitTrigger);
}

void TriggerRootSceneEvent::Register() {
    Engine::FsmActionRegistry::Register<TriggerRootSceneEvent>("TriggerRootSceneEvent");
}

}  // namespace Velmora::FrontEnd
