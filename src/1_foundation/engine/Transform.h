#pragma once

#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Vector3.h"

#include <cstdint>

namespace Velmora::Engine {

class GameObject;

// Where a game object sits: position, rotation and scale relative to its parent, and the world
// placement they add up to through the parents. The hierarchy itself (parent, children, sibling
// order) lives on the GameObject, which keeps the transform's link to its parent's in step.
// Not final: the presentation layer derives a rect transform.
//
// The world position, rotation and scale are kept once worked out, until a placement above or at
// the transform changes: every setter that changes a value (and every change of parent) stamps
// that transform with the next value of a process-wide count, and a kept value is used while no
// transform from it up to the root carries a stamp newer than the value. Moving one object thus
// leaves the kept values of every other branch in place, and a frame that reads placements
// without moving anything walks up to the root once per transform at most.
//
// The canvases' layout walk (Canvas::UpdateCanvases) skips branches where nothing it follows
// changed: a change of what a rectangle hangs on (its anchors, pivot or size, a new transform or
// a new parent) marks the transform, and marks every transform above it as having a marked one
// below; the walk clears the marks it passes.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject& gameObject() const { return *gameObject_; }
    // The parent's transform, or nothing for a root.
    Transform* Parent() const { return parent_; }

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

    // The newest placement stamp from this transform up to the root: a value worked out at a
    // count at or past it still holds.
    std::uint64_t ChainStamp() const;

    // What the canvases' layout walk has to visit (see above). `LayoutChangedHere` is whether what
    // this rectangle hangs on changed since the walk last passed; `LayoutChangedBelow` whether a
    // transform under this one has such a change.
    bool LayoutChangedHere() const { return layoutHere_; }
    bool LayoutChangedBelow() const { return layoutBelow_; }
    // The walk passed: both marks cleared.
    void ClearLayoutMarks() {
        layoutHere_ = false;
        layoutBelow_ = false;
    }

protected:
    // This transform's placement changed: the kept world values from it down are stale.
    void PlacementChanged() { stamp_ = ++placementCount_; }
    // What this rectangle hangs on changed: its placement too, and the layout walk must pass here.
    void LayoutChanged() {
        PlacementChanged();
        MarkLayoutChanged();
    }
    // The count a value worked out now is kept at.
    static std::uint64_t PlacementCount() { return placementCount_; }

private:
    friend class GameObject;

    void SetStoredRotation(Quaternion rotation) {
        if (rotation == localRotation_) return;
        localRotation_ = rotation;
        PlacementChanged();
    }
    // Marks this transform for the layout walk, and the ones above as having a mark below; stops
    // at the first already marked below, whose own parents are then marked too.
    void MarkLayoutChanged();
    // Linked under another transform (or none), by the GameObject as its hierarchy changes.
    void LinkParent(Transform* parent);

    // Starts above the zero that marks a value never worked out.
    static inline std::uint64_t placementCount_ = 1;

    GameObject* gameObject_;
    // The parent object's transform, kept in step by the GameObject (no hop through it on a walk).
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // When this transform's own placement last changed; a new transform counts as a change.
    std::uint64_t stamp_ = ++placementCount_;
    // The newest stamp up to the root, as worked out at the count `chainCheckedAt_`.
    mutable std::uint64_t chainStamp_ = 0;
    mutable std::uint64_t chainCheckedAt_ = 0;
    // The world values last worked out, and the count each was made at.
    mutable Vector3 position_;
    mutable Quaternion rotation_;
    mutable Vector3 lossyScale_;
    mutable std::uint64_t positionCount_ = 0;
    mutable std::uint64_t rotationCount_ = 0;
    mutable std::uint64_t lossyScaleCount_ = 0;
    // The layout walk's marks; a new transform has yet to be followed.
    bool layoutHere_ = true;
    bool layoutBelow_ = false;
};

}  // namespace Velmora::Engine
