#pragma once

#include "1_foundation/engine/TweenHandle.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::UI {

// Text tweens: a caption typed in character by character, or changed from one caption into
// another with the characters not yet settled scrambled. Each step hands the text to `_write`.
// Rich-text tags ("<...>") are never cut or scrambled: they are written whole as soon as the
// text reaches them. Scrambled characters come from the engine's cosmetic random source.
class TextTween {
public:
    using Writer = std::function<void(const std::string&)>;

    // Types `_text` in over `_duration`; with `_scramble` the characters still to come show as
    // random ones.
    static Engine::TweenHandle Type(Writer _write, std::string _text, float _duration, bool _scramble);
    // Turns `_from` into `_to` over `_duration`, every unsettled character scrambled.
    static Engine::TweenHandle Scramble(Writer _write, std::string _from, std::string _to, float _duration);

    // The text at `_progress` (0..1) of turning `_from` into `_to`: the settled part of `_to`,
    // then `_filler` characters up to the interpolated length. `_random` gives one filler
    // character; without one the text stops at the settled part.
    static std::string Step(std::string_view _from, std::string_view _to, float _progress,
                            const std::function<char()>& _random);
};

}  // namespace Velmora::UI
