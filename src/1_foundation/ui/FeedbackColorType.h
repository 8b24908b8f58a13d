#pragma once

#include "1_foundation/engine/Color.h"

namespace Velmora::UI {

// The colour of a floating feedback; Auto colours a number by its sign. Heat is the colour of the
// rooms' heat gauges, for heat taken or shed (the fight's own kinds stop at Player).
enum class FeedbackColorType {
    Auto = 0,
    Positive = 1,
    Neutral = 2,
    Negative = 3,
    Enemy = 4,
    Player = 5,
    Heat = 6
};

class FeedbackColorTypeExtensions {
public:
    // The palette's colour of the type; an unknown value is reported and white.
    static Engine::Color ToColor(FeedbackColorType type);

    // The opacity down to which a fading feedback's text is still read against its backing.
    static constexpr float LEGIBLE_DOWN_TO_OPACITY = 0.6f;
    // `color` mixed toward white just enough that, drawn over `backing` at any opacity from
    // LEGIBLE_DOWN_TO_OPACITY up, it keeps the art direction's 4.5 : 1 contrast (a dark backing's red
    // stays a red, lighter); unchanged when it already does, and its alpha is kept.
    static Engine::Color LegibleOn(Engine::Color color, Engine::Color backing);
};

}  // namespace Velmora::UI
