/*
 * Forwards the non-template part of the tween interface to TweenEngine, which does the work, so
 * nothing here keeps state. The creating calls wrap the TweenRef they get back in a handle; the
 * others pass their arguments and results straight through.
 */
#include "1_foundation/engine/Tweens.h"

namespace Velmora::Engine {

SequenceHandle Tweens::Sequence() {
    return SequenceHandle(TweenEngine::CreateSequence());
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    return TweenHandle(TweenEngine::CreateDelayedCall(seconds, std::move(callback), ignoreTimeScale));
}

// The argument's type picks the overload: a pointer kills by target, an integer by id. A literal 0
// matches int exactly and so counts as an id.
int Tweens::Kill(const void* target, bool complete) {
    return TweenEngine::KillByTarget(target, complete);
}
int Tweens::Kill(int id, bool complete) {
    return TweenEngine::KillById(id, complete);
}
int Tweens::KillAll(bool complete) {
    return TweenEngine::KillAll(complete);
}

void Tweens::SetCapacity(int tweens, int sequences) {
    TweenEngine::SetCapacity(tweens, sequences);
}
int Tweens::TweenCapacity() {
    return TweenEngine::TweenCapacity();
}
int Tweens::SequenceCapacity() {
    return TweenEngine::SequenceCapacity();
}
int Tweens::LiveTweenCount() {
    return TweenEngine::LiveTweenCount();
}
int Tweens::LiveSequenceCount() {
    return TweenEngine::LiveSequenceCount();
}

Ease Tweens::DefaultEase() {
    return TweenEngine::DefaultEase();
}
void Tweens::SetDefaultEase(Ease ease) {
    TweenEngine::SetDefaultEase(ease);
}

void Tweens::Tick() {
    TweenEngine::Tick();
}
void Tweens::Reset() {
    TweenEngine::Reset();
}

}  // namespace Velmora::Engine
