#pragma once

#include "1_foundation/engine/Ease.h"
#include "1_foundation/engine/TweenRef.h"
#include "1_foundation/engine/TweenTrackStorage.h"

#include <functional>

namespace Velmora::Engine {

// The pools and the per-frame stepping behind Tweens and the tween handles. Every operation takes a
// TweenRef and does nothing when it is dead, so handles can be kept past their tween's end.
// Slots never move and are only recycled once no tween callback is running, which makes creating,
// completing and killing tweens from inside tween callbacks safe.
class TweenEngine {
public:
    // A new tween of `duration` seconds whose track the caller places in `*track`.
    static TweenRef CreateTween(float duration, TweenTrackStorage** track);
    static TweenRef CreateDelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale);
    static TweenRef CreateSequence();

    static bool IsActive(TweenRef ref);
    static bool IsPlaying(TweenRef ref);
    static void SetEase(TweenRef ref, Ease ease);
    static void SetDelay(TweenRef ref, float seconds);
    static void SetLoops(TweenRef ref, int loops, LoopType type);
    static void SetUpdate(TweenRef ref, bool ignoreTimeScale);
    static void SetTimeScale(TweenRef ref, float scale);
    static void SetId(TweenRef ref, int id);
    static void SetTarget(TweenRef ref, const void* target);
    static void SetCallback(TweenRef ref, TweenEvent event, std::function<void()> callback);
    static void SetPaused(TweenRef ref, bool paused);
    static void Kill(TweenRef ref, bool complete);

    static void Insert(TweenRef sequence, float time, TweenRef tween);
    static void Append(TweenRef sequence, TweenRef tween);
    static void Join(TweenRef sequence, TweenRef tween);
    static void AppendInterval(TweenRef sequence, float seconds);
    static void InsertCallback(TweenRef sequence, float time, std::function<void()> callback);
    static void AppendCallback(TweenRef sequence, std::function<void()> callback);
    static float Duration(TweenRef sequence);

    static int KillByTarget(const void* target, bool complete);
    static int KillById(int id, bool complete);
    static int KillAll(bool complete);

    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    static int LiveTweenCount();
    static int LiveSequenceCount();

    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    static void Tick();
    static void Reset();
};

}  // namespace Velmora::Engine
