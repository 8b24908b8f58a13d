/*
 * Works out world placement through the parent chain and keeps the results against a shared change
 * count. The getters recompute only when ChainStamp is newer than the count their value was kept
 * at. The world setters convert into the parent's space and store local values, so the stamping
 * happens there.
 */
#include "1_foundation/engine/Transform.h"

namespace Velmora::Engine {

std::uint64_t Transform::ChainStamp() const {
    // Kept while nothing moved anywhere: siblings then share their parents' walk.
    if (chainCheckedAt_ == placementCount_) return chainStamp_;
    std::uint64_t stamp = stamp_;
    if (parent_ != nullptr) {
        const std::uint64_t above = parent_->ChainStamp();
        // With an own stamp of 7 and 9 above, the result is 9, so a value kept at count 8 is
        // stale.
        if (above > stamp) stamp = above;
    }
    chainStamp_ = stamp;
    chainCheckedAt_ = placementCount_;
    return stamp;
}

void Transform::MarkLayoutChanged() {
    layoutHere_ = true;
    for (Transform* above = parent_; above != nullptr && !above->layoutBelow_; above = above->parent_)
        above->layoutBelow_ = true;
}

void Transform::LinkParent(Transform* parent) {
    // Must be set before the marking, which walks up through the new parent.
    parent_ = parent;
    PlacementChanged();
    MarkLayoutChanged();
}

Vector3 Transform::Position() const {
    // Strictly less, as a value kept at the stamp's own count still holds; the initial 0 is below
    // any stamp and forces the first computation.
    if (positionCount_ < ChainStamp()) {
        position_ = TransformPoint(Vector3::Zero());
        positionCount_ = placementCount_;
    }
    return position_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (rotationCount_ < ChainStamp()) {
        const Transform* parent = parent_;
        rotation_ = parent != nullptr ? (parent->Rotation() * localRotation_).Normalized() : localRotation_;
        rotationCount_ = placementCount_;
    }
    return rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetStoredRotation(parent != nullptr ? (parent->Rotation().Inverse() * rotation).Normalized()
                                        : rotation.Normalized());
}

Vector3 Transform::LossyScale() const {
    if (lossyScaleCount_ < ChainStamp()) {
        const Transform* parent = parent_;
        lossyScale_ = parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
        lossyScaleCount_ = placementCount_;
    }
    return lossyScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then offset: unrotated, with scale 2 and offset 1, x = 3 becomes 7.
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes TransformPoint in reverse order, outermost parent first: the 7 loses the offset to
    // give 6, then the scale to give 3.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
    return Vector3::InverseScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

}  // namespace Velmora::Engine
