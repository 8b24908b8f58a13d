/*
 * Runs tweens, delayed calls and sequences from two pools of reusable slots that Tick advances by
 * the frame's time. A handle is a slot index plus a generation, which LiveTween and LiveSequence
 * turn back into a slot, or into null once that use of it has ended. Standalone tweens go straight
 * to StepTween; a sequence goes through AdvanceSequence, which feeds its own time to StepTween for
 * the tweens inside it. User code may call back into the engine, so a kill only marks the slot
 * dead, and FlushIfIdle recycles it once no Dispatch is open and no tick runs.
 */
#include "1_foundation/engine/TweenEngine.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace Velmora::Engine {

namespace {

// The pool sizes before the game sets its own at start-up.
constexpr int DefaultTweenCapacity = 200;
constexpr int DefaultSequenceCapacity = 50;

// Dead lies between Alive and Free: handles no longer reach the slot, but its callbacks and track
// stay intact until FlushIfIdle releases it, because one of them may still be running.
enum class SlotState : std::uint8_t { Free, Alive, Dead };

struct Callbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Returns a reference, so SetCallback can move the old function out and put the new one in its
    // place. Kill leaves the switch and shares the final return.
    std::function<void()>& For(TweenEvent event) {
        switch (event) {
            case TweenEvent::Start:
                return onStart;
            case TweenEvent::Update:
                return onUpdate;
            case TweenEvent::Complete:
                return onComplete;
            case TweenEvent::Kill:
                break;
        }
        return onKill;
    }
};

// What tweens and sequences share: timing, loops, identity for kills, callbacks.
struct CommonSlot {
    std::uint32_t generation = 0;  // unique per use of the slot; 0 while free or dead
    SlotState state = SlotState::Free;
    bool paused = false;
    bool ignoreTimeScale = false;
    // Set just before the start value is read. It survives Rewind, so in a looping sequence the
    // start value is captured and OnStart fired once, not once per loop.
    bool started = false;
    // Set before OnComplete fires, so that a Kill(true) from inside that callback only kills. For
    // a tween in a sequence it also means "done for this loop", and Rewind clears it.
    bool completed = false;
    bool completing = false;  // inside Complete(): a second Complete() from a callback is ignored
    float delay = 0.0f;
    float timeScale = 1.0f;
    int loops = 1;  // -1 = forever
    LoopType loopType = LoopType::Restart;
    int id = 0;
    const void* target = nullptr;
    // The position since the start is elapsed minus delay: with a delay of 0.5 and 0.7 elapsed the
    // tween stands at 0.2 seconds; below 0.5 it has not started. Tweens inside a sequence leave
    // this at 0 and are placed by the sequence's time.
    double elapsed = 0.0;  // own clock since creation, delay included
    Callbacks callbacks;

    // Leaves state alone: the caller sets it to Free last, when the rest of the slot is clean.
    void ClearCommon() {
        generation = 0;
        paused = ignoreTimeScale = started = completed = completing = false;
        delay = 0.0f;
        timeScale = 1.0f;
        loops = 1;
        loopType = LoopType::Restart;
        id = 0;
        target = nullptr;
        elapsed = 0.0;
        callbacks = {};
    }
};

// A value tween, a delayed call, or a callback placed in a sequence (a call of zero duration).
struct TweenSlot : CommonSlot {
    bool isCall = false;
    // Placed in a sequence, which then drives and kills it. Its entry may linger in activeTweens
    // until the next flush, so loops over that list have to test this flag.
    bool nested = false;
    // Index of the owning sequence, valid only while nested is true. It needs no generation
    // because a nested tween dies together with its sequence.
    std::uint32_t owner = 0;
    Ease ease = Ease::OutQuad;
    float duration = 0.0f;
    TweenTrackStorage track;
};

// Places one tween on a sequence's timeline. The start does not include the tween's own delay,
// which UpdateItems subtracts separately. A pass equal to the sequence's pass means the item was
// already visited in the current scan.
struct SequenceItem {
    double start = 0.0;
    std::uint32_t slot = 0;
    std::uint32_t pass = 0;
};

struct SequenceSlot : CommonSlot {
    // Length of one loop, without the sequence's delay and not multiplied by its loops.
    double duration = 0.0;
    // Where Join places the next tween. Callbacks and intervals do not move it.
    double lastTweenStart = 0.0;
    // The loop the items are currently in, counted from 0; AdvanceSequence compares it with the
    // loop the clock has reached.
    std::int64_t loop = 0;
    std::vector<SequenceItem> items;  // sorted by start, ties in insertion order
    std::uint32_t version = 0;        // moves on whenever an item is added
    std::uint32_t pass = 0;
};

