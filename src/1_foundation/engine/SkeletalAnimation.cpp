/*
 * Connects skeletal data to an animation state and poses the figure's object with it. Awake
 * initialises from data already set or else from the stored path; each Update then advances the
 * state before applying it, so the pose shown includes the current frame's time.
 */
#include "1_foundation/engine/SkeletalAnimation.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <utility>

namespace Velmora::Engine {

SkeletalAnimation::SkeletalAnimation(const SkeletalAnimation& other)
    : ComponentOf<SkeletalAnimation>(other),
      dataPath_(other.dataPath_),
      animationName_(other.animationName_),
      loop_(other.loop_),
      timeScale_(other.timeScale_),
      unscaledTime_(other.unscaledTime_),
      data_(other.data_) {
    // The state itself is not copied, so it has to be bound to the shared data here and begins the
    // starting animation anew.
    if (data_) {
        data_ = nullptr;
        SetSkeletonData(other.data_);
    }
}

void SkeletalAnimation::Read(FieldReader& fields) {
    fields.Read("skeletonData", dataPath_);
    fields.Read("animationName", animationName_);
    fields.Read("loop", loop_);
    fields.Read("timeScale", timeScale_);
    fields.Read("unscaledTime", unscaledTime_);
}

void SkeletalAnimation::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    // Data already set wins over the path, even with `overwrite`, which then only restarts the
    // state.
    std::shared_ptr<const SkeletalData> data = data_;
    if (!data && !dataPath_.empty()) data = SkeletalData::Load(dataPath_);
    if (!data) return;  // the load has logged why
    SetSkeletonData(std::move(data));
}

void SkeletalAnimation::SetSkeletonData(std::shared_ptr<const SkeletalData> data) {
    data_ = std::move(data);
    state_.SetData(data_);
    if (data_ && !animationName_.empty()) state_.SetAnimation(0, animationName_, loop_);
    // Before Awake nothing is posed; Awake applies the first pose itself.
    if (awake_) state_.Apply(gameObject());
}

void SkeletalAnimation::Awake() {
    awake_ = true;
    Initialize(false);
    if (IsValid()) state_.Apply(gameObject());
}

void SkeletalAnimation::Update() {
    if (!IsValid()) return;
    const float dt = unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    state_.Update(dt * timeScale_);
    state_.Apply(gameObject());
}

}  // namespace Velmora::Engine
