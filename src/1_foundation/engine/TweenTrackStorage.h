#pragma once

#include "1_foundation/engine/TweenTrack.h"

#include <cstddef>
#include <new>
#include <utility>

namespace Velmora::Engine {

// Room for one tween track inside a pooled tween slot, so making a tween does not allocate the
// track itself. Tracks of values up to four floats fit.
class TweenTrackStorage {
public:
    static constexpr std::size_t Capacity = 128;

    TweenTrackStorage() = default;
    TweenTrackStorage(const TweenTrackStorage&) = delete;
    TweenTrackStorage& operator=(const TweenTrackStorage&) = delete;
    ~TweenTrackStorage() { Clear(); }

    template <typename Track, typename... Args>
    Track& Emplace(Args&&... args) {
        static_assert(sizeof(Track) <= Capacity, "tween value type too large for a pooled tween slot");
        static_assert(alignof(Track) <= alignof(std::max_align_t), "tween value type over-aligned");
        Clear();
        Track* track = new (buffer_) Track(std::forward<Args>(args)...);
        track_ = track;
        return *track;
    }

    TweenTrack* Get() const { return track_; }

    void Clear() {
        if (track_ != nullptr) {
            track_->~TweenTrack();
            track_ = nullptr;
        }
    }

private:
    alignas(std::max_align_t) std::byte buffer_[Capacity];
    TweenTrack* track_ = nullptr;
};

}  // namespace Velmora::Engine
