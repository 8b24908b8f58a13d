#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::FrontEnd {

// "FSMActionOnConfinedMode": on entering, sends `eventName` to its own machine when the screen
// runs alone (no root scene), so graphs can skip the steps that need the root; it finishes in
// every case.
class FSMActionOnConfinedMode : public Engine::FsmAction {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;

    std::string eventName;

    static void Register();
};

}  // namespace Velmora::FrontEnd
