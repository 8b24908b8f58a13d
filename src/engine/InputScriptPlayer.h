#pragma once

#include "engine/IInputSource.h"
#include "engine/InputScript.h"

#include <cstddef>
#include <cstdint>

namespace Velmora::Engine {

// Replays an input script: added as a source (Input::AddSource), it hands over each frame the
// script's entries for that frame, counting from 0 at its first pump.
class InputScriptPlayer final : public IInputSource {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    void Pump(std::vector<InputEvent>& events) override;

    // The frame the next pump plays.
    std::int64_t Frame() const { return frame_; }
    bool Finished() const { return next_ >= script_.entries.size(); }

private:
    InputScript script_;
    std::size_t next_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace Velmora::Engine
