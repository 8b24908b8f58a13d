/*
 * Maps a navigation direction to its opposite, and reports a value that has none before falling
 * back to a fixed direction.
 */
#include "1_foundation/tools/CardinalDirectionExtensions.h"

#include "1_foundation/engine/PlatformLog.h"

#include <string>

namespace Velmora::Tools {

CardinalDirection CardinalDirectionExtensions::EGetInverse(CardinalDirection direction) {
    switch (direction) {
        case CardinalDirection::Up:
            return CardinalDirection::Down;
        case CardinalDirection::Right:
            return CardinalDirection::Left;
        case CardinalDirection::Down:
            return CardinalDirection::Up;
        case CardinalDirection::Left:
            return CardinalDirection::Right;
        case CardinalDirection::None:
            break;
    }
    // None is reported by name. A number cast to the enum without matching an enumerator also gets
    // here and is printed as is, so 7 ends the message with "EGetInverse: 7".
    const char* name = direction == CardinalDirection::None ? "None" : nullptr;
    Engine::PlatformLog::Assert(
        "Unimplemented direction for EGetInverse: " +
        (name != nullptr ? std::string(name) : std::to_string(static_cast<int>(direction))));
    return CardinalDirection::Down;
}

}  // namespace Velmora::Tools
