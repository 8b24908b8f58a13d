/*
 * Collects the events of the frames into an input script while subscribed to Input. Start empties
 * the script first; Stop ends the subscription and leaves the script to be read.
 */
#include "1_foundation/engine/InputRecorder.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Time.h"

namespace Velmora::Engine {

void InputRecorder::Start() {
    script_.entries.clear();
    // Time counts the frame before the input ticks, so the next frame is the script's frame 0.
    firstFrame_ = Time::FrameCount() + 1;
    subscription_ =
        Input::OnFrameEvents().Subscribe([this](const std::vector<InputEvent>& events) { Record(events); });
}

void InputRecorder::Stop() {
    subscription_.Reset();
}

void InputRecorder::Record(const std::vector<InputEvent>& events) {
    const std::int64_t frame = Time::FrameCount() - firstFrame_;
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::MouseMove && !script_.entries.empty()) {
            InputScriptEntry& last = script_.entries.back();
            // Merges a move just when it directly follows another of the same frame. Move, click,
            // move stays three entries, so the click keeps its place between the two positions.
            if (last.frame == frame && last.event.kind == InputEvent::Kind::MouseMove) {
                last.event.position = event.position;
                continue;
            }
        }
        InputScriptEntry entry;
        entry.frame = frame;
        entry.event = event;
        script_.entries.push_back(std::move(entry));
    }
}

}  // namespace Velmora::Engine
