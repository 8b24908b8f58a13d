/*
 * Drives one started routine from wait to wait. BeginWait stamps a new wait with the frame, clock
 * and tick it began at; the two due checks compare those stamps with the present, and StepUpdate
 * or Resume then runs the innermost frame. running_ says that game code is on the stack and
 * stopped_ that an end was asked for. While running_ is set, Stop only marks the task, and the
 * call that set it destroys the frames afterwards.
 */
#include "1_foundation/engine/RoutineTask.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RoutineScheduler.h"
#include "1_foundation/engine/Time.h"

#include <exception>
#include <string>

namespace Velmora::Engine {

namespace {

void LogException(const std::exception_ptr& exception) {
    std::string text = "Routine ended by an exception: ";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown exception";
    }
    PlatformLog::Write(LogType::Exception, text, "Routine");
}

double ClockNow(RoutineWaitKind kind) {
    switch (kind) {
        case RoutineWaitKind::ScaledSeconds:
            return Time::TimeSinceStart();
        case RoutineWaitKind::UnscaledSeconds:
            return Time::UnscaledTime();
        case RoutineWaitKind::RealSeconds:
            return Time::RealtimeSinceStartup();
        default:
            // Waits that are not timed are stamped 0, which IsDueOnUpdate does not read for them.
            return 0.0;
    }
}

}  // namespace

RoutineTask::~RoutineTask() {
    DestroyFrames();
}

void RoutineTask::Resume() {
    if (!root_ || running_ || stopped_) return;
    wait_ = RoutineWait{};
    running_ = true;
    current_.resume();
    // A nested routine that ended hands control back to the routine awaiting it, and so on outwards.
    while (!stopped_ && current_.done() && current_.promise().continuation_) {
        // If the inner routine ended by an exception, this resume throws it inside the outer one,
        // through Routine::await_resume.
        current_ = current_.promise().continuation_;
        current_.resume();
    }
    running_ = false;
    EndAfterRun();
}

void RoutineTask::Stop() {
    if (!root_ || stopped_) return;
    stopped_ = true;
    if (!running_) DestroyFrames();
}

bool RoutineTask::IsDueOnUpdate(std::int64_t frame) const noexcept {
    if (!root_ || running_ || stopped_ || frame <= wait_.startFrame) return false;
    switch (wait_.kind) {
        case RoutineWaitKind::ScaledSeconds:
        case RoutineWaitKind::UnscaledSeconds:
        case RoutineWaitKind::RealSeconds:
            return ClockNow(wait_.kind) - wait_.startClock >= wait_.seconds;
        case RoutineWaitKind::Frames:
            // A wait of 3 frames begun in frame 10 is due in frame 13.
            return frame - wait_.startFrame >= wait_.frames;
        case RoutineWaitKind::Until:
            return true;
        case RoutineWaitKind::None:
        case RoutineWaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineTask::StepUpdate() {
    if (wait_.kind == RoutineWaitKind::Until) {
        // The condition is game code: it may stop this task, so the frame must stay put meanwhile.
        bool over = false;
        running_ = true;
        try {
            over = wait_.until(wait_.untilContext);
        } catch (...) {
            LogException(std::current_exception());
            // A condition that throws counts as a stop, so it is not asked again next frame.
            stopped_ = true;
        }
        running_ = false;
        if (stopped_) {
            DestroyFrames();
            return;
        }
        if (!over) return;
    }
    Resume();
}

bool RoutineTask::IsDueAtEndOfFrame(std::uint64_t endOfFrameTick) const noexcept {
    // The tick count rises before the walk: a wait begun during tick 7 is stamped 7 and is due at
    // tick 8.
    return root_ && !running_ && !stopped_ && wait_.kind == RoutineWaitKind::EndOfFrame &&
           wait_.endOfFrameTick < endOfFrameTick;
}

void RoutineTask::BeginWait(const RoutineWait& wait) noexcept {
    wait_ = wait;
    // Written as a negated test because comparisons with NaN are false.
    if (!(wait_.seconds > 0.0)) wait_.seconds = 0.0;  // negative or NaN
    wait_.startFrame = Time::FrameCount();
    wait_.startClock = ClockNow(wait_.kind);
    wait_.endOfFrameTick = RoutineScheduler::EndOfFrameTickCount();
}

void RoutineTask::DestroyFrames() noexcept {
    // Cleared first: destructors of the routine's locals may reach this task again (a handle's Stop).
    Routine::Handle root = root_;
    root_ = {};
    current_ = {};
    wait_ = RoutineWait{};
    // Destroying the outermost frame is enough: an awaited Routine lives in the frame that awaits
    // it and takes its own frame along.
    if (root) root.destroy();
}

void RoutineTask::EndAfterRun() {
    if (!root_) return;
    // Tested before stopped_, so an exception leaving the outermost routine is logged even if it
    // had stopped itself.
    if (root_.done()) {
        if (std::exception_ptr exception = root_.promise().Exception()) LogException(exception);
        DestroyFrames();
    } else if (stopped_) {
        DestroyFrames();
    }
}

}  // namespace Velmora::Engine
