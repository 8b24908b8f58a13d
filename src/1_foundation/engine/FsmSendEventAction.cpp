/*
 * Sends one event to the owning machine, either during entry or from a later update, by comparing
 * the chosen clock with the time noted on entry.
 */
#include "1_foundation/engine/FsmSendEventAction.h"

#include "1_foundation/engine/StateMachine.h"

#include <array>

namespace Velmora::Engine {

bool FsmSendEventAction::Read(const Json& fields, std::string& error) {
    return ReadText(fields, "event", event_, true, error) &&
           ReadSeconds(fields, "delay", delay_, false, error) &&
           ReadFlag(fields, "realTime", realTime_, error);
}

std::span<const std::string_view> FsmSendEventAction::KnownFields() const {
    static constexpr std::array<std::string_view, 3> known{"event", "delay", "realTime"};
    return known;
}

void FsmSendEventAction::OnEnter() {
    if (delay_ <= 0.0) {
        Send();
        return;
    }
    enteredAt_ = Now(realTime_);
}

void FsmSendEventAction::OnUpdate() {
    // Entered at 10.0 with a delay of 0.5, the event goes out at the first update that reads 10.5
    // or more. Both readings must come from the same clock, hence the same flag.
    if (Now(realTime_) - enteredAt_ >= delay_) Send();
}

void FsmSendEventAction::Send() {
    // Finished first: the event may leave this state and re-enter it before SendEvent returns.
    Finish();
    Machine().SendEvent(event_);
}

}  // namespace Velmora::Engine
