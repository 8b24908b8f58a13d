/*
 * Turns each decision handed to LogAction into finished text and keeps it in a bounded queue held
 * in one function-local static. Entries and GetLogContent read that same queue, so what they
 * return spans fights until Reset empties it. No lock is taken here, so callers on several threads
 * would have to synchronise themselves.
 */
#include "4_game/fight/admirals/ai/CombatLogger.h"

#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI {

CombatLogger::Log& CombatLogger::Instance() {
    static Log log;
    return log;
}

void CombatLogger::LogAction(const Actions::AbstractCombatAction& _action, const IFleetMember* _member) {
    if (_action.ActionType() == Actions::AICombatActionType::NoCombatAction) return;
    Log& log = Instance();
    // Dropping the oldest entry before the push keeps the size at the limit: with 10 entries held,
    // one goes and the new one makes 10 again.
    if (log.entries.size() > MAX_ENTRIES - 1) log.entries.pop_front();
    CombatLogEntry entry;
    entry.actionType = _action.ActionType();
    entry.relatedFleetMemberName = _member != nullptr ? _member->FleetDebugName() : "No related fleet member";
    // The situation may be null; its part of the text is then empty and the line starts at the
    // colon.
    const Situations::AbstractCombatSituation* situation = _action.Situation();
    if (_action.SaveAPForLater()) {
        // An action saving AP is logged with just the situation's type, while one carried out gets
        // the full text of the parameters.
        const std::string kind =
            situation != nullptr ? std::string(Situations::ToString(situation->Parameters().SituationType()))
                                 : std::string();
        entry.text = "Save AP for later for action : " + kind + ":" + _action.ToString() + "\n-> " +
                     entry.relatedFleetMemberName;
    } else {
        const std::string behaviour =
            situation != nullptr ? situation->Parameters().ToString() : std::string();
        entry.text = behaviour + ":" + _action.ToString() + "\n-> " + entry.relatedFleetMemberName;
    }
    log.entries.push_back(std::move(entry));
}

std::span<const CombatLogEntry> CombatLogger::Entries() {
    Log& log = Instance();
    // The queue is copied into a vector because a span needs contiguous storage, which a deque
    // does not give. The returned span points into that vector, so it holds only until the next
    // Entries or Reset call.
    log.entriesList.clear();
    log.entriesList.reserve(MAX_ENTRIES);
    log.entriesList.insert(log.entriesList.end(), log.entries.begin(), log.entries.end());
    return log.entriesList;
}

std::optional<std::string> CombatLogger::GetLogContent() {
    const Log& log = Instance();
    if (log.entries.empty()) return std::nullopt;
    std::string content;
    for (const CombatLogEntry& entry : log.entries) {
        if (!content.empty()) content += "\n";
        content += entry.text;
    }
    return content;
}

void CombatLogger::Reset() {
    Log& log = Instance();
    log.entries.clear();
    log.entriesList.clear();
}

}  // namespace Velmora::Fight::AI
