/*
 * Places a rectangle relative to its parent's by anchors, pivot and size delta. GetRect and
 * ParentRect call each other up the tree, with each rectangle cached. The anchored position is not
 * stored: it is the local position minus AnchorReference, so setters and FollowParent work by
 * moving the local position and remembering the reference used.
 */
#include "1_foundation/engine/RectTransform.h"

#include <typeinfo>

namespace Velmora::Engine {

Rect RectTransform::ParentRect() const {
    // Rect transforms have no subclasses: comparing the dynamic type is enough, and much cheaper
    // than a cast on a walk up the tree made for every rectangle every frame.
    const Transform* above = Parent();
    const auto* parent = above != nullptr && typeid(*above) == typeid(RectTransform)
                             ? static_cast<const RectTransform*>(above)
                             : nullptr;
    // Without a rect transform above, the zero rectangle makes anchors contribute nothing, and the
    // size is sizeDelta_ alone.
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// The point in the parent's space from which the anchored position is measured: between the two
// anchors, at the pivot's fraction. Anchors 0 and 1 with pivot 0.5 give the parent's middle.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const float fx = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float fy = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {parent.x + parent.width * fx, parent.y + parent.height * fy};
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = LocalPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 reference = AnchorReference();
    const Vector2 at = reference + position;
    SetLocalPosition({at.x, at.y, LocalPosition().z});
    lastReference_ = reference;
    followed_ = true;
}

// Keeps the anchored position when the parent's rectangle changes: if the reference goes from 100
// to 150, a local x of 110 becomes 160. The first call only records the reference, as there is no
// earlier one to compare with.
void RectTransform::FollowParent() {
    const Vector2 reference = AnchorReference();
    if (followed_ && reference != lastReference_) {
        const Vector3 local = LocalPosition();
        SetLocalPosition(
            {local.x + reference.x - lastReference_.x, local.y + reference.y - lastReference_.y, local.z});
    }
    lastReference_ = reference;
    followed_ = true;
}

Rect RectTransform::GetRect() const {
    // The cached rectangle is reused until ChainStamp() exceeds the count stored with it.
    if (rectCount_ >= ChainStamp()) return rect_;
    const Rect parent = ParentRect();
    const float width = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // Local space has its origin at the pivot, so width 100 with pivot 0.5 spans -50 to 50.
    rect_ = {-pivot_.x * width, -pivot_.y * height, width, height};
    rectCount_ = PlacementCount();
    return rect_;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Read before the anchors change, so the axis not being set keeps its anchored value.
    Vector2 position = AnchoredPosition();
    if (horizontal) {
        SetAnchorMin({anchor, anchorMin_.y});
        SetAnchorMax({anchor, anchorMax_.y});
        SetSizeDelta({size, sizeDelta_.y});
        // The position is that of the pivot, not the edge: Right with inset 10, size 100 and pivot
        // 0.5 gives -60, which puts the right edge at -10.
        position.x = fromEnd ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
    } else {
        SetAnchorMin({anchorMin_.x, anchor});
        SetAnchorMax({anchorMax_.x, anchor});
        SetSizeDelta({sizeDelta_.x, size});
        position.y = fromEnd ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
    }
    // Must come after the anchor changes, because it computes the reference from them.
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    if (axis == Axis::Horizontal) {
        // Inverts the width formula of GetRect: for size 150, a parent 200 wide and anchors 0 to
        // 0.5, the delta is 50.
        SetSizeDelta({size - parent.width * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
    } else {
        SetSizeDelta({sizeDelta_.x, size - parent.height * (anchorMax_.y - anchorMin_.y)});
    }
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = GetRect();
    // The corners run around the rectangle from (XMin, YMin), going to YMax before XMax.
    corners[0] = TransformPoint({r.XMin(), r.YMin(), 0.0f});
    corners[1] = TransformPoint({r.XMin(), r.YMax(), 0.0f});
    corners[2] = TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = TransformPoint({r.XMax(), r.YMin(), 0.0f});
}

}  // namespace Velmora::Engine