// All engine state, held in one instance reached through P(). A slot index sits in the free list
// while the slot is Free and in the dead list from its kill until its release.
struct Pools {
    // Deques: slots never move, so a callback running from a slot survives the pool growing.
    std::deque<TweenSlot> tweens;
    std::deque<SequenceSlot> sequences;
    std::vector<std::uint32_t> freeTweens;
    std::vector<std::uint32_t> freeSequences;
    // Standalone tweens and sequences in creation order; dead and nested entries are dropped later.
    std::vector<std::uint32_t> activeTweens;
    std::vector<std::uint32_t> activeSequences;
    // Killed slots waiting until no callback runs before they are cleared and reused.
    std::vector<std::uint32_t> deadTweens;
    std::vector<std::uint32_t> deadSequences;
    // Takes over a dead list during a flush, so that kills made by destructors land in an empty
    // list and wait for the next round.
    std::vector<std::uint32_t> scratch;
    // Callbacks replaced while callbacks were running; one of them may be the running one.
    std::vector<std::function<void()>> retired;
    int tweenCapacity = 0;
    int sequenceCapacity = 0;
    // Includes tweens and callbacks placed in sequences; it drops at the kill, not when the slot
    // is recycled.
    int liveTweens = 0;
    int liveSequences = 0;
    // Number of open Dispatch objects. Above 0, user code may be on the stack and no slot may be
    // recycled.
    int depth = 0;
    bool ticking = false;
    // Keeps a flush from starting inside a flush when a destroyed callback calls the engine; the
    // outer loop picks up what that call leaves behind.
    bool flushing = false;
    bool resetting = false;
    bool needsCompaction = false;
    Ease defaultEase = Ease::OutQuad;

    Pools();
};

void GrowTweens(Pools& p, int capacity);
void GrowSequences(Pools& p, int capacity);

// Passes *this rather than calling P(): the static in P() is still being constructed here, and
// entering its initialisation again is undefined behaviour.
Pools::Pools() {
    GrowTweens(*this, DefaultTweenCapacity);
    GrowSequences(*this, DefaultSequenceCapacity);
}

Pools& P() {
    static Pools pools;
    return pools;
}

// Generations only ever grow, across resets too, so no old handle can come back to life.
std::uint32_t NextGeneration() {
    static std::uint32_t counter = 0;
    // After 4294967295 the counter wraps to 0 and is stepped on to 1, because 0 marks a slot that
    // is free or dead.
    if (++counter == 0) ++counter;
    return counter;
}

void ReserveLists(Pools& p) {
    const auto tweens = static_cast<std::size_t>(p.tweenCapacity);
    const auto sequences = static_cast<std::size_t>(p.sequenceCapacity);
    p.freeTweens.reserve(tweens);
    p.activeTweens.reserve(tweens);
    p.deadTweens.reserve(tweens);
    p.freeSequences.reserve(sequences);
    p.activeSequences.reserve(sequences);
    p.deadSequences.reserve(sequences);
    // Sized for the larger pool because a flush swaps it with both dead lists.
    p.scratch.reserve(std::max(tweens, sequences));
    p.retired.reserve(64);
}

// Only ever adds slots; a capacity below the present size leaves the pool as it is. The stored
// capacity is therefore the real pool size, which can exceed what was asked for. Appending to a
// deque keeps references to existing slots valid.
void GrowTweens(Pools& p, int capacity) {
    const std::size_t target = static_cast<std::size_t>(capacity);
    while (p.tweens.size() < target) {
        p.tweens.emplace_back();
        p.freeTweens.push_back(static_cast<std::uint32_t>(p.tweens.size() - 1));
    }
    p.tweenCapacity = static_cast<int>(p.tweens.size());
    ReserveLists(p);
}

void GrowSequences(Pools& p, int capacity) {
    const std::size_t target = static_cast<std::size_t>(capacity);
    while (p.sequences.size() < target) {
        p.sequences.emplace_back();
        p.freeSequences.push_back(static_cast<std::uint32_t>(p.sequences.size() - 1));
    }
    p.sequenceCapacity = static_cast<int>(p.sequences.size());
    ReserveLists(p);
}

// Drops free slots at the end of a pool down to `capacity`, then rebuilds the free list.
template <typename Slot>
void Shrink(std::deque<Slot>& slots, std::vector<std::uint32_t>& freeList, int capacity) {
    // Stops at the first slot in use, since removing or moving it would break handles and
    // references. With 400 slots, slot 250 alive and a capacity of 200, the pool shrinks to 251.
    while (slots.size() > static_cast<std::size_t>(capacity) && slots.back().state == SlotState::Free) {
        slots.pop_back();
    }
    freeList.clear();
    // Popped slots may still be listed, so the list is built anew. Going from the top down puts
    // the lowest index at the back, where the acquire functions take from first.
    for (std::size_t i = slots.size(); i-- > 0;) {
        if (slots[i].state == SlotState::Free) freeList.push_back(static_cast<std::uint32_t>(i));
    }
}

// NaN, infinity and negative values become 0 with a warning, so durations and start times in the
// slots stay finite and never negative. The word passed in `what` names the value in the message.
float SanitizeSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    PlatformLog::Write(LogType::Warning,
                       std::string("Tweens: invalid ") + what + " " + std::to_string(seconds) + ", using 0");
    return 0.0f;
}

void WarnNested(const char* what) {
    PlatformLog::Write(LogType::Warning,
                       std::string("Tweens: ") + what +
                           " is ignored on a tween inside a sequence; use the sequence instead");
}

// Runs user code (callbacks, setters) with the pools locked against recycling.
class Dispatch {
public:
    Dispatch() { ++P().depth; }
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
};

// When this is the outermost dispatch, its destructor may recycle the very slot that holds the
// callback. That happens only after the callback has returned, so a caller without its own
// Dispatch or tick must not use the slot afterwards.
void Fire(std::function<void()>& callback) {
    if (!callback) return;
    Dispatch dispatch;
    callback();
}

