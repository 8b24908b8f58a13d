#pragma once

#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <array>
#include <cstdint>

namespace Velmora::Engine {

// The placement of a screen element: a rectangle hung on anchors in its parent's rectangle. Its
// size is the anchored span of the parent's rectangle (anchorMax − anchorMin, as fractions of the
// parent's size) plus `sizeDelta`, and `pivot` is the point of the rectangle (0..1 on each axis)
// that sits on the transform's origin. A parent without a rect transform counts as a rectangle of
// no size at its origin, so the size is `sizeDelta` alone.
//
// Put on an object with `object.UseTransform<RectTransform>()`. The anchored position is derived
// from the local position and written through it, so the plain transform operations keep working;
// FollowParent moves the local position when the parent's rectangle changes, so the anchored
// position holds. The rectangle is kept once worked out, like the world placement, until a
// placement from it up to the root changes: the anchors, pivot and size are set through their
// setters, which also mark the rectangle for the canvases' layout walk.
class RectTransform : public Transform {
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { Store(anchorMin_, anchor); }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { Store(anchorMax_, anchor); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Store(pivot_, pivot); }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { Store(sizeDelta_, size); }

    // The pivot's offset from the anchors' reference point in the parent's rectangle.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // The rectangle in the transform's own space (the pivot at the origin).
    Rect GetRect() const;
    // Hangs the rectangle on one edge of the parent's: `inset` from that edge, `size` across it
    // (what layout groups do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Makes the rectangle `size` long on the axis with its anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Keeps the anchored position when the parent's rectangle (or the anchors) changed since the
    // position was last set or followed: the canvases call it down their trees before each frame.
    void FollowParent();

    // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // What a pointer cast last found on the rectangle's plane (GraphicRaycaster): the point under
    // `screen` seen through `camera` (none for overlays) along `ray`, in world space and in the
    // rectangle's own, or that the ray missed the plane. It holds for the same screen point,
    // camera and ray while `stamp` is still the rectangle's ChainStamp.
    struct PointerCast {
        Vector2 screen;
        const void* camera = nullptr;
        Ray ray;
        std::uint64_t stamp = 0;
        bool onPlane = false;
        Vector3 world;
        Vector3 local;
    };
    PointerCast& KeptPointerCast() const { return pointerCast_; }

private:
    void Store(Vector2& field, Vector2 value) {
        if (field == value) return;
        field = value;
        LayoutChanged();
    }
    // The parent's rectangle in the parent's space, and the anchors' reference point in it.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 lastReference_;
    bool followed_ = false;
    // The rectangle last worked out, and the placement count it was made at.
    mutable Rect rect_;
    mutable std::uint64_t rectCount_ = 0;
    mutable PointerCast pointerCast_;
};

}  // namespace Velmora::Engine
