#pragma once

#include <memory>

namespace Velmora::Engine {

class RoutineTask;

// What RoutineRunner::Start gives back: a weak reference to the started routine, to stop it or ask
// whether it still runs. Empty by default; outliving the routine or its runner is fine (it then
// reads as not running and Stop does nothing).
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    // Ends the routine; safe from inside the routine itself or any other routine. A routine that
    // stops itself goes on to its next wait and ends there.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace Velmora::Engine