// Returns null for a handle of the other kind, an index beyond the pool (possible after a shrink),
// or a slot that was killed or reused. During Reset it refuses before touching the deque, which is
// being cleared at that moment.
TweenSlot* LiveTween(TweenRef ref) {
    Pools& p = P();
    if (p.resetting || ref.kind != TweenKind::Tween || ref.index >= p.tweens.size()) return nullptr;
    TweenSlot& slot = p.tweens[ref.index];
    return slot.state == SlotState::Alive && slot.generation == ref.generation ? &slot : nullptr;
}

SequenceSlot* LiveSequence(TweenRef ref) {
    Pools& p = P();
    if (p.resetting || ref.kind != TweenKind::Sequence || ref.index >= p.sequences.size()) return nullptr;
    SequenceSlot& slot = p.sequences[ref.index];
    return slot.state == SlotState::Alive && slot.generation == ref.generation ? &slot : nullptr;
}

CommonSlot* LiveCommon(TweenRef ref) {
    if (ref.kind == TweenKind::Tween) return LiveTween(ref);
    return LiveSequence(ref);
}

// Asked after each run of user code, with the generation noted beforehand, because that code may
// have killed the slot. The slot itself stays readable meanwhile, as recycling waits for the
// dispatch or tick to end.
bool Alive(const CommonSlot& slot, std::uint32_t generation) {
    return slot.state == SlotState::Alive && slot.generation == generation;
}

std::uint32_t AcquireTween() {
    Pools& p = P();
    if (p.freeTweens.empty()) {
        const int grown = std::max(1, p.tweenCapacity * 2);
        PlatformLog::Write(LogType::Warning, "Tweens: all " + std::to_string(p.tweenCapacity) +
                                                 " tween slots are in use; capacity raised to " +
                                                 std::to_string(grown));
        GrowTweens(p, grown);
    }
    const std::uint32_t index = p.freeTweens.back();
    p.freeTweens.pop_back();
    TweenSlot& slot = p.tweens[index];
    slot.state = SlotState::Alive;
    slot.generation = NextGeneration();
    // The one field set here from outside: ReleaseTween does not reset the ease, so this line also
    // overwrites what the previous use left.
    slot.ease = p.defaultEase;
    ++p.liveTweens;
    return index;
}

std::uint32_t AcquireSequence() {
    Pools& p = P();
    if (p.freeSequences.empty()) {
        const int grown = std::max(1, p.sequenceCapacity * 2);
        PlatformLog::Write(LogType::Warning, "Tweens: all " + std::to_string(p.sequenceCapacity) +
                                                 " sequence slots are in use; capacity raised to " +
                                                 std::to_string(grown));
        GrowSequences(p, grown);
    }
    const std::uint32_t index = p.freeSequences.back();
    p.freeSequences.pop_back();
    SequenceSlot& slot = p.sequences[index];
    slot.state = SlotState::Alive;
    slot.generation = NextGeneration();
    ++p.liveSequences;
    return index;
}

// Destroying the track or the callbacks may run user code that creates tweens. The slot therefore
// enters the free list last; were it there earlier, it could be handed out and then wiped by the
// remaining lines.
void ReleaseTween(std::uint32_t index) {
    Pools& p = P();
    TweenSlot& slot = p.tweens[index];
    slot.track.Clear();
    slot.ClearCommon();
    slot.isCall = slot.nested = false;
    slot.owner = 0;
    slot.duration = 0.0f;
    slot.state = SlotState::Free;
    p.freeTweens.push_back(index);
}

// Version and pass keep counting across uses. They are only compared for equality within one scan,
// and new items start with pass 0, so old values do no harm.
void ReleaseSequence(std::uint32_t index) {
    Pools& p = P();
    SequenceSlot& slot = p.sequences[index];
    slot.ClearCommon();
    slot.items.clear();
    slot.duration = slot.lastTweenStart = 0.0;
    slot.loop = 0;
    slot.state = SlotState::Free;
    p.freeSequences.push_back(index);
}

// Recycles killed slots once no callback is running. Destroying a callback may run user code that
// kills more tweens; those are picked up by the next round of the loop.
void FlushIfIdle() {
    Pools& p = P();
    // A running callback or tick holds references to slots and walks the active lists by position,
    // so both recycling and compaction must wait.
    if (p.depth > 0 || p.ticking || p.flushing || p.resetting) return;
    p.flushing = true;
    while (p.needsCompaction || !p.deadTweens.empty() || !p.deadSequences.empty() || !p.retired.empty()) {
        p.needsCompaction = false;
        // Has to come before the releases: a freed slot can be acquired again at once, and a stale
        // entry would then list the new tween twice and step it twice per tick.
        std::erase_if(p.activeTweens, [&p](std::uint32_t i) {
            return p.tweens[i].state != SlotState::Alive || p.tweens[i].nested;
        });
        std::erase_if(p.activeSequences,
                      [&p](std::uint32_t i) { return p.sequences[i].state != SlotState::Alive; });
        p.scratch.clear();
        p.scratch.swap(p.deadSequences);
        // Indexed rather than iterated, because a destructor that creates tweens may grow the
        // pool, and that can reallocate scratch.
        for (std::size_t k = 0; k < p.scratch.size(); ++k) ReleaseSequence(p.scratch[k]);
        p.scratch.clear();
        p.scratch.swap(p.deadTweens);
        for (std::size_t k = 0; k < p.scratch.size(); ++k) ReleaseTween(p.scratch[k]);
        p.scratch.clear();
        while (!p.retired.empty()) p.retired.pop_back();
    }
    p.flushing = false;
}

