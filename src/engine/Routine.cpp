/*
 * Lets one coroutine await another within the same task. Awaiting hands the outer routine's task
 * to the inner one and makes that current; finishing makes the outer one current again and resumes
 * it.
 */
#include "engine/Routine.h"

#include "engine/RoutineTask.h"

namespace Velmora::Engine {

void Routine::promise_type::BeginWait(const RoutineWait& wait) const {
    task_->BeginWait(wait);
}

std::coroutine_handle<> Routine::promise_type::Finish() noexcept {
    // An outermost routine has nobody to continue, so control returns to whoever resumed it.
    if (!continuation_) return std::noop_coroutine();
    task_->SetCurrent(continuation_);
    return continuation_;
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

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = handle_.promise();
    inner.task_ = outer.promise().task_;
    inner.continuation_ = outer;
    inner.task_->SetCurrent(handle_);
    return handle_;
}

void Routine::await_resume() const {
    // An exception from the inner routine surfaces in the awaiting one.
    if (handle_ && handle_.promise().exception_) std::rethrow_exception(handle_.promise().exception_);
}

}  // namespace Velmora::Engine
