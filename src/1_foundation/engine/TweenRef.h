#pragma once

#include <cstdint>

namespace Velmora::Engine {

enum class TweenKind : std::uint8_t { None, Tween, Sequence };

// How a tween's later loops run: from the start again, or back and forth.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Which callback of a tween or sequence.
enum class TweenEvent : std::uint8_t { Start, Update, Complete, Kill };

// The raw address of a tween or sequence in the tween pools: a slot and the generation it had when
// the tween was made. Once the tween dies the slot's generation moves on and the reference reads
// dead, even after the slot is reused.
struct TweenRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    TweenKind kind = TweenKind::None;

    friend bool operator==(const TweenRef&, const TweenRef&) = default;
};

}  // namespace Velmora::Engine
