/*
 * Holds a transform as local position, rotation and scale and works out the world values on
 * request by recursing up the parent chain. Nothing is cached, so moving a parent shows at once in
 * its children and cost grows with depth.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace Velmora::Engine {

Transform* Transform::Parent() const {
    GameObject* parent = gameObject_->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

Vector3 Transform::Position() const {
    return TransformPoint(Vector3::Zero());
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? (parent->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // Solves parent * local = rotation for the local part, so the inverse goes on the left.
    localRotation_ =
        parent != nullptr ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation.Normalized();
}

// Multiplies scales and ignores rotations, so it is only approximate under a rotated, unevenly
// scaled parent.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotate, then translate: unrotated, with scale 2 and position x = 5, point x = 1
    // becomes 7.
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
