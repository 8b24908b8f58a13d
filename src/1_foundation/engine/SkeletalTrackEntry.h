#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/SkeletalData.h"

#include <memory>
#include <string_view>

namespace Velmora::Engine {

// One animation set or queued on a track of a skeletal animation state: how long it has played,
// whether it loops, its own time scale. Its OnComplete is raised each time play reaches the end of
// the animation (the end of each loop for a looping one, at most once per step). Entries are shared:
// one kept after it left its track reads as it was and is never stepped again.
class SkeletalTrackEntry {
public:
    SkeletalTrackEntry(std::shared_ptr<const SkeletalData> data, const SkeletalAnimationData& animation,
                       int trackIndex, bool loop);

    const SkeletalAnimationData& Animation() const { return *animation_; }
    std::string_view AnimationName() const { return animation_->name; }
    float AnimationDuration() const { return animation_->duration; }
    int TrackIndex() const { return trackIndex_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds played since the entry started (negative while a queued entry waits for its delay).
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float time) { trackTime_ = time; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // For a queued entry: seconds after the start of the entry before it when it starts.
    float Delay() const { return delay_; }
    // The time within the animation: wrapped for a looping entry, held at the end otherwise.
    float AnimationTime() const;
    // True once a non-looping entry reached its end, or a looping one its first end.
    bool IsComplete() const { return trackTime_ >= animation_->duration; }

    Event<SkeletalTrackEntry&>& OnComplete() { return onComplete_; }

private:
    friend class SkeletalAnimationState;
    // Makes a retired entry a fresh one of `animation`; its completion handlers are dropped.
    void Restart(std::shared_ptr<const SkeletalData> data, const SkeletalAnimationData& animation,
                 int trackIndex, bool loop);

    std::shared_ptr<const SkeletalData> data_;  // keeps `animation_` alive
    const SkeletalAnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float trackTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float delay_ = 0.0f;
    bool completedEmpty_ = false;  // the one completion of an animation without duration
    Event<SkeletalTrackEntry&> onComplete_;
};

}  // namespace Velmora::Engine
