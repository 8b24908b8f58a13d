/*
 * Computes rectangles laid out relative to a parent rectangle through anchors, pivot and size
 * delta. Sizes are not stored: GetRect asks ParentRect, which asks the parent's GetRect, and so on
 * up the tree. The position is stored as an ordinary local position, and the anchored position is
 * derived from it by subtracting the anchor reference. FollowParent must therefore run after the
 * parent or the anchors change, to carry the local position along.
 */
#include "engine/RectTransform.h"

#include <typeinfo>

namespace Velmora::Engine {

Rect RectTransform::ParentRect() const {
    // Rect transforms have no subclasses: comparing the dynamic type is enough, and much cheaper
    // than a cast on a walk up the tree made for every rectangle every frame.
    const Transform* above = Parent();
    const auto* parent =
        above != nullptr && typeid(*above) == typeid(RectTransform) ? static_cast<const RectTransform*>(above) : nullptr;
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// The point in the parent's space that anchored positions are measured from: the pivot's share of
// the way between the anchors. With parent x -100 and width 200, anchors 0 to 1 and pivot 0.25, it
// is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const float fx = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float fy = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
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
    // Recording the reference used here stops the next FollowParent from applying the same shift
    // again.
    lastReference_ = reference;
    followed_ = true;
}

void RectTransform::FollowParent() {
    const Vector2 reference = AnchorReference();
    // The first call only records the reference, as there is no earlier one to compare with.
    // Later, a reference going from 50 to 80 moves a local x of 60 to 90, so the anchored x stays
    // 10.
    if (followed_ && reference != lastReference_) {
        const Vector3 local = LocalPosition();
        SetLocalPosition(
            {local.x + reference.x - lastReference_.x, local.y + reference.y - lastReference_.y, local.z});
    }
    lastReference_ = reference;
    followed_ = true;
}

// The rectangle is in local space with the pivot at the origin. Parent width 200, anchors 0.25 to
// 0.75 and size delta 20 give width 120; pivot 0.5 then puts x at -60.
Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    const float width = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Read before the anchors change, since it depends on them; this keeps the anchored position
    // on the other axis.
    Vector2 position = AnchoredPosition();
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // For the right edge with inset 10, size 40 and pivot 0.5 this gives -10 - 20 = -30, so
        // the rectangle spans -50 to -10 from that edge.
        position.x = fromEnd ? -inset - size * (1.0f - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        position.y = fromEnd ? -inset - size * (1.0f - pivot.y) : inset + size * pivot.y;
    }
    SetAnchoredPosition(position);
}

// Solves GetRect's size formula for the size delta: size 120 in a parent 200 wide with anchors
// 0.25 to 0.75 needs 20. The pivot stays where it is.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = GetRect();
    corners[0] = TransformPoint({r.XMin(), r.YMin(), 0.0f});
    corners[1] = TransformPoint({r.XMin(), r.YMax(), 0.0f});
    corners[2] = TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = TransformPoint({r.XMax(), r.YMin(), 0.0f});
}

}  // namespace Velmora::Engine
