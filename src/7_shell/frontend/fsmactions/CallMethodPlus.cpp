/*
 * Lets a state graph call a named method on its machine's owner, on entering, on each update or on
 * leaving, as two flags decide. All three hooks go through `CallNow`, which looks the owner up
 * afresh and passes the names to `ComponentMethods`. The result of that call is dropped, so a
 * failed call is logged and the graph carries on.
 */
#include "7_shell/frontend/fsmactions/CallMethodPlus.h"

#include "7_shell/frontend/fsmactions/ComponentMethods.h"

#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"

#include <array>

namespace Velmora::FrontEnd {

bool CallMethodPlus::Read(const Engine::Json& _fields, std::string& _error) {
    return ReadText(_fields, "behaviour", behaviour, true, _error) &&
           ReadText(_fields, "method", method, true, _error) &&
           ReadFlag(_fields, "everyFrame", everyFrame, _error) &&
           ReadFlag(_fields, "uponExiting", uponExiting, _error);
}

std::span<const std::string_view> CallMethodPlus::KnownFields() const {
    static constexpr std::array<std::string_view, 4> known{"behaviour", "method", "everyFrame",
                                                           "uponExiting"};
    return known;
}

void CallMethodPlus::CallNow() {
    Engine::GameObject* owner = Machine().Owner();
    if (owner == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "No object to call " + behaviour + "." + method + " on", "CallMethodPlus");
        return;
    }
    ComponentMethods::Call(behaviour, method, *owner);
}

void CallMethodPlus::OnEnter() {
    // Tested before `everyFrame`, so with both flags set nothing is called on entering.
    if (uponExiting) {
        Finish();
        return;
    }
    CallNow();
    // With `everyFrame` nothing here calls `Finish`, so the action goes on running until its state
    // is left.
    if (!everyFrame) Finish();
}

void CallMethodPlus::OnUpdate() {
    if (everyFrame) CallNow();
}

void CallMethodPlus::OnExit() {
    if (uponExiting) CallNow();
}

void CallMethodPlus::Register() {
    Engine::FsmActionRegistry::Register<CallMethodPlus>("CallMethodPlus");
}

}  // namespace Velmora::FrontEnd
