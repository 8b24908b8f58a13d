#pragma once

#include "1_foundation/engine/TweenControls.h"
#include "1_foundation/engine/TweenEngine.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/TweenRef.h"

#include <functional>
#include <utility>

namespace Velmora::Engine {

// A sequence: tweens and callbacks placed on one timeline, started together and killed together.
// The sequence owns the tweens placed in it. Items may be added while it runs; the ones placed
// before the current time catch up at the next step. Times are seconds from the sequence's start.
class SequenceHandle : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenRef ref) : TweenControls(ref) {}

    operator TweenHandle() const { return TweenHandle(ref_); }

    // At the current end of the sequence.
    SequenceHandle& Append(const TweenHandle& tween) {
        TweenEngine::Append(ref_, tween.Ref());
        return *this;
    }
    // Together with the tween added last.
    SequenceHandle& Join(const TweenHandle& tween) {
        TweenEngine::Join(ref_, tween.Ref());
        return *this;
    }
    SequenceHandle& Insert(float time, const TweenHandle& tween) {
        TweenEngine::Insert(ref_, time, tween.Ref());
        return *this;
    }
    SequenceHandle& AppendInterval(float seconds) {
        TweenEngine::AppendInterval(ref_, seconds);
        return *this;
    }
    SequenceHandle& AppendCallback(std::function<void()> callback) {
        TweenEngine::AppendCallback(ref_, std::move(callback));
        return *this;
    }
    SequenceHandle& InsertCallback(float time, std::function<void()> callback) {
        TweenEngine::InsertCallback(ref_, time, std::move(callback));
        return *this;
    }

    // Length of one loop in seconds (0 once dead).
    float Duration() const { return TweenEngine::Duration(ref_); }
};

}  // namespace Velmora::Engine
