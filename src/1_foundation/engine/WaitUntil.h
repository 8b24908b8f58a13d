#pragma once

#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineWait.h"

#include <coroutine>
#include <utility>

namespace Velmora::Engine {

// Waits until `predicate()` is true. It is tested at once (already true: no wait), then at the
// update tick of every later frame. The predicate lives in the routine's frame, so waiting
// allocates nothing; it may capture the routine's locals by reference.
template <typename Predicate>
class WaitUntil {
public:
    explicit WaitUntil(Predicate predicate) : predicate_(std::move(predicate)) {}

    bool await_ready() { return static_cast<bool>(predicate_()); }
    void await_suspend(Routine::Handle routine) {
        RoutineWait wait;
        wait.kind = RoutineWaitKind::Until;
        wait.until = &Test;
        wait.untilContext = this;
        routine.promise().BeginWait(wait);
    }
    void await_resume() const noexcept {}

private:
    static bool Test(void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->predicate_()); }

    Predicate predicate_;
};

}  // namespace Velmora::Engine
