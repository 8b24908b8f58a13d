#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/RectOffset.h"
#include "1_foundation/engine/TextAnchor.h"
#include "1_foundation/engine/Vector2.h"

#include <vector>

namespace Velmora::Engine {

class GameObject;
class RectTransform;

// Base of the components that place their children. A rebuild (LayoutRebuilder) first works out,
// from the deepest groups up, each group's minimum, preferred and flexible size from its children;
// then, from the top down, each group places and sizes its children in its own rectangle. The
// children laid out are the active ones with a rect transform that do not ignore layout. A
// group marks itself for a deferred rebuild when enabled, disabled, or told with SetDirty.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Asks for a rebuild before the next frame is drawn.
    void SetDirty();

    // A child's minimum, preferred and flexible size on an axis (0 horizontal, 1 vertical): its
    // layout element's values where set, else its own group's, else its current size (flexible 0).
    static float MinSize(const RectTransform& child, int axis);
    static float PreferredSize(const RectTransform& child, int axis);
    static float FlexibleSize(const RectTransform& child, int axis);

    // The group's own sizes, as the last calculation left them.
    float TotalMinSize(int axis) const { return totalMin_[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // Works out the group's sizes from its children's (which are already worked out).
    virtual void CalculateLayoutInput() = 0;
    // Places the children in the group's rectangle.
    virtual void SetLayout() = 0;

    void Read(FieldReader& fields) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    RectTransform* Rect() const;
    // The children to lay out, into a list reused between rebuilds.
    const std::vector<RectTransform*>& Children();
    // Where a block of `size` starts in `available` space on an axis after the leading padding,
    // by the child alignment (0 left or top, 0.5 centre, 1 right or bottom).
    float AlignmentOnAxis(int axis) const;
    // Puts a child at `position` from the group's top-left edge (inset) with `size` on an axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void SetTotals(int axis, float min, float preferred, float flexible);

private:
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

}  // namespace Velmora::Engine
