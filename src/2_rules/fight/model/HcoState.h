#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora::Fight {

// What a battlefield unit is doing; `beingRemoved` is final and makes the battlefield drop it.
enum class HcoState : std::int32_t { idle = 0, moving = 1, skirmish = 2, fleeing = 3, beingRemoved = 4 };

constexpr std::string_view ToString(HcoState _state) {
    switch (_state) {
        case HcoState::idle:
            return "idle";
        case HcoState::moving:
            return "moving";
        case HcoState::skirmish:
            return "skirmish";
        case HcoState::fleeing:
            return "fleeing";
        case HcoState::beingRemoved:
            return "beingRemoved";
    }
    return {};
}

}  // namespace Velmora::Fight
