#pragma once

namespace Velmora::Fight {

// The colour a floating feedback text is shown in.
enum class FeedbackColorType { Auto = 0, Positive = 1, Neutral = 2, Negative = 3, Enemy = 4, Player = 5 };

}  // namespace Velmora::Fight
