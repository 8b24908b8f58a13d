#pragma once

#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineHandle.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {

class RoutineTask;

// Owns the routines started on it. A component keeps one as a member, so its routines end with it:
// destroying the runner destroys their frames (even from inside one of those routines, in which case
// the running frame goes as soon as it gives control back). Registers with the RoutineScheduler for
// as long as it lives. Neither copied nor moved: the scheduler knows it by address.
class RoutineRunner {
public:
    RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs `routine` at once up to its first wait and keeps it until it ends. An empty or ended
    // routine gives an empty handle.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    friend class RoutineScheduler;
    // Drops ended tasks, unless the list is being walked.
    void Compact();

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    int walking_ = 0;
};

}  // namespace Velmora::Engine
