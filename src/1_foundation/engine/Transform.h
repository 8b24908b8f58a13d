#pragma once

#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"

#include <cstdint>

namespace Velmora::Engine {

class GameObject;

// Where a game object sits: position, rotation and scale relative to its parent, and the world
// placement they add up to through the parents. The hierarchy itself (parent, children, sibling
// order) lives on the GameObject. Not final: the presentation layer derives a rect transform.
//
// The world position, rotation and scale are kept once worked out, until a placement anywhere
// changes: every setter that changes a value (and every change of parent) moves one process-wide
// count on, and a kept value is used while the count it was made at is still the current one. A
// frame's drawing, which only reads placements, then walks up to the root once per transform.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject& gameObject() const { return *gameObject_; }
    // The parent's transform, or nothing for a root.
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        if (position == localPosition_) return;
        localPosition_ = position;
        PlacementChanged();
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { SetStoredRotation(rotation.Normalized()); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        if (scale == localScale_) return;
        localScale_ = scale;
        PlacementChanged();
    }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetStoredRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    // The world scale, ignoring the skew that rotated, unevenly scaled parents would add.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    // A local point to world space, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // A local direction to world space (rotation only), and back.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

    // Turns so that forward points at `target`, with up as close to `worldUp` as possible.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up()) {
        SetRotation(Quaternion::LookRotation(target - Position(), worldUp));
    }

protected:
    // A placement changed somewhere: every kept world value is stale.
    static void PlacementChanged() { ++placementCount_; }
    // The count kept values are checked against.
    static std::uint64_t PlacementCount() { return placementCount_; }

private:
    friend class GameObject;

    void SetStoredRotation(Quaternion rotation) {
        if (rotation == localRotation_) return;
        localRotation_ = rotation;
        PlacementChanged();
    }

    // Starts above the zero that marks a value never worked out.
    static inline std::uint64_t placementCount_ = 1;

    GameObject* gameObject_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // The world values last worked out, and the count each was made at.
    mutable Vector3 position_;
    mutable Quaternion rotation_;
    mutable Vector3 lossyScale_;
    mutable std::uint64_t positionCount_ = 0;
    mutable std::uint64_t rotationCount_ = 0;
    mutable std::uint64_t lossyScaleCount_ = 0;
};

}  // namespace Velmora::Engine
