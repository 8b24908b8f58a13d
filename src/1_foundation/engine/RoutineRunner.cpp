#include "1_foundation/engine/RoutineRunner.h"

#include "1_foundation/engine/RoutineScheduler.h"
#include "1_foundation/engine/RoutineTask.h"

namespace Velmora::Engine {

RoutineRunner::RoutineRunner() {
    RoutineScheduler::Register(this);
}

RoutineRunner::~RoutineRunner() {
    RoutineScheduler::Unregister(this);
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (routine.IsDone()) return {};
    Routine::Handle frame = routine.Release();
    auto task = std::make_shared<RoutineTask>(frame);
    frame.promise().task_ = task.get();
    if (tasks_.size() == tasks_.capacity()) Compact();
    tasks_.push_back(task);
    // The routine may destroy this runner while it runs: only locals are used from here on.
    task->Resume();
    return RoutineHandle(task);
}

void RoutineRunner::StopAll() {
    ++walking_;
    // Index loop: a stopped routine's locals may start new routines here while they are destroyed.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        std::shared_ptr<RoutineTask> task = tasks_[i];
        task->Stop();
    }
    --walking_;
    Compact();
}

void RoutineRunner::Compact() {
    if (walking_ > 0) return;
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& task) { return task->IsFinished(); });
}

}  // namespace Velmora::Engine
