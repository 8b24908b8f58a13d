#pragma once

#include "1_foundation/engine/IInputSource.h"
#include "1_foundation/engine/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Engine {

// Replays an input script: added as a source (Input::AddSource), it hands over each frame the
// script's entries for that frame, counting from 0 at its first pump. A wait holds the input of
// the stretches after it until the replaying program says it held (WaitHeld); an entry aimed at a
// scene object by name is turned into events by the program's aimer when it plays.
class InputScriptPlayer final : public IInputSource {
public:
    // Adds the events an aimed entry makes of its object's place on screen (or selects it); false
    // with the reason when the object is not there to aim at.
    using Aimer = std::function<bool(const InputScriptEntry&, std::vector<InputEvent>&, std::string&)>;

    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    void SetAimer(Aimer aimer) { aimer_ = std::move(aimer); }
    void Pump(std::vector<InputEvent>& events) override;

    // The frame the next pump plays.
    std::int64_t Frame() const { return frame_; }
    // Every entry played and every wait held (or the replay failed).
    bool Finished() const {
        return failure_.has_value() || (next_ >= script_.entries.size() && stretch_ >= script_.waits.size());
    }

    // The frame the stretch starts at (0 for the first), once the wait before it has held.
    std::optional<std::int64_t> StretchStart(int stretch) const;
    // The wait that polls at the end of `frame`: the current stretch's, once its input is played.
    const InputScriptWait* PendingWait(std::int64_t frame) const;
    // The frame the current stretch's wait polls from (its stretch's start and its "frame").
    std::optional<std::int64_t> WaitStart() const;
    // The pending wait held at the end of `frame`: the next stretch starts at the frame after.
    void WaitHeld(std::int64_t frame);
    // The last entry played so far, as written (nothing before the first).
    const InputScriptSource* LastInput() const;
    // Why an aimed entry could not play, naming it; the replay plays nothing more.
    const std::optional<std::string>& Failure() const { return failure_; }

private:
    InputScript script_;
    Aimer aimer_;
    std::size_t next_ = 0;
    std::int64_t frame_ = 0;
    std::size_t stretch_ = 0;
    std::vector<std::int64_t> starts_{0};
    std::optional<std::size_t> lastSource_;
    std::optional<std::string> failure_;
    std::vector<InputEvent> aimed_;
};

}  // namespace Velmora::Engine
