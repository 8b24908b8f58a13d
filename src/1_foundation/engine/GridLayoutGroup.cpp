/*
 * Lays children out in equal cells, in three steps that share one count. The measuring and placing
 * passes both get their columns and rows from CellCounts, so the reported size and the final
 * positions agree while the width stays the same. Placing then centres or shifts the whole block
 * by the alignment and walks the children in order.
 */
#include "1_foundation/engine/GridLayoutGroup.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) {
    // A count below 1 is raised here, so the divisions below never divide by zero.
    const int fixed = std::max(constraintCount, 1);
    if (count <= 0) {
        columns = rows = 0;
        return;
    }
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(fixed, count);
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (count + fixed - 1) / fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(fixed, count);
        columns = (count + fixed - 1) / fixed;
    } else {
        const RectTransform* self = Rect();
        const float width = self != nullptr ? self->GetRect().width - padding.Horizontal() : 0.0f;
        const float step = cellSize.x + spacing.x;
        // n cells take n steps less one spacing, so one spacing is added to the width before
        // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra
        // keeps an exact fit from rounding down to one column fewer.
        const int fit = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
        columns = std::clamp(fit, 1, count);
        rows = (count + columns - 1) / columns;
    }
}

void GridLayoutGroup::CalculateLayoutInput() {
    const int count = static_cast<int>(Children().size());
    int columns = 0;
    int rows = 0;
    if (constraint == Constraint::Flexible) {
        // A flexible grid wants one row and needs one column.
        SetTotals(0, padding.Horizontal() + cellSize.x,
                  padding.Horizontal() + cellSize.x * static_cast<float>(count) +
                      spacing.x * static_cast<float>(std::max(count - 1, 0)),
                  0.0f);
        // The rows follow from the group's current width, so the height is only right once that
        // width is set.
        CellCounts(count, columns, rows);
    } else {
        CellCounts(count, columns, rows);
        const float width = padding.Horizontal() + cellSize.x * static_cast<float>(columns) +
                            spacing.x * static_cast<float>(std::max(columns - 1, 0));
        SetTotals(0, width, width, 0.0f);
    }
    const float height = padding.Vertical() + cellSize.y * static_cast<float>(rows) +
                         spacing.y * static_cast<float>(std::max(rows - 1, 0));
    SetTotals(1, height, height, 0.0f);
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = Rect();
    if (self == nullptr) return;
    const auto& children = Children();
    const int count = static_cast<int>(children.size());
    int columns = 0;
    int rows = 0;
    CellCounts(count, columns, rows);
    // Past this point columns and rows are at least 1, which the divisions in the loop rely on.
    if (count == 0) return;
    const Engine::Rect rect = self->GetRect();
    const float blockWidth =
        cellSize.x * static_cast<float>(columns) + spacing.x * static_cast<float>(columns - 1);
    const float blockHeight =
        cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    // The alignment factor shares out the leftover space: 400 wide, padding 10 a side and a block
    // of 320 leave 60, so a factor of 0.5 starts at 40.
    const float startX = padding.left + (rect.width - padding.Horizontal() - blockWidth) * AlignmentOnAxis(0);
    const float startY = padding.top + (rect.height - padding.Vertical() - blockHeight) * AlignmentOnAxis(1);
    for (int i = 0; i < count; ++i) {
        // Child 4 in 3 columns lands in column 1, row 1; filling downwards with 2 rows, in column
        // 2, row 0.
        const int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

void GridLayoutGroup::Read(FieldReader& fields) {
    LayoutGroup::Read(fields);
    fields.Read("cellSize", cellSize);
    fields.Read("spacing", spacing);
    int value = 0;
    if (fields.Read("startAxis", value)) startAxis = value == 1 ? Axis::Vertical : Axis::Horizontal;
    // Clamped before the cast so that the result is a declared constraint; 7 becomes
    // FixedRowCount.
    if (fields.Read("constraint", value)) constraint = static_cast<Constraint>(std::clamp(value, 0, 2));
    fields.Read("constraintCount", constraintCount);
}

}  // namespace Velmora::Engine
