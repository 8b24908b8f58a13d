#pragma once

#include "4_game/fight/admirals/ai/UnitAction.h"

#include <memory>
#include <string>

namespace Velmora::Fight {
class HcoSquadron;
class HexCell;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI::Actions {

// One proposal of a squadron action: which squadron of the admiral moves where, against what,
// with which odds (weak -1, neutral 0, positive 1), the end check to record once ordered, and the
// distance when proposed. Better odds come first; the distance does not rank.
struct SquadronAction {
    static constexpr float ODDS_PRIORITY_WEIGHT = 5.0f;
    static constexpr float DISTANCE_PRIORITY_WEIGHT = 1.0f;

    std::shared_ptr<HcoSquadron> squadron;
    std::shared_ptr<HcoSquadron> target;
    HexCell* targetCell = nullptr;
    int oddsAgainst = 0;
    EndConditionCheck endActionCheckCb;
    int distance = 0;

    float Priority() const {
        return static_cast<float>(oddsAgainst) * ODDS_PRIORITY_WEIGHT +
               static_cast<float>(oddsAgainst) * DISTANCE_PRIORITY_WEIGHT;
    }
    // The sign of (other's priority - this priority).
    int CompareTo(const SquadronAction& _other) const {
        const float difference = _other.Priority() - Priority();
        return difference > 0.0f ? 1 : (difference < 0.0f ? -1 : 0);
    }
    std::string ToString() const;
};

}  // namespace Velmora::Fight::AI::Actions
