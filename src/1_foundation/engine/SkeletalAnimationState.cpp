/*
 * Plays named animations on numbered tracks and writes their poses into a tree of game objects.
 * SetAnimation and AddAnimation get their entries from MakeEntry, which looks the name up in the
 * shared data and reuses a retired entry where it can. Update moves each current entry along,
 * raises its completion and then lets the front of the queue take over. Apply moves no time
 * itself: it poses the parts from wherever the current entries stand.
 */
#include "1_foundation/engine/SkeletalAnimationState.h"

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Velmora::Engine {

namespace {
constexpr std::string_view kLogContext = "Animation";
}

SkeletalAnimationState::SkeletalAnimationState(std::shared_ptr<const SkeletalData> data)
    : data_(std::move(data)) {}

void SkeletalAnimationState::SetData(std::shared_ptr<const SkeletalData> data) {
    data_ = std::move(data);
    // Entries point into the data they were made from, so none may go on playing here. The retired
    // ones stay: Restart hands them the new data when they are taken again.
    tracks_.clear();
}

std::shared_ptr<SkeletalTrackEntry> SkeletalAnimationState::MakeEntry(int track, std::string_view name,
                                                                      bool loop) {
    if (track < 0) {
        PlatformLog::Write(LogType::Error,
                           "Skeletal animation: track " + std::to_string(track) + " is invalid", kLogContext);
        return nullptr;
    }
    const SkeletalAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (animation == nullptr) {
        PlatformLog::Write(LogType::Error,
                           "Skeletal animation: no animation named \"" + std::string(name) + "\"",
                           kLogContext);
        return nullptr;
    }
    for (std::size_t i = 0; i < retired_.size(); ++i) {
        // A count of one means that only this list holds the entry. One still held by a caller, or
        // by UpdateTrack while its handlers run, must not be reset under them.
        if (retired_[i].use_count() != 1) continue;
        std::shared_ptr<SkeletalTrackEntry> entry = std::move(retired_[i]);
        // The last entry fills the gap, as the order of the list does not matter.
        retired_[i] = std::move(retired_.back());
        retired_.pop_back();
        entry->Restart(data_, *animation, track, loop);
        return entry;
    }
    return std::make_shared<SkeletalTrackEntry>(data_, *animation, track, loop);
}

void SkeletalAnimationState::Retire(std::shared_ptr<SkeletalTrackEntry> entry) {
    constexpr std::size_t kKept = 4;
    // With four entries kept already, a further one is simply released.
    if (entry == nullptr || retired_.size() >= kKept) return;
    if (retired_.capacity() < kKept) retired_.reserve(kKept);
    retired_.push_back(std::move(entry));
}

// Needs a track that is not negative, which MakeEntry has checked. Index 3 on a state with one
// track grows the list to four, leaving 1 and 2 empty. The pointer is good only until the list
// changes size.
SkeletalAnimationState::Track* SkeletalAnimationState::EnsureTrack(int track) {
    const auto index = static_cast<std::size_t>(track);
    if (index >= tracks_.size()) tracks_.resize(index + 1);
    return &tracks_[index];
}

std::shared_ptr<SkeletalTrackEntry> SkeletalAnimationState::SetAnimation(int track, std::string_view name,
                                                                         bool loop) {
    // Made before the track is touched, so an unknown name leaves the present animation and its
    // queue running.
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track* t = EnsureTrack(track);
    t->queue.clear();
    Retire(std::move(t->current));
    t->current = entry;
    return entry;
}

std::shared_ptr<SkeletalTrackEntry> SkeletalAnimationState::AddAnimation(int track, std::string_view name,
                                                                         bool loop, float delay) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track* t = EnsureTrack(track);
    if (!t->current) {
        // Waiting is a negative track time: a delay of 0.5 starts at -0.5, and Apply skips the
        // entry until it reaches 0.
        entry->trackTime_ = -std::max(delay, 0.0f);
        t->current = entry;
        return entry;
    }
    const SkeletalTrackEntry& last = t->queue.empty() ? *t->current : *t->queue.back();
    // After a 2 second animation, a delay of 0 gives 2, -0.5 gives 1.5 and -3 is held at 0, while
    // 0.7 stays 0.7.
    entry->delay_ = delay > 0.0f ? delay : std::max(last.AnimationDuration() + delay, 0.0f);
    t->queue.push_back(entry);
    return entry;
}

