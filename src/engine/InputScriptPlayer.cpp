/*
 * Hands over the script's entries as their frames come due, relying on them being sorted by frame.
 */
#include "engine/InputScriptPlayer.h"

namespace Velmora::Engine {

void InputScriptPlayer::Pump(std::vector<InputEvent>& events) {
    while (next_ < script_.entries.size() && script_.entries[next_].frame <= frame_) {
        events.push_back(script_.entries[next_].event);
        ++next_;
    }
    ++frame_;
}

}  // namespace Velmora::Engine
