#pragma once

#include "1_foundation/definitions/IOutcomeRun.h"

namespace Velmora::Outcomes {

// The run in progress as outcomes see it: none between runs. The run state registers itself when a
// run starts and clears the slot when it ends; it must outlive its registration.
class OutcomeRun {
public:
    static IOutcomeRun* Get() { return Slot(); }
    static bool HasCurrentRun() { return Slot() != nullptr; }
    static void Set(IOutcomeRun* _run) { Slot() = _run; }
    static void Reset() { Slot() = nullptr; }

private:
    static IOutcomeRun*& Slot() {
        static IOutcomeRun* run = nullptr;
        return run;
    }
};

}  // namespace Velmora::Outcomes
