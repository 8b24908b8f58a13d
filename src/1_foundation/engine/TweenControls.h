#pragma once

#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/TweenEngine.h"
#include "1_foundation/engine/TweenRef.h"

#include <functional>
#include <utility>

namespace Velmora::Engine {

// The settings and controls every tween handle has, chained: each setter returns the handle.
// Everything is a no-op on a handle whose tween has finished or was killed.
// Settings that shape timing (delay, loops, clock, speed) and the controls are ignored with a
// warning on a tween placed in a sequence: the sequence drives it.
template <typename Self>
class TweenControls {
public:
    // Tweens only; a sequence's own timeline is linear.
    Self& SetEase(Ease ease) {
        return Apply([&] { TweenEngine::SetEase(ref_, ease); });
    }
    // Seconds before the tween starts (and reads its start value); only counts before the start.
    Self& SetDelay(float seconds) {
        return Apply([&] { TweenEngine::SetDelay(ref_, seconds); });
    }
    // Number of plays, -1 for ever (0 counts as 1); Yoyo plays every other loop backwards.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Apply([&] { TweenEngine::SetLoops(ref_, loops, type); });
    }
    // true: runs on unscaled time, so it plays while the game is paused (time scale 0).
    Self& SetUpdate(bool ignoreTimeScale) {
        return Apply([&] { TweenEngine::SetUpdate(ref_, ignoreTimeScale); });
    }
    // The tween's own speed factor on top of its clock (1 = normal).
    Self& SetTimeScale(float scale) {
        return Apply([&] { TweenEngine::SetTimeScale(ref_, scale); });
    }
    // An id for Tweens::Kill(id); 0 means none.
    Self& SetId(int id) {
        return Apply([&] { TweenEngine::SetId(ref_, id); });
    }
    // The object the tween animates, for Tweens::Kill(target).
    Self& SetTarget(const void* target) {
        return Apply([&] { TweenEngine::SetTarget(ref_, target); });
    }

    // Once, when the delay is over and the start value has been read.
    Self& OnStart(std::function<void()> callback) { return Set(TweenEvent::Start, std::move(callback)); }
    // After every step that wrote a value.
    Self& OnUpdate(std::function<void()> callback) { return Set(TweenEvent::Update, std::move(callback)); }
    // When the end is reached, or at once when completed by hand.
    Self& OnComplete(std::function<void()> callback) {
        return Set(TweenEvent::Complete, std::move(callback));
    }
    // When the tween dies, however it ends.
    Self& OnKill(std::function<void()> callback) { return Set(TweenEvent::Kill, std::move(callback)); }

    Self& Pause() {
        return Apply([&] { TweenEngine::SetPaused(ref_, true); });
    }
    Self& Play() {
        return Apply([&] { TweenEngine::SetPaused(ref_, false); });
    }

    bool IsActive() const { return TweenEngine::IsActive(ref_); }
    bool IsPlaying() const { return TweenEngine::IsPlaying(ref_); }

    // Jumps to the end, fires what is pending (start, update, complete) and kills the tween.
    void Complete() { TweenEngine::Kill(ref_, true); }
    // With complete, as Complete(); without, the tween stops where it is and only OnKill fires.
    void Kill(bool complete = false) { TweenEngine::Kill(ref_, complete); }

    const TweenRef& Ref() const { return ref_; }
    friend bool operator==(const TweenControls& a, const TweenControls& b) { return a.ref_ == b.ref_; }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenRef ref) : ref_(ref) {}

    TweenRef ref_;

private:
    template <typename Fn>
    Self& Apply(Fn&& fn) {
        fn();
        return static_cast<Self&>(*this);
    }
    Self& Set(TweenEvent event, std::function<void()> callback) {
        TweenEngine::SetCallback(ref_, event, std::move(callback));
        return static_cast<Self&>(*this);
    }
};

}  // namespace Velmora::Engine
