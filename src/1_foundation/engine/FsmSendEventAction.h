#pragma once

#include "1_foundation/engine/FsmAction.h"

#include <string>

namespace Velmora::Engine {

// "SendEvent": sends `event` to its own machine when its state is entered, or, with `delay`
// seconds, at the first update once that much time has passed (game time, or time that ignores
// the time scale with `realTime`); then it finishes.
class FsmSendEventAction : public FsmAction {
public:
    bool Read(const Json& fields, std::string& error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Send();

    std::string event_;
    double delay_ = 0.0;
    bool realTime_ = false;
    double enteredAt_ = 0.0;
};

}  // namespace Velmora::Engine
