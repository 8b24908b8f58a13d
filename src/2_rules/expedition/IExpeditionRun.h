#pragma once

#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeResult.h"

#include <string_view>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Expedition {

// What expeditions need of the run in progress beyond the player's state (which they reach
// through PlayerStatus::IPlayerRun): the reward of a situation, drawn under a tag filter. The run
// state implements it and registers itself while a run is in progress; tests register a double.
class IExpeditionRun {
public:
    virtual ~IExpeditionRun() = default;

    // An outcome picked under the filter text and computed in the context; an empty result of the
    // context (reported) when none passes. A `_simulation` draw, made by predictions, leaves the
    // run as it was: no officer it draws is kept out of later offers and no counter moves.
    virtual Outcomes::OutcomeResult GetExpeditionOutcome(std::string_view _filter,
                                                         Tools::SeededRandomizer& _randomizer,
                                                         Outcomes::OutcomeContext _context,
                                                         bool _simulation) = 0;

    static IExpeditionRun* Get() { return Slot(); }
    static void Set(IExpeditionRun* _run) { Slot() = _run; }
    static void Reset() { Slot() = nullptr; }

private:
    static IExpeditionRun*& Slot() {
        static IExpeditionRun* run = nullptr;
        return run;
    }
};

}  // namespace Velmora::Expedition
