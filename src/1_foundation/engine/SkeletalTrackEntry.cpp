/*
 * Sets up a track entry, resets it for another use and turns its running time into a time within
 * the animation.
 */
#include "1_foundation/engine/SkeletalTrackEntry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Engine {

SkeletalTrackEntry::SkeletalTrackEntry(std::shared_ptr<const SkeletalData> data,
                                       const SkeletalAnimationData& animation, int trackIndex, bool loop)
    : data_(std::move(data)), animation_(&animation), trackIndex_(trackIndex), loop_(loop) {}

void SkeletalTrackEntry::Restart(std::shared_ptr<const SkeletalData> data,
                                 const SkeletalAnimationData& animation, int trackIndex, bool loop) {
    data_ = std::move(data);
    // This address is good only while `data_` holds the data containing the animation, so the two
    // change together.
    animation_ = &animation;
    trackIndex_ = trackIndex;
    loop_ = loop;
    trackTime_ = 0.0f;
    timeScale_ = 1.0f;
    delay_ = 0.0f;
    completedEmpty_ = false;
    onComplete_.Clear();
}

float SkeletalTrackEntry::AnimationTime() const {
    const float duration = animation_->duration;
    if (duration <= 0.0f || trackTime_ <= 0.0f) return 0.0f;
    if (!loop_) return std::min(trackTime_, duration);
    // With a duration of 2, a track time of 5 gives 1 here but 2 without looping.
    return std::fmod(trackTime_, duration);
}

}  // namespace Velmora::Engine
