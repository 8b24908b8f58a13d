#include "1_foundation/engine/RoutineScheduler.h"

#include "1_foundation/engine/RoutineRunner.h"
#include "1_foundation/engine/RoutineTask.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Velmora::Engine {

namespace {

struct SchedulerState {
    SchedulerState() { runners.reserve(256); }
    // A runner that dies during a tick leaves a null slot, removed once no tick is walking the list.
    std::vector<RoutineRunner*> runners;
    int ticking = 0;
    bool hasEmptySlots = false;
    std::uint64_t endOfFrameTicks = 0;
};

// Never destroyed, like the scene graph's list: components freed at process exit unregister
// their routine runners here whichever static goes first.
SchedulerState& State() {
    static SchedulerState& state = *new SchedulerState();
    return state;
}

void CompactRunners(SchedulerState& s) {
    if (s.ticking > 0 || !s.hasEmptySlots) return;
    std::erase(s.runners, nullptr);
    s.hasEmptySlots = false;
}

}  // namespace

// Game code runs inside a step and may start routines, stop them, or destroy runners (even the one
// being walked), so lists are walked by index up to their size when the walk began, a task is kept
// alive across its step, and a runner leaves the walk as soon as its slot empties.
void RoutineScheduler::Walk(Tick tick, std::int64_t frame, std::uint64_t endOfFrameTick) {
    SchedulerState& s = State();
    ++s.ticking;
    const std::size_t runnerCount = s.runners.size();
    for (std::size_t r = 0; r < runnerCount; ++r) {
        RoutineRunner* runner = s.runners[r];
        if (runner == nullptr) continue;
        ++runner->walking_;
        bool alive = true;
        const std::size_t taskCount = runner->tasks_.size();
        for (std::size_t t = 0; t < taskCount; ++t) {
            RoutineTask& candidate = *runner->tasks_[t];
            const bool due = tick == Tick::Update ? candidate.IsDueOnUpdate(frame)
                                                  : candidate.IsDueAtEndOfFrame(endOfFrameTick);
            if (!due) continue;
            std::shared_ptr<RoutineTask> task = runner->tasks_[t];
            if (tick == Tick::Update) {
                task->StepUpdate();
            } else {
                task->Resume();
            }
            if (s.runners[r] != runner) {
                alive = false;
                break;
            }
        }
        if (alive) {
            --runner->walking_;
            runner->Compact();
        }
    }
    --s.ticking;
    CompactRunners(s);
}

void RoutineScheduler::TickUpdate() {
    Walk(Tick::Update, Time::FrameCount(), 0);
}

void RoutineScheduler::TickEndOfFrame() {
    const std::uint64_t tick = ++State().endOfFrameTicks;
    Walk(Tick::EndOfFrame, 0, tick);
}

std::uint64_t RoutineScheduler::EndOfFrameTickCount() {
    return State().endOfFrameTicks;
}

void RoutineScheduler::Reset() {
    SchedulerState& s = State();
    for (std::size_t r = 0; r < s.runners.size(); ++r) {
        if (s.runners[r] != nullptr) s.runners[r]->StopAll();
    }
    s.endOfFrameTicks = 0;
    CompactRunners(s);
}

void RoutineScheduler::Register(RoutineRunner* runner) {
    State().runners.push_back(runner);
}

void RoutineScheduler::Unregister(RoutineRunner* runner) {
    SchedulerState& s = State();
    auto it = std::find(s.runners.begin(), s.runners.end(), runner);
    if (it == s.runners.end()) return;
    if (s.ticking > 0) {
        *it = nullptr;
        s.hasEmptySlots = true;
    } else {
        s.runners.erase(it);
    }
}

}  // namespace Velmora::Engine
