#pragma once

#include "1_foundation/engine/RoutineWait.h"

#include <coroutine>
#include <exception>

namespace Velmora::Engine {

class RoutineTask;

// Multi-frame work written as a coroutine:
//     Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
// Calling a routine function only creates it; nothing runs until a RoutineRunner starts it, and
// then it runs at once up to its first wait. A routine can also `co_await` another routine: the
// inner one runs at once up to its own first wait, and the outer one resumes right after the inner
// one ends. An exception leaving an inner routine is thrown again at the outer `co_await`; one that
// leaves the outermost routine ends it and is logged.
// A Routine owns its coroutine frame until it is started or awaited; dropping one that was never
// started frees it without running it.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception_ = std::current_exception(); }

        // Called by the awaitables: the routine's task resumes it once `wait` is over.
        void BeginWait(const RoutineWait& wait) const;

        std::exception_ptr Exception() const noexcept { return exception_; }

    private:
        friend class Routine;
        friend class RoutineRunner;
        friend class RoutineTask;

        RoutineTask* task_ = nullptr;
        Handle continuation_;
        std::exception_ptr exception_;
    };

    Routine() noexcept = default;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // True when there is nothing left to run: empty, moved from, or ended.
    bool IsDone() const noexcept { return !handle_ || handle_.done(); }

    // Awaiting from another routine.
    bool await_ready() const noexcept { return IsDone(); }
    bool await_suspend(Handle outer);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    // Hands the frame over to a runner.
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    Handle handle_;
};

}  // namespace Velmora::Engine
