/*
 * Measures children for layout groups and keeps the totals that nested groups report upward. The
 * static size functions look first at a child's layout element, then at its own group's stored
 * totals, so a child group must be calculated before its parent asks for its size. Settings read
 * here, the padding and alignment, do not mark the group dirty by themselves.
 */
#include "1_foundation/engine/LayoutGroup.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

const LayoutElement* ElementOf(const RectTransform& child) {
    const auto* e = child.gameObject().GetComponent<LayoutElement>();
    return e != nullptr && e->IsActiveAndEnabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& child) {
    const auto* g = child.gameObject().GetComponent<LayoutGroup>();
    return g != nullptr && g->IsActiveAndEnabled() ? g : nullptr;
}

}  // namespace

// Without a rect transform there is nothing to lay out, so no rebuild is asked for.
void LayoutGroup::SetDirty() {
    if (auto* rect = Rect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

RectTransform* LayoutGroup::Rect() const {
    return dynamic_cast<RectTransform*>(&transform());
}

float LayoutGroup::MinSize(const RectTransform& child, int axis) {
    if (const auto* e = ElementOf(child)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero is a real override; only a negative value falls through to the child's group.
        if (v >= 0.0f) return v;
    }
    if (const auto* g = GroupOf(child)) return g->TotalMinSize(axis);
    return 0.0f;
}

float LayoutGroup::PreferredSize(const RectTransform& child, int axis) {
    // The minimum is a floor for each outcome below: minWidth 50 with preferredWidth 30 prefers
    // 50.
    float value = MinSize(child, axis);
    if (const auto* e = ElementOf(child)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0.0f) return std::max(value, v);
    }
    if (const auto* g = GroupOf(child)) return std::max(value, g->TotalPreferredSize(axis));
    // With no override and no group, the child prefers the size it has now, so a size given by an
    // earlier layout carries into the next measure.
    const float current = axis == 0 ? child.GetRect().width : child.GetRect().height;
    return std::max(value, current);
}

float LayoutGroup::FlexibleSize(const RectTransform& child, int axis) {
    if (const auto* e = ElementOf(child)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0.0f) return v;
    }
    if (const auto* g = GroupOf(child)) return g->TotalFlexibleSize(axis);
    return 0.0f;
}

// The returned list is the member itself; the next call clears and refills it.
const std::vector<RectTransform*>& LayoutGroup::Children() {
    children_.clear();
    const GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (child == nullptr || !child->ActiveInHierarchy() || LayoutElement::IgnoresLayout(*child)) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(&child->transform())) children_.push_back(rect);
    }
    return children_;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // The nine anchors are read as rows of three: index 5 gives 5 % 3 = 2, so 1.0 (right), and 5 /
    // 3 = 1, so 0.5 (middle).
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = std::max(min, preferred);
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::Read(FieldReader& fields) {
    Vector2 v;
    // Each pair is stored as a vector, leading side in x and trailing side in y.
    if (fields.Read("paddingHorizontal", v)) {
        padding.left = v.x;
        padding.right = v.y;
    }
    if (fields.Read("paddingVertical", v)) {
        padding.top = v.x;
        padding.bottom = v.y;
    }
    int alignment = 0;
    // Clamping keeps the cast within the nine anchors: 12 becomes 8.
    if (fields.Read("childAlignment", alignment))
        childAlignment = static_cast<TextAnchor>(std::clamp(alignment, 0, 8));
}

}  // namespace Velmora::Engine
