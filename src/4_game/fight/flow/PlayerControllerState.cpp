/*
 * Turns text into a command state by comparing it with each state's own name.
 */
#include "4_game/fight/flow/PlayerControllerState.h"

#include <cctype>

namespace Velmora::Fight {

namespace {

bool SameIgnoringCase(std::string_view _a, std::string_view _b) {
    if (_a.size() != _b.size()) return false;
    for (std::size_t i = 0; i < _a.size(); ++i) {
        // The cast is needed because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(_a[i])) !=
            std::tolower(static_cast<unsigned char>(_b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<PlayerControllerState> ParsePlayerControllerState(std::string_view _name) {
    // Relies on the values being contiguous from 0 with OutOfFight last; a state numbered after it
    // would not be found.
    for (int value = 0; value <= static_cast<int>(PlayerControllerState::OutOfFight); ++value) {
        const auto state = static_cast<PlayerControllerState>(value);
        if (SameIgnoringCase(ToString(state), _name)) return state;
    }
    return std::nullopt;
}

}  // namespace Velmora::Fight