Dispatch::~Dispatch() {
    --P().depth;
    FlushIfIdle();
}

// Fires nothing and leaves the slot's contents in place. Clearing the generation here makes
// IsActive false on the tween's own handle by the time OnKill runs.
void MarkTweenDead(std::uint32_t index) {
    Pools& p = P();
    TweenSlot& slot = p.tweens[index];
    slot.state = SlotState::Dead;
    slot.generation = 0;
    --p.liveTweens;
    p.deadTweens.push_back(index);
}

void KillTween(std::uint32_t index) {
    MarkTweenDead(index);
    Fire(P().tweens[index].callbacks.onKill);
}

// Kills a sequence and every tween inside it; only OnKill callbacks fire (inner ones first).
void KillSequence(std::uint32_t index) {
    Pools& p = P();
    SequenceSlot& slot = p.sequences[index];
    slot.state = SlotState::Dead;
    slot.generation = 0;
    --p.liveSequences;
    p.deadSequences.push_back(index);
    // All inner tweens die before the first OnKill runs, so no callback can find part of the
    // sequence alive.
    for (const SequenceItem& item : slot.items) MarkTweenDead(item.slot);
    // The items stay put until the slot is released, which waits for this dispatch to end.
    Dispatch dispatch;
    for (std::size_t k = 0; k < slot.items.size(); ++k) Fire(p.tweens[slot.items[k].slot].callbacks.onKill);
    Fire(slot.callbacks.onKill);
}

// A yoyo with an even number of plays finishes on a backward one: 2 or 4 plays end at 0, 3 end at
// 1. An endless yoyo completed by hand counts as ending at 1.
float FinalPosition(const TweenSlot& slot) {
    const bool endsBackward = slot.loopType == LoopType::Yoyo && slot.loops > 0 && slot.loops % 2 == 0;
    return endsBackward ? 0.0f : 1.0f;
}

// Position is progress within one play, from 0 to 1, before easing. A delayed call has no track
// and writes nothing.
void ApplyPosition(TweenSlot& slot, float position) {
    if (TweenTrack* track = slot.track.Get()) {
        Dispatch dispatch;
        track->Apply(EvaluateEase(slot.ease, position));
    }
}

// Writes the value for `local` seconds after the tween's start; true once it reached its end.
bool ApplyAt(TweenSlot& slot, double local) {
    const double duration = slot.duration;
    // A zero duration finishes at once, even with endless loops, which also keeps the division
    // below from dividing by zero.
    if (duration <= 0.0 || (slot.loops > 0 && local >= duration * slot.loops)) {
        ApplyPosition(slot, FinalPosition(slot));
        return true;
    }
    const double loop = std::floor(local / duration);
    const double fraction = std::clamp((local - loop * duration) / duration, 0.0, 1.0);
    // Odd loops run backwards, with loops counted from 0. For a 2 second yoyo at local 2.5, loop
    // is 1 and fraction 0.25, so position 0.75 is written.
    const bool backward = slot.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    ApplyPosition(slot, static_cast<float>(backward ? 1.0 - fraction : fraction));
    return false;
}

// Started is set before Capture runs, so a SetDelay made from user code in there no longer has an
// effect.
void StartTween(TweenSlot& slot) {
    slot.started = true;
    if (TweenTrack* track = slot.track.Get()) {
        Dispatch dispatch;
        track->Capture();
    }
}

// Moves a tween to `local` seconds after its delay: starts it (reading its start value) if needed,
// writes the value, and completes it at its end. A standalone tween dies on completion.
void StepTween(std::uint32_t index, double local) {
    TweenSlot& slot = P().tweens[index];
    const std::uint32_t generation = slot.generation;
    if (!slot.started) {
        StartTween(slot);
        if (!Alive(slot, generation)) return;
        Fire(slot.callbacks.onStart);
        if (!Alive(slot, generation)) return;
    }
    const bool finished = ApplyAt(slot, local);
    if (!Alive(slot, generation)) return;
    if (!slot.isCall) {
        Fire(slot.callbacks.onUpdate);
        if (!Alive(slot, generation)) return;
    }
    if (!finished) return;
    slot.completed = true;
    Fire(slot.callbacks.onComplete);
    if (!Alive(slot, generation)) return;
    // A nested tween stays alive after completing, because a looping sequence rewinds and plays it
    // again; it dies in KillSequence.
    if (!slot.nested) KillTween(index);
}

// Follows the same order of events as StepTween, but ignores delay, pause and remaining loops,
// jumps straight to the final value and always ends in a kill. Kill turns nested tweens away
// before this point. A delayed call completed this way runs its callback at once.
void CompleteTween(std::uint32_t index) {
    TweenSlot& slot = P().tweens[index];
    const std::uint32_t generation = slot.generation;
    slot.completing = true;
    if (!slot.started) {
        StartTween(slot);
        if (!Alive(slot, generation)) return;
        Fire(slot.callbacks.onStart);
        if (!Alive(slot, generation)) return;
    }
    ApplyPosition(slot, FinalPosition(slot));
    if (!Alive(slot, generation)) return;
    if (!slot.isCall) {
        Fire(slot.callbacks.onUpdate);
        if (!Alive(slot, generation)) return;
    }
    slot.completed = true;
    Fire(slot.callbacks.onComplete);
    if (!Alive(slot, generation)) return;
    KillTween(index);
}

