#pragma once

#include "4_game/fight/admirals/ai/actions/AICombatActionType.h"

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Fight {
class IFleetMember;
}
namespace Velmora::Fight::AI::Actions {
class AbstractCombatAction;
}

namespace Velmora::Fight::AI {

// One logged decision: the action's type and text as they were when it was taken (the action copy
// itself does not outlive its fight), and the member it was taken for.
struct CombatLogEntry {
    Actions::AICombatActionType actionType = Actions::AICombatActionType::NoCombatAction;
    std::string text;
    std::string relatedFleetMemberName;
};

// The enemy admiral's last decisions, process-wide and spanning fights: at most MAX_ENTRIES,
// oldest first; doing nothing is never logged.
class CombatLogger {
public:
    static constexpr std::size_t MAX_ENTRIES = 10;

    static void LogAction(const Actions::AbstractCombatAction& _action, const IFleetMember* _member);
    // A snapshot, oldest first; the next call reuses the same list.
    static std::span<const CombatLogEntry> Entries();
    // The entries' texts joined with line breaks, or nothing when the log is empty.
    static std::optional<std::string> GetLogContent();
    // Empties the log (tests, and a fresh process state).
    static void Reset();

private:
    struct Log {
        std::deque<CombatLogEntry> entries;
        std::vector<CombatLogEntry> entriesList;
    };
    static Log& Instance();
};

}  // namespace Velmora::Fight::AI
