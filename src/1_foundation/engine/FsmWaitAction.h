#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::Engine {

// "Wait": finishes once `seconds` have passed since its state was entered (game time, or time that
// ignores the time scale with `realTime`), sending the optional `event` as it does.
class FsmWaitAction : public FsmAction {
public:
    bool Read(const Json& fields, std::string& error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Done();

    double seconds_ = 0.0;
    std::string event_;
    bool realTime_ = false;
    double enteredAt_ = 0.0;
};

}  // namespace Velmora::Engine