// Brings every item of a sequence to sequence time `t` (or to its end), in start order. Items
// added meanwhile are picked up in the same pass; each item is visited once per pass.
void UpdateItems(std::uint32_t index, double t, bool toEnd) {
    Pools& p = P();
    SequenceSlot& slot = p.sequences[index];
    const std::uint32_t generation = slot.generation;
    const std::uint32_t pass = ++slot.pass;
    std::uint32_t version = slot.version;
    for (std::size_t k = 0; k < slot.items.size(); ++k) {
        if (slot.items[k].pass == pass) continue;
        slot.items[k].pass = pass;
        // A copy, since a callback run below may add an item and so move the vector's storage.
        const SequenceItem item = slot.items[k];
        const TweenSlot& inner = p.tweens[item.slot];
        if (!inner.completed) {
            // With toEnd, infinity finishes the item even if rounding would leave t - start -
            // delay a hair short of its length. Insert makes sure a nested tween has a finite
            // number of loops, so ApplyAt takes its end branch and never computes with infinity.
            const double local =
                toEnd ? std::numeric_limits<double>::infinity() : t - item.start - inner.delay;
            if (local >= 0.0) StepTween(item.slot, local);
        }
        if (!Alive(slot, generation)) return;
        if (slot.version != version) {
            version = slot.version;
            k = static_cast<std::size_t>(-1);  // items moved: scan again, skipping the visited ones
        }
    }
}

// Puts every started tween of a sequence back to its start value, last item first, for a new loop.
void Rewind(SequenceSlot& slot) {
    Pools& p = P();
    const std::uint32_t generation = slot.generation;
    // Last item first matters when two tweens write the same value: the earlier one is restored
    // last, so the value ends where the loop began.
    for (std::size_t k = slot.items.size(); k-- > 0;) {
        TweenSlot& inner = p.tweens[slot.items[k].slot];
        inner.completed = false;
        // Tweens that have not started have no captured start value to go back to, and calls have
        // nothing to write.
        if (inner.started && !inner.isCall) ApplyPosition(inner, 0.0f);
        if (!Alive(slot, generation)) return;
    }
}

// Turns the time since the sequence's delay into a loop and a time t within it. With a duration of
// 2, 3 loops and local 4.5, that is loop 2 and t 0.5; from local 6 on it is the last loop, at its
// end.
void AdvanceSequence(std::uint32_t index, double local) {
    SequenceSlot& slot = P().sequences[index];
    const std::uint32_t generation = slot.generation;
    const double duration = slot.duration;
    bool final = false;
    std::int64_t loop = slot.loop;
    double t = 0.0;
    if (duration <= 0.0) {
        final = true;
    } else if (slot.loops > 0 && local >= duration * slot.loops) {
        final = true;
        loop = slot.loops - 1;
        t = duration;
    } else {
        loop = static_cast<std::int64_t>(std::floor(local / duration));
        t = local - static_cast<double>(loop) * duration;
    }
    // The clock has left the loop the items are in: finish that loop so its remaining tweens and
    // callbacks run, then rewind. A long frame going from loop 0 to loop 3 plays out loop 0 and
    // continues in loop 3, without playing 1 and 2.
    if (loop > slot.loop) {
        UpdateItems(index, duration, true);
        if (!Alive(slot, generation)) return;
        Rewind(slot);
        if (!Alive(slot, generation)) return;
        slot.loop = loop;
    }
    UpdateItems(index, t, final);
    if (!Alive(slot, generation)) return;
    Fire(slot.callbacks.onUpdate);
    if (!Alive(slot, generation) || !final) return;
    slot.completed = true;
    Fire(slot.callbacks.onComplete);
    if (!Alive(slot, generation)) return;
    KillSequence(index);
}

void StartSequence(SequenceSlot& slot) {
    slot.started = true;
    Fire(slot.callbacks.onStart);
}

// Finishes only the current loop, not the remaining ones, which lets an endless sequence complete
// too. Items already completed in this loop are not run again.
void CompleteSequence(std::uint32_t index) {
    SequenceSlot& slot = P().sequences[index];
    const std::uint32_t generation = slot.generation;
    slot.completing = true;
    if (!slot.started) {
        StartSequence(slot);
        if (!Alive(slot, generation)) return;
    }
    UpdateItems(index, slot.duration, true);
    if (!Alive(slot, generation)) return;
    Fire(slot.callbacks.onUpdate);
    if (!Alive(slot, generation)) return;
    slot.completed = true;
    Fire(slot.callbacks.onComplete);
    if (!Alive(slot, generation)) return;
    KillSequence(index);
}

void AddItem(SequenceSlot& slot, double start, std::uint32_t tweenIndex) {
    // upper_bound lands after equal starts: with items at 0, 1, 1 and 2, a new one at 1 goes to
    // index 3. UpdateItems relies on this order to run ties as they were added.
    const auto at = std::upper_bound(slot.items.begin(), slot.items.end(), start,
                                     [](double s, const SequenceItem& item) { return s < item.start; });
    slot.items.insert(at, SequenceItem{start, tweenIndex, 0});
    ++slot.version;
}

}  // namespace

