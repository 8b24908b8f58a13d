#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/SkeletalData.h"
#include "1_foundation/engine/SkeletalTrackEntry.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

class GameObject;

// The tracks of a skeletal figure: each plays one animation at a time (changes are instant, no
// mixing) and may hold a queue of animations that follow it. Update advances every track by its
// time and raises completions; Apply writes the poses of the parts, later tracks over earlier ones.
class SkeletalAnimationState {
public:
    explicit SkeletalAnimationState(std::shared_ptr<const SkeletalData> data = nullptr);

    const SkeletalData* Data() const { return data_.get(); }
    // Uses other data from now on: every track is cleared; completion handlers stay.
    void SetData(std::shared_ptr<const SkeletalData> data);

    // Plays `name` on `track` now, dropping what the track played and queued. Nothing (logged) for
    // an animation the data does not have or a negative track.
    std::shared_ptr<SkeletalTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` after the track's last entry, `delay` seconds after that entry starts; a delay
    // of 0 or less counts from the end of that entry's animation (so 0 follows it exactly). On an
    // empty track the animation starts after `delay` seconds.
    std::shared_ptr<SkeletalTrackEntry> AddAnimation(int track, std::string_view name, bool loop,
                                                     float delay);
    // The entry playing on a track, or nothing.
    SkeletalTrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track by `deltaTime` seconds (times this state's and each entry's scale).
    void Update(float deltaTime);
    // Writes the current poses into the parts under `root`; missing parts are skipped.
    void Apply(GameObject& root) const;

    // Raised for every completion of any track, after the entry's own OnComplete.
    Event<SkeletalTrackEntry&>& OnComplete() { return onComplete_; }

private:
    struct Track {
        std::shared_ptr<SkeletalTrackEntry> current;
        std::deque<std::shared_ptr<SkeletalTrackEntry>> queue;
    };

    std::shared_ptr<SkeletalTrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    // Keeps an entry that left its track, to be taken again once nobody else holds it.
    void Retire(std::shared_ptr<SkeletalTrackEntry> entry);
    Track* EnsureTrack(int track);
    void UpdateTrack(std::size_t index, float deltaTime);

    std::shared_ptr<const SkeletalData> data_;
    std::vector<Track> tracks_;
    // Entries replaced on their track: a track set again and again (an idle restarted at the end
    // of each loop) takes them again rather than allocate.
    std::vector<std::shared_ptr<SkeletalTrackEntry>> retired_;
    float timeScale_ = 1.0f;
    Event<SkeletalTrackEntry&> onComplete_;
};

}  // namespace Velmora::Engine
