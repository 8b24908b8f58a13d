#pragma once

#include <cstdint>

namespace Velmora::Tools {

// The moment of an animator state at which a state behaviour acts.
enum class AnimatorStateStatusType : std::int32_t { Enter = 0, Update = 1, Exit = 2 };

}  // namespace Velmora::Tools