// Hands out a pointer to the slot's track storage for the caller to fill; it is null when no tween
// was made during a reset. The tween is first stepped by a later Tick.
TweenRef TweenEngine::CreateTween(float duration, TweenTrackStorage** track) {
    Pools& p = P();
    *track = nullptr;
    if (p.resetting) return {};
    const std::uint32_t index = AcquireTween();
    TweenSlot& slot = p.tweens[index];
    slot.duration = SanitizeSeconds(duration, "tween duration");
    p.activeTweens.push_back(index);
    *track = &slot.track;
    return {index, slot.generation, TweenKind::Tween};
}

// The waiting time is stored as the duration and the callback as OnComplete. Killing the call
// without completing it therefore drops the callback.
TweenRef TweenEngine::CreateDelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    Pools& p = P();
    if (p.resetting) return {};
    const std::uint32_t index = AcquireTween();
    TweenSlot& slot = p.tweens[index];
    slot.isCall = true;
    slot.duration = SanitizeSeconds(seconds, "delayed call time");
    slot.ignoreTimeScale = ignoreTimeScale;
    slot.callbacks.onComplete = std::move(callback);
    p.activeTweens.push_back(index);
    return {index, slot.generation, TweenKind::Tween};
}

TweenRef TweenEngine::CreateSequence() {
    Pools& p = P();
    if (p.resetting) return {};
    const std::uint32_t index = AcquireSequence();
    p.activeSequences.push_back(index);
    return {index, p.sequences[index].generation, TweenKind::Sequence};
}

bool TweenEngine::IsActive(TweenRef ref) {
    return LiveCommon(ref) != nullptr;
}

bool TweenEngine::IsPlaying(TweenRef ref) {
    const CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr || slot->paused) return false;
    if (ref.kind == TweenKind::Tween) {
        const TweenSlot& tween = P().tweens[ref.index];
        // A nested tween follows its sequence's clock, so a paused sequence means it is not
        // playing either.
        if (tween.nested) return !P().sequences[tween.owner].paused;
    }
    return true;
}

void TweenEngine::SetEase(TweenRef ref, Ease ease) {
    if (TweenSlot* slot = LiveTween(ref)) slot->ease = ease;
}

void TweenEngine::SetDelay(TweenRef ref, float seconds) {
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    // Insert has already counted the delay in the sequence's length, so changing it afterwards
    // would put the two out of step.
    if (ref.kind == TweenKind::Tween && P().tweens[ref.index].nested) return WarnNested("SetDelay");
    // Once started, a new delay would make the tween jump; it only counts before the start.
    if (!slot->started) slot->delay = SanitizeSeconds(seconds, "tween delay");
}

void TweenEngine::SetLoops(TweenRef ref, int loops, LoopType type) {
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    if (ref.kind == TweenKind::Tween && P().tweens[ref.index].nested) return WarnNested("SetLoops");
    if (ref.kind == TweenKind::Sequence && type == LoopType::Yoyo) {
        PlatformLog::Write(LogType::Warning,
                           "Tweens: sequences loop by restarting; yoyo is played as restart");
        type = LoopType::Restart;
    }
    // Any negative count becomes -1 and 0 becomes 1, so the tests for loops > 0 elsewhere separate
    // finite from endless.
    slot->loops = loops < 0 ? -1 : std::max(loops, 1);
    slot->loopType = type;
}

void TweenEngine::SetUpdate(TweenRef ref, bool ignoreTimeScale) {
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    if (ref.kind == TweenKind::Tween && P().tweens[ref.index].nested) return WarnNested("SetUpdate");
    slot->ignoreTimeScale = ignoreTimeScale;
}

void TweenEngine::SetTimeScale(TweenRef ref, float scale) {
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    if (ref.kind == TweenKind::Tween && P().tweens[ref.index].nested) return WarnNested("SetTimeScale");
    // Zero is allowed and freezes the clock; a negative factor would make elapsed run backwards.
    if (!std::isfinite(scale) || scale < 0.0f) {
        PlatformLog::Write(LogType::Warning,
                           "Tweens: invalid time scale " + std::to_string(scale) + " ignored");
        return;
    }
    slot->timeScale = scale;
}

void TweenEngine::SetId(TweenRef ref, int id) {
    if (CommonSlot* slot = LiveCommon(ref)) slot->id = id;
}

void TweenEngine::SetTarget(TweenRef ref, const void* target) {
    if (CommonSlot* slot = LiveCommon(ref)) slot->target = target;
}

void TweenEngine::SetCallback(TweenRef ref, TweenEvent event, std::function<void()> callback) {
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    Pools& p = P();
    std::function<void()>& current = slot->callbacks.For(event);
    // The callback being replaced may be the one running right now: keep it alive until it returns.
    if ((p.depth > 0 || p.ticking) && current) p.retired.push_back(std::move(current));
    current = std::move(callback);
}

void TweenEngine::SetPaused(TweenRef ref, bool paused) {
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    if (ref.kind == TweenKind::Tween && P().tweens[ref.index].nested)
        return WarnNested(paused ? "Pause" : "Play");
    slot->paused = paused;
}

