#pragma once

#include <functional>
#include <memory>

namespace Velmora::Fight {
class HcoSquadron;
class IFleetMember;
}  // namespace Velmora::Fight

namespace Velmora::Fight::AI {

// Whether the order a squadron was given has ended; may do work of its own (re-evaluate, draw).
using EndConditionCheck = std::function<bool(HcoSquadron&)>;

// An order of the enemy admiral whose end it waits for: the unit, held weakly so that the order
// never outlives its unit or its fight, the end check, and when it started (fight clock).
struct UnitAction {
    const IFleetMember* member = nullptr;
    std::weak_ptr<HcoSquadron> unit;
    EndConditionCheck actionEndedCb;
    float startedAt = 0.0f;
};

}  // namespace Velmora::Fight::AI
