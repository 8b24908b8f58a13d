/*
 * Waits by comparing clock readings: OnEnter stores the entry time, and OnUpdate ends the action
 * once the difference reaches the set seconds. Both must read the same clock, the one realTime_
 * selects.
 */
#include "1_foundation/engine/FsmWaitAction.h"

#include "1_foundation/engine/StateMachine.h"

#include <array>

namespace Velmora::Engine {

bool FsmWaitAction::Read(const Json& fields, std::string& error) {
    return ReadSeconds(fields, "seconds", seconds_, true, error) &&
           ReadText(fields, "event", event_, false, error) && ReadFlag(fields, "realTime", realTime_, error);
}

std::span<const std::string_view> FsmWaitAction::KnownFields() const {
    static constexpr std::array<std::string_view, 3> known{"seconds", "event", "realTime"};
    return known;
}

void FsmWaitAction::OnEnter() {
    enteredAt_ = Now(realTime_);
    // A wait of zero or less ends during entry, without waiting for an update.
    if (seconds_ <= 0.0) Done();
}

void FsmWaitAction::OnUpdate() {
    if (Now(realTime_) - enteredAt_ >= seconds_) Done();
}

void FsmWaitAction::Done() {
    Finish();
    if (!event_.empty()) Machine().SendEvent(event_);
}

}  // namespace Velmora::Engine