void TweenEngine::Kill(TweenRef ref, bool complete) {
    // Holds the slot through the whole completion or kill; without it, the first callback's own
    // dispatch could recycle the slot while CompleteTween still reads it.
    Dispatch dispatch;
    CommonSlot* slot = LiveCommon(ref);
    if (slot == nullptr) return;
    const bool isTween = ref.kind == TweenKind::Tween;
    if (isTween && P().tweens[ref.index].nested) return WarnNested(complete ? "Complete" : "Kill");
    // Completing from a callback of the running completion would loop; once the end has been
    // reached (inside OnComplete) completing again only kills.
    if (complete && slot->completing) return;
    if (complete && !slot->completed) {
        isTween ? CompleteTween(ref.index) : CompleteSequence(ref.index);
    } else {
        isTween ? KillTween(ref.index) : KillSequence(ref.index);
    }
}

void TweenEngine::Insert(TweenRef sequence, float time, TweenRef tween) {
    SequenceSlot* seq = LiveSequence(sequence);
    if (seq == nullptr) return;
    if (tween.kind == TweenKind::Sequence) {
        PlatformLog::Assert("Tweens: a sequence cannot be placed inside another sequence");
        return;
    }
    TweenSlot* inner = LiveTween(tween);
    if (inner == nullptr) return;
    if (inner->nested) {
        PlatformLog::Assert("Tweens: this tween already belongs to a sequence");
        return;
    }
    if (inner->started) {
        PlatformLog::Assert("Tweens: a tween that already started cannot be added to a sequence");
        return;
    }
    // A count of -1 would make the span below negative and leave the tween without an end for the
    // sequence to reach.
    if (inner->loops < 0) {
        PlatformLog::Write(LogType::Warning, "Tweens: a tween looping forever plays once inside a sequence");
        inner->loops = 1;
    }
    const double start = SanitizeSeconds(time, "sequence time");
    inner->nested = true;
    inner->owner = sequence.index;
    // The tween still stands in activeTweens; this has the next flush remove it.
    P().needsCompaction = true;
    // A delay of 0.5 and two loops of 1 second give a span of 2.5; inserted at 3, the sequence
    // lasts at least until 5.5. Inserting into the middle never shortens it.
    const double span =
        static_cast<double>(inner->delay) + static_cast<double>(inner->duration) * inner->loops;
    AddItem(*seq, start, tween.index);
    seq->lastTweenStart = start;
    seq->duration = std::max(seq->duration, start + span);
}

void TweenEngine::Append(TweenRef sequence, TweenRef tween) {
    if (const SequenceSlot* seq = LiveSequence(sequence))
        Insert(sequence, static_cast<float>(seq->duration), tween);
}

void TweenEngine::Join(TweenRef sequence, TweenRef tween) {
    if (const SequenceSlot* seq = LiveSequence(sequence)) {
        Insert(sequence, static_cast<float>(seq->lastTweenStart), tween);
    }
}

// Only moves the end, so the gap shows when something is appended after it or the sequence loops.
void TweenEngine::AppendInterval(TweenRef sequence, float seconds) {
    if (SequenceSlot* seq = LiveSequence(sequence))
        seq->duration += SanitizeSeconds(seconds, "sequence interval");
}

void TweenEngine::InsertCallback(TweenRef sequence, float time, std::function<void()> callback) {
    if (LiveSequence(sequence) == nullptr) return;
    const double start = SanitizeSeconds(time, "sequence time");
    const std::uint32_t index = AcquireTween();  // may grow the pool; sequence slots do not move
    TweenSlot& call = P().tweens[index];
    call.isCall = true;
    call.nested = true;
    call.owner = sequence.index;
    // With zero duration and no track, the call completes the first time the sequence reaches its
    // start, which runs this callback once per loop played.
    call.callbacks.onComplete = std::move(callback);
    SequenceSlot& seq = P().sequences[sequence.index];
    AddItem(seq, start, index);
    seq.duration = std::max(seq.duration, start);
}

void TweenEngine::AppendCallback(TweenRef sequence, std::function<void()> callback) {
    if (const SequenceSlot* seq = LiveSequence(sequence)) {
        InsertCallback(sequence, static_cast<float>(seq->duration), std::move(callback));
    }
}

float TweenEngine::Duration(TweenRef sequence) {
    const SequenceSlot* seq = LiveSequence(sequence);
    return seq == nullptr ? 0.0f : static_cast<float>(seq->duration);
}

namespace {

// Kills every standalone tween and sequence alive when it is called that matches.
template <typename Match>
int KillMatching(bool complete, Match match) {
    Pools& p = P();
    // Blocks compaction, so positions in the active lists hold while the kills below run
    // callbacks. Tweens those callbacks create are appended behind n and are left alone.
    Dispatch dispatch;
    int killed = 0;
    for (std::size_t k = 0, n = p.activeTweens.size(); k < n; ++k) {
        const std::uint32_t index = p.activeTweens[k];
        const TweenSlot& slot = p.tweens[index];
        // Nested tweens are left to their sequence: Kill would refuse them with a warning, and
        // they go when the sequence itself matches.
        if (slot.state != SlotState::Alive || slot.nested || !match(slot)) continue;
        TweenEngine::Kill({index, slot.generation, TweenKind::Tween}, complete);
        ++killed;
    }
    for (std::size_t k = 0, n = p.activeSequences.size(); k < n; ++k) {
        const std::uint32_t index = p.activeSequences[k];
        const SequenceSlot& slot = p.sequences[index];
        if (slot.state != SlotState::Alive || !match(slot)) continue;
        TweenEngine::Kill({index, slot.generation, TweenKind::Sequence}, complete);
        ++killed;
    }
    return killed;
}

}  // namespace

