#pragma once

namespace Velmora::Outcomes {

// Whether an outcome item is good, bad or a warning for the player; picks its column and colour.
enum class OutcomeFeedbackType {
    Positive = 0,
    Negative = 1,
    Warning = 2,
    None = 3,
};

}  // namespace Velmora::Outcomes
