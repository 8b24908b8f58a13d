/*
 * Locks the weak reference for each call, so the task stays alive even while Stop destroys its
 * frames.
 */
#include "1_foundation/engine/RoutineHandle.h"

#include "1_foundation/engine/RoutineTask.h"

namespace Velmora::Engine {

void RoutineHandle::Stop() const {
    if (std::shared_ptr<RoutineTask> task = task_.lock()) task->Stop();
}

bool RoutineHandle::IsRunning() const {
    std::shared_ptr<RoutineTask> task = task_.lock();
    return task && task->IsRunning();
}

}  // namespace Velmora::Engine