int TweenEngine::KillByTarget(const void* target, bool complete) {
    // Null is the value of tweens without a target, so matching it would kill all of those. The id
    // 0 is refused below for the same reason.
    if (target == nullptr) return 0;
    return KillMatching(complete, [target](const CommonSlot& slot) { return slot.target == target; });
}

int TweenEngine::KillById(int id, bool complete) {
    if (id == 0) return 0;
    return KillMatching(complete, [id](const CommonSlot& slot) { return slot.id == id; });
}

int TweenEngine::KillAll(bool complete) {
    return KillMatching(complete, [](const CommonSlot&) { return true; });
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    if (tweens < 1 || sequences < 1) {
        PlatformLog::Assert("Tweens: capacities must be at least 1, got " + std::to_string(tweens) + " and " +
                            std::to_string(sequences));
        return;
    }
    Pools& p = P();
    if (p.depth > 0 || p.ticking) {
        PlatformLog::Assert("Tweens: SetCapacity cannot run from inside a tween callback");
        return;
    }
    // Turns dead slots into free ones first, because Shrink stops at any slot that is not free.
    FlushIfIdle();
    Shrink(p.tweens, p.freeTweens, tweens);
    Shrink(p.sequences, p.freeSequences, sequences);
    GrowTweens(p, tweens);
    GrowSequences(p, sequences);
}

int TweenEngine::TweenCapacity() {
    return P().tweenCapacity;
}
int TweenEngine::SequenceCapacity() {
    return P().sequenceCapacity;
}
int TweenEngine::LiveTweenCount() {
    return P().liveTweens;
}
int TweenEngine::LiveSequenceCount() {
    return P().liveSequences;
}

Ease TweenEngine::DefaultEase() {
    return P().defaultEase;
}
void TweenEngine::SetDefaultEase(Ease ease) {
    P().defaultEase = ease;
}

void TweenEngine::Tick() {
    Pools& p = P();
    if (p.ticking || p.depth > 0) {
        PlatformLog::Assert("Tweens: Tick cannot run from inside a tween callback");
        return;
    }
    // Before the counts are taken, drops entries left by tweens inserted into sequences since the
    // last flush. While ticking is set the lists only grow at the end, so the indices below stay
    // valid.
    FlushIfIdle();
    p.ticking = true;
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Tweens and sequences made during this tick wait for the next one: only the ones present now
    // are stepped.
    const std::size_t tweenCount = p.activeTweens.size();
    const std::size_t sequenceCount = p.activeSequences.size();
    for (std::size_t k = 0; k < tweenCount; ++k) {
        const std::uint32_t index = p.activeTweens[k];
        TweenSlot& slot = p.tweens[index];
        // Checked at the moment of stepping, because an earlier callback in this tick may have
        // killed, paused or nested this tween.
        if (slot.state != SlotState::Alive || slot.nested || slot.paused) continue;
        // The tween's own factor applies on top of the chosen clock: a step of 0.016 seconds at
        // time scale 2 adds 0.032.
        slot.elapsed += (slot.ignoreTimeScale ? unscaled : scaled) * slot.timeScale;
        const double local = slot.elapsed - slot.delay;
        if (local >= 0.0) StepTween(index, local);
    }
    for (std::size_t k = 0; k < sequenceCount; ++k) {
        const std::uint32_t index = p.activeSequences[k];
        SequenceSlot& slot = p.sequences[index];
        if (slot.state != SlotState::Alive || slot.paused) continue;
        slot.elapsed += (slot.ignoreTimeScale ? unscaled : scaled) * slot.timeScale;
        const double local = slot.elapsed - slot.delay;
        if (local < 0.0) continue;
        if (!slot.started) {
            const std::uint32_t generation = slot.generation;
            StartSequence(slot);
            if (!Alive(slot, generation)) continue;
        }
        AdvanceSequence(index, local);
    }
    p.ticking = false;
    FlushIfIdle();
}

void TweenEngine::Reset() {
    Pools& p = P();
    // Destroying callbacks may run user code; while resetting every handle reads dead.
    p.resetting = true;
    p.tweens.clear();
    p.sequences.clear();
    p.freeTweens.clear();
    p.freeSequences.clear();
    p.activeTweens.clear();
    p.activeSequences.clear();
    p.deadTweens.clear();
    p.deadSequences.clear();
    p.scratch.clear();
    p.retired.clear();
    p.liveTweens = p.liveSequences = 0;
    p.depth = 0;
    p.ticking = p.flushing = p.needsCompaction = false;
    p.defaultEase = Ease::OutQuad;
    // The deques are empty by now, so this builds fresh slots at the default capacity, dropping
    // any size set through SetCapacity. It runs while resetting is still true, so handles work
    // again only once both pools are complete.
    GrowTweens(p, DefaultTweenCapacity);
    GrowSequences(p, DefaultSequenceCapacity);
    p.resetting = false;
}

}  // namespace Velmora::Engine
