#pragma once

#include "1_foundation/engine/LayoutGroup.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {

// Children in cells of `cellSize`, `spacing` apart, filled from the top-left corner along rows
// (or columns, with `startAxis` vertical). The count of columns is as many as fit the width
// (Flexible), or fixed by `constraintCount` columns or rows. The block of cells is placed in the
// padded rectangle by the child alignment; every child is sized to a cell.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for `count` children in the group's current width.
    void CellCounts(int count, int& columns, int& rows);

    void CalculateLayoutInput() override;
    void SetLayout() override;
    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
