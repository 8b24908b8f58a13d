/*
 * Plays a script's entries as input events, frame by frame. Pump hands over the entries due in the
 * current stretch, then counts the frame. WaitHeld opens the next stretch by appending its start
 * to starts_, so that vector holds stretch_ + 1 values. A failed aimed entry sets failure_, which
 * stops further entries and hides the pending wait.
 */
#include "1_foundation/engine/InputScriptPlayer.h"

namespace Velmora::Engine {

void InputScriptPlayer::Pump(std::vector<InputEvent>& events) {
    while (!failure_ && next_ < script_.entries.size()) {
        const InputScriptEntry& entry = script_.entries[next_];
        // Entry frames count from their stretch's start: with a start of 31, frame 2 plays at
        // frame 33. The loop stops at the first entry not yet due, so entries must be sorted by
        // stretch and frame.
        if (static_cast<std::size_t>(entry.stretch) != stretch_ || starts_[stretch_] + entry.frame > frame_)
            break;
        if (entry.aim == InputScriptAim::None) {
            events.push_back(entry.event);
        } else {
            aimed_.clear();
            std::string reason = "nothing finds objects by name in this replay";
            if (!aimer_ || !aimer_(entry, aimed_, reason)) {
                const InputScriptSource* source =
                    entry.source < script_.sources.size() ? &script_.sources[entry.source] : nullptr;
                failure_ = "Replay input " +
                           (source != nullptr ? source->where + " " + source->what : entry.target) +
                           " (frame " + std::to_string(frame_) + ") did not play: " + reason;
                break;
            }
            events.insert(events.end(), aimed_.begin(), aimed_.end());
        }
        lastSource_ = entry.source;
        ++next_;
    }
    // The count also advances while a wait is pending, so frames keep running between stretches.
    ++frame_;
}

std::optional<std::int64_t> InputScriptPlayer::StretchStart(int stretch) const {
    if (stretch < 0 || static_cast<std::size_t>(stretch) >= starts_.size()) return std::nullopt;
    return starts_[static_cast<std::size_t>(stretch)];
}

const InputScriptWait* InputScriptPlayer::PendingWait(std::int64_t frame) const {
    if (failure_ || stretch_ >= script_.waits.size()) return nullptr;
    const InputScriptWait& wait = script_.waits[stretch_];
    return frame >= starts_[stretch_] + wait.from ? &wait : nullptr;
}

std::optional<std::int64_t> InputScriptPlayer::WaitStart() const {
    if (stretch_ >= script_.waits.size()) return std::nullopt;
    return starts_[stretch_] + script_.waits[stretch_].from;
}

void InputScriptPlayer::WaitHeld(std::int64_t frame) {
    if (stretch_ >= script_.waits.size()) return;
    ++stretch_;
    // A wait held at frame 40 starts the next stretch at 41.
    starts_.push_back(frame + 1);
}

const InputScriptSource* InputScriptPlayer::LastInput() const {
    if (!lastSource_ || *lastSource_ >= script_.sources.size()) return nullptr;
    return &script_.sources[*lastSource_];
}

}  // namespace Velmora::Engine
