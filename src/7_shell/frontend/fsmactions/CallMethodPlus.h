#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::FrontEnd {

// "CallMethodPlus": calls `method` of the behaviour `behaviour` on the machine's owner (through
// ComponentMethods) when its state is entered, and again each update with `everyFrame`. With
// `uponExiting` it calls nothing on entering (it finishes at once) and calls once, as the state
// is left.
class CallMethodPlus : public Engine::FsmAction {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    std::string behaviour;
    std::string method;
    bool everyFrame = false;
    bool uponExiting = false;

    static void Register();

private:
    void CallNow();
};

}  // namespace Velmora::FrontEnd
