#pragma once

#include "1_foundation/engine/LayoutGroup.h"

namespace Velmora::Engine {

// Children in a row or a column, `spacing` apart. With `childControlWidth`/`Height` the group
// sets the children's size on that axis: their preferred size plus a share of the spare room by
// their flexibility (each counts at least 1 with `childForceExpand…`); across, the room available
// with force-expand, else their preferred size. Without control a child keeps its size; with
// force-expand it still gets an even slot, and is aligned in it. A run shorter than the room is
// placed by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInput() override;
    void SetLayout() override;
    void Read(FieldReader& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void CalculateAxis(int axis);
    void SetAxis(int axis);

    bool vertical_;
};

}  // namespace Velmora::Engine
