#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::FrontEnd {

// "TriggerRootSceneEvent": relays events of a screen's graph to the root state machine: a
// non-empty `onEnterTrigger` when its state is entered (then it finishes), a non-empty
// `onExitTrigger` when the state is left.
class TriggerRootSceneEvent : public Engine::FsmAction {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnExit() override;

    std::string onEnterTrigger;
    std::string onExitTrigger;

    static void Register();
};

}  // namespace Velmora::FrontEnd
