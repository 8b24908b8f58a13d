#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/SkeletalAnimationState.h"
#include "1_foundation/engine/SkeletalData.h"

#include <memory>
#include <string>

namespace Velmora::Engine {

// A figure animated by skeletal animation data: its animation state plays named animations on
// tracks and poses the parts (child objects named by the data's paths). Stepped in Update by the
// frame's scaled time (unscaled with `unscaledTime`) times `TimeScale()`; a time scale of 0 freezes
// the figure.
//
// Scene layout fields: "skeletonData" (resource path), "animationName" (played on track 0 when the
// figure initialises, empty for none), "loop" (true), "timeScale" (1), "unscaledTime" (false).
class SkeletalAnimation : public ComponentOf<SkeletalAnimation> {
public:
    SkeletalAnimation() = default;
    // Copies the settings; the copy initialises its own state.
    SkeletalAnimation(const SkeletalAnimation& other);

    void Read(FieldReader& fields) override;

    // True once initialised with skeleton data.
    bool IsValid() const { return data_ != nullptr; }
    // Loads the data and starts the state (and the starting animation). An initialised figure is
    // left alone unless `overwrite`. Runs on Awake.
    void Initialize(bool overwrite = false);
    // Uses `data` from now on and initialises afresh.
    void SetSkeletonData(std::shared_ptr<const SkeletalData> data);

    const SkeletalData* SkeletonData() const { return data_.get(); }
    SkeletalAnimationState& AnimationState() { return state_; }
    const SkeletalAnimationState& AnimationState() const { return state_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    const std::string& StartingAnimation() const { return animationName_; }
    void SetStartingAnimation(std::string name, bool loop) {
        animationName_ = std::move(name);
        loop_ = loop;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    std::string dataPath_;
    std::string animationName_;
    bool loop_ = true;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;
    bool awake_ = false;
    std::shared_ptr<const SkeletalData> data_;
    SkeletalAnimationState state_;
};

}  // namespace Velmora::Engine
