#pragma once

#include <string_view>

namespace Velmora::Platform {

// The telemetry events; their names are the event names and the prefixes of their keys.
enum class AnalyticsEventType {
    run_start = 0,
    run_game_over = 1,
    outcome_result = 2,
    expedition_ended = 3,
    event_shown = 4,
    poi_visited = 5,
    sector_started = 6,
    game_launched = 7,
    leave_system_summary = 8,
};

// The value's name ("outcome_result"); empty for a value that is no event.
constexpr std::string_view ToString(AnalyticsEventType _type) {
    switch (_type) {
        case AnalyticsEventType::run_start:
            return "run_start";
        case AnalyticsEventType::run_game_over:
            return "run_game_over";
        case AnalyticsEventType::outcome_result:
            return "outcome_result";
        case AnalyticsEventType::expedition_ended:
            return "expedition_ended";
        case AnalyticsEventType::event_shown:
            return "event_shown";
        case AnalyticsEventType::poi_visited:
            return "poi_visited";
        case AnalyticsEventType::sector_started:
            return "sector_started";
        case AnalyticsEventType::game_launched:
            return "game_launched";
        case AnalyticsEventType::leave_system_summary:
            return "leave_system_summary";
    }
    return {};
}

}  // namespace Velmora::Platform
