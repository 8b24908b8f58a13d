/*
 * Collects input events in one process-wide state and plays them out frame by frame. Pushed events
 * and those from sources share a queue, which Tick swaps out and applies in order before it raises
 * the listeners, so they see the finished device state.
 */
#include "1_foundation/engine/Input.h"

namespace Velmora::Engine {

namespace {

struct InputState {
    InputDevices devices;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;  // the events being applied; swapped with the queue
    Event<std::vector<InputEvent>&> pump;
    Event<const std::vector<InputEvent>&> onFrameEvents;

    InputState() {
        queue.reserve(64);
        frame.reserve(64);
    }
};

InputState& State() {
    static InputState state;
    return state;
}

}  // namespace

void Input::Push(const InputEvent& event) {
    State().queue.push_back(event);
}

Subscription Input::AddSource(IInputSource& source) {
    // The source is held by reference and must outlive the subscription.
    return State().pump.Subscribe([&source](std::vector<InputEvent>& events) { source.Pump(events); });
}

void Input::Tick() {
    InputState& s = State();
    // Sources add behind the events already pushed, which are therefore applied first.
    s.pump.Raise(s.queue);
    // Events pushed while the frame's events are applied (by a listener) wait for the next tick.
    s.frame.clear();
    s.frame.swap(s.queue);
    s.devices.BeginFrame();
    for (const InputEvent& event : s.frame) s.devices.Apply(event);
    if (!s.frame.empty()) s.onFrameEvents.Raise(s.frame);
}

Event<const std::vector<InputEvent>&>& Input::OnFrameEvents() {
    return State().onFrameEvents;
}

const InputDevices& Input::Devices() {
    return State().devices;
}

InputDevices& Input::MutableDevices() {
    return State().devices;
}

void Input::Reset() {
    InputState& s = State();
    s.queue.clear();
    s.frame.clear();
    s.devices.Clear();
}

}  // namespace Velmora::Engine
