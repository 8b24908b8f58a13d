#pragma once

#include "engine/Color.h"

namespace Velmora::UI {

// The colour of a floating feedback; Auto colours a number by its sign.
enum class FeedbackColorType { Auto = 0, Positive = 1, Neutral = 2, Negative = 3, Enemy = 4, Player = 5 };

class FeedbackColorTypeExtensions {
public:
    // The palette's colour of the type; an unknown value is reported and white.
    static Engine::Color ToColor(FeedbackColorType type);
};

}  // namespace Velmora::UI
