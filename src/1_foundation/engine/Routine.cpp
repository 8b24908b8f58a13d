#include "1_foundation/engine/Routine.h"

#include "1_foundation/engine/RoutineTask.h"

namespace Velmora::Engine {

void Routine::promise_type::BeginWait(const RoutineWait& wait) const {
    task_->BeginWait(wait);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The inner routine runs here, inside the outer one's co_await. If it ends without waiting, the outer
// one goes straight on without suspending; otherwise the task resumes the outer one once the inner
// one ends (RoutineTask::Resume). Nothing is resumed from inside a finishing frame, so a loop of
// routines that end at once does not pile up on the stack.
bool Routine::await_suspend(Handle outer) {
    promise_type& inner = handle_.promise();
    inner.task_ = outer.promise().task_;
    inner.continuation_ = outer;
    inner.task_->SetCurrent(handle_);
    handle_.resume();
    if (!handle_.done()) return true;
    inner.task_->SetCurrent(outer);
    return false;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().exception_) std::rethrow_exception(handle_.promise().exception_);
}

}  // namespace Velmora::Engine
