#pragma once

#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/TweenEngine.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/TweenTrack.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Velmora::Engine {

// The game's tweens: values animated over time through a getter and a setter, sequences of them,
// and delayed calls. Process-wide; Tick() steps everything once per frame from the frame's scaled
// or unscaled delta. A tween reads its start value when it starts (after its delay) and, unless
// it loops for ever, dies when it completes. Reset() is for tests.
class Tweens {
public:
    // Tweens the value behind getter/setter to `end` over `duration` seconds, with the default ease.
    template <typename Getter, typename Setter>
    requires TweenValue<std::decay_t<std::invoke_result_t<Getter&>>>
    static TweenHandle To(Getter getter, Setter setter,
                          const std::decay_t<std::invoke_result_t<Getter&>>& end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        TweenTrackStorage* track = nullptr;
        const TweenRef ref = TweenEngine::CreateTween(duration, &track);
        if (track != nullptr) {
            track->Emplace<ValueTweenTrack<T>>(std::function<T()>(std::move(getter)),
                                               std::function<void(T)>(std::move(setter)), end);
        }
        return TweenHandle(ref);
    }

    // Tweens only the alpha of a colour-like value (one with a float member `a`).
    template <typename Getter, typename Setter>
    static TweenHandle ToAlpha(Getter getter, Setter setter, float endAlpha, float duration) {
        using C = std::decay_t<std::invoke_result_t<Getter&>>;
        TweenTrackStorage* track = nullptr;
        const TweenRef ref = TweenEngine::CreateTween(duration, &track);
        if (track != nullptr) {
            track->Emplace<AlphaTweenTrack<C>>(std::function<C()>(std::move(getter)),
                                               std::function<void(C)>(std::move(setter)), endAlpha);
        }
        return TweenHandle(ref);
    }

    // An empty sequence, started at the next tick (an empty one then completes at once).
    static SequenceHandle Sequence();
    // Calls `callback` after `seconds`; Kill() on the handle cancels it, Complete() calls it now.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback,
                                   bool ignoreTimeScale = false);

    // Kill every tween and sequence with this target or id (none for a null target or id 0);
    // with `complete` they finish first. Tweens inside sequences go with their sequence.
    // Returns how many were killed.
    static int Kill(const void* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int KillAll(bool complete = false);

    // Pool sizes; going past them still works but grows the pool with a warning.
    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    // Tweens (sequence items included) and sequences alive now.
    static int LiveTweenCount();
    static int LiveSequenceCount();

    // The ease new tweens start with (OutQuad unless set).
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    static void Tick();
    // Drops every tween without callbacks and restores the default settings.
    static void Reset();
};

}  // namespace Velmora::Engine
