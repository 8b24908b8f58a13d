#include "1_foundation/engine/Transform.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::Engine {

Transform* Transform::Parent() const {
    GameObject* parent = gameObject_->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

Vector3 Transform::Position() const {
    if (positionCount_ != placementCount_) {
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
    if (rotationCount_ != placementCount_) {
        const Transform* parent = Parent();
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
    if (lossyScaleCount_ != placementCount_) {
        const Transform* parent = Parent();
        lossyScale_ = parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
        lossyScaleCount_ = placementCount_;
    }
    return lossyScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, point) + localPosition_;
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(point) : point;
    return Vector3::InverseScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

}  // namespace Velmora::Engine
