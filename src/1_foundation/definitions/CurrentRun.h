#pragma once

#include "1_foundation/definitions/ICurrentRun.h"

namespace Velmora {

// The run in progress as the tuning records see it: none between runs. The run state sets itself
// when a run starts and clears itself when it ends; it must outlive its registration.
class CurrentRun {
public:
    static const ICurrentRun* Get();
    static bool HasCurrentRun() { return Get() != nullptr; }
    static void Set(const ICurrentRun* _run);
    static void Reset() { Set(nullptr); }

private:
    static const ICurrentRun*& Slot();
};

}  // namespace Velmora