SkeletalTrackEntry* SkeletalAnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    // The pointer does not keep the entry alive or stop its reuse, so it should not be stored.
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

void SkeletalAnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    // The slot is emptied, not erased, so the higher tracks keep their numbers.
    tracks_[static_cast<std::size_t>(track)] = Track{};
}

void SkeletalAnimationState::ClearTracks() {
    tracks_.clear();
}

void SkeletalAnimationState::Update(float deltaTime) {
    // Walked by index with the size read each time, as a completion handler may add or clear
    // tracks.
    for (std::size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(i, deltaTime);
}

void SkeletalAnimationState::UpdateTrack(std::size_t index, float deltaTime) {
    const std::shared_ptr<SkeletalTrackEntry> entry = tracks_[index].current;  // held through the handlers
    if (!entry) return;
    const float before = entry->trackTime_;
    entry->trackTime_ += deltaTime * timeScale_ * entry->timeScale_;
    const float now = entry->trackTime_;
    const float duration = entry->AnimationDuration();
    // Time spent waiting counts as 0. Otherwise a looping entry going from -0.1 to 0.1 would pass
    // from loop -1 to loop 0 and seem complete as it starts.
    const float from = std::max(before, 0.0f);
    bool complete = false;
    if (now >= 0.0f) {
        if (duration <= 0.0f) {
            complete = !entry->completedEmpty_;
            entry->completedEmpty_ = true;
        } else if (entry->loop_) {
            // With a duration of 2, going from 1.9 to 2.1 moves from loop 0 to loop 1 and
            // completes; a step from 1.9 to 6.1 passes three ends but raises one completion.
            complete = std::floor(now / duration) > std::floor(from / duration);
        } else {
            complete = from < duration && now >= duration;
        }
    }
    if (complete) {
        entry->onComplete_.Raise(*entry);
        onComplete_.Raise(*entry);
    }
    // A handler may have changed the track; the queue moves on only under the entry that was stepped.
    if (index >= tracks_.size() || tracks_[index].current != entry) return;
    Track& track = tracks_[index];
    if (!track.queue.empty() && entry->trackTime_ >= track.queue.front()->delay_) {
        std::shared_ptr<SkeletalTrackEntry> next = std::move(track.queue.front());
        track.queue.pop_front();
        // The overshoot carries over: a delay of 2 reached at 2.1 starts the next entry at 0.1.
        // The track time is read again here because a handler may have set it.
        next->trackTime_ = entry->trackTime_ - next->delay_;
        track.current = std::move(next);
    }
}

void SkeletalAnimationState::Apply(GameObject& root) const {
    for (const Track& track : tracks_) {
        const SkeletalTrackEntry* entry = track.current.get();
        if (entry == nullptr || entry->TrackTime() < 0.0f) continue;
        const float time = entry->AnimationTime();
        for (const SkeletalPartTrack& part : entry->Animation().parts) {
            GameObject* target = AnimatorBindings::FindTarget(root, part.path);
            if (target == nullptr) continue;
            const SkeletalPose pose = part.Evaluate(time);
            Transform& t = target->transform();
            const Vector3 position = t.LocalPosition();
            // Poses are flat, so the depth of the position and the z scale stay as the object has
            // them, while the x and y rotation are set to 0.
            t.SetLocalPosition({pose.position.x, pose.position.y, position.z});
            t.SetLocalEulerAngles({0.0f, 0.0f, pose.rotation});
            t.SetLocalScale({pose.scale.x, pose.scale.y, t.LocalScale().z});
        }
    }
}

}  // namespace Velmora::Engine
