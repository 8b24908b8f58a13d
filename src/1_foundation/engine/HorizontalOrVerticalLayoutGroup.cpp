/*
 * Lays out children in one run, for rows and columns alike: axis 0 is width, axis 1 is height, and
 * `along` is true when the axis in hand is the one the children follow. CalculateLayoutInput works
 * out the group's minimum, preferred and flexible totals per axis, summed along the run and taken
 * from the largest child across it. SetLayout then places the children, and reads those totals
 * back to find the spare room, so the totals must be up to date for the same children and
 * settings.
 */
#include "1_foundation/engine/HorizontalOrVerticalLayoutGroup.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>

namespace Velmora::Engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput() {
    CalculateAxis(0);
    CalculateAxis(1);
}

void HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis) {
    const bool along = (axis == 1) == vertical_;
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const auto& children = Children();
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    for (const RectTransform* child : children) {
        float childMin = MinSize(*child, axis);
        float childPreferred = PreferredSize(*child, axis);
        float childFlexible = FlexibleSize(*child, axis);
        // An uncontrolled child can neither shrink nor grow, so its current size stands for both
        // its minimum and its preferred size.
        if (!Controls(axis))
            childMin = childPreferred = axis == 0 ? child->GetRect().width : child->GetRect().height;
        if (Expands(axis)) childFlexible = std::max(childFlexible, 1.0f);
        if (along) {
            min += childMin;
            preferred += childPreferred;
            flexible += childFlexible;
        } else {
            min = std::max(min, childMin);
            preferred = std::max(preferred, childPreferred);
            flexible = std::max(flexible, childFlexible);
        }
    }
    // Three children 10 apart add 20. The test for no children also keeps the unsigned `size() -
    // 1` from wrapping round to a huge number.
    if (along && !children.empty()) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
    SetTotals(axis, min + pad, preferred + pad, flexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetAxis(0);
    SetAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetAxis(int axis) {
    RectTransform* self = Rect();
    if (self == nullptr) return;
    const bool along = (axis == 1) == vertical_;
    const Engine::Rect rect = self->GetRect();
    const float size = axis == 0 ? rect.width : rect.height;
    const float lead = axis == 0 ? padding.left : padding.top;
    const float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float alignment = AlignmentOnAxis(axis);
    const auto& children = Children();
    if (!along) {
        for (RectTransform* child : children) {
            const float current = axis == 0 ? child->GetRect().width : child->GetRect().height;
            float childSize = current;
            if (Controls(axis)) {
                childSize = std::max(MinSize(*child, axis), PreferredSize(*child, axis));
                if (Expands(axis) || FlexibleSize(*child, axis) > 0.0f)
                    childSize = std::max(childSize, inner);
                // The room inside the padding caps the size, but never below the child's minimum:
                // with 100 inside, a child preferring 150 gets 100, or 120 if that is its minimum.
                childSize = std::min(childSize, std::max(inner, MinSize(*child, axis)));
            }
            SetChildAlongAxis(*child, axis, lead + (inner - childSize) * alignment, childSize);
        }
        return;
    }
    // The stored total includes the padding, but `inner` does not, so it comes off before the two
    // are compared.
    const float preferredTotal =
        TotalPreferredSize(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float spare = std::max(0.0f, inner - preferredTotal);
    const float flexibleTotal = TotalFlexibleSize(axis);
    float position = lead;
    // Once anything is flexible the shares use up the spare room, so only a run without flexible
    // children is shifted as a whole.
    if (flexibleTotal <= 0.0f) position += spare * alignment;
    for (RectTransform* child : children) {
        const float current = axis == 0 ? child->GetRect().width : child->GetRect().height;
        float flexible = FlexibleSize(*child, axis);
        if (Expands(axis)) flexible = std::max(flexible, 1.0f);
        // A spare 60 between flexibilities 1 and 2 is shared out as 20 and 40.
        const float share = flexibleTotal > 0.0f ? spare * flexible / flexibleTotal : 0.0f;
        if (Controls(axis)) {
            const float childSize = PreferredSize(*child, axis) + share;
            SetChildAlongAxis(*child, axis, position, childSize);
            position += childSize + spacing;
        } else {
            // The child keeps its size and sits in its slot by the alignment.
            SetChildAlongAxis(*child, axis, position + share * alignment, current);
            position += current + share + spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::Read(FieldReader& fields) {
    LayoutGroup::Read(fields);
    fields.Read("spacing", spacing);
    fields.Read("childControlWidth", childControlWidth);
    fields.Read("childControlHeight", childControlHeight);
    fields.Read("childForceExpandWidth", childForceExpandWidth);
    fields.Read("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace Velmora::Engine
