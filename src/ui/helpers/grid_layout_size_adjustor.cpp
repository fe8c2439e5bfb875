/*
 * Works out a cell size from the rectangle and writes it to the grid layout, at the start and, if
 * `dynamic` is set, every frame. Spacing and padding are read once in `onStart`, so later changes
 * to them on the layout have no effect here.
 */
#include "ui/helpers/grid_layout_size_adjustor.h"

#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

/// The layouts were drawn with this rule, which takes the spacing less one away once for each cell.
float cellLength(float length, float paddings, int count, float spacing) {
    // A length of 320 with paddings of 20, 3 cells and a spacing of 5 gives 300 / 3 - 4 * 3 = 88.
    const float cells = static_cast<float>(count);
    return (length - paddings) / cells - (spacing - 1) * cells;
}

}  // namespace

void GridLayoutSizeAdjustor::describe(Type<GridLayoutSizeAdjustor>& type) {
    DESCRIBE_FIELDS(type, dynamic, adjustableX, adjustableY, rows, columns);
    DESCRIBE_METHODS(type, UpdateGridSizes);
}

void GridLayoutSizeAdjustor::onStart() {
    gridLayoutGroup = find<GridLayout>();
    rectTransform = find<UiRect>();
    // Taken before the first resize, so an axis that is not adjustable keeps its designed size.
    cachedCellSize = gridLayoutGroup->cellSize();
    cachedSpacing = gridLayoutGroup->spacing();
    cachedPadding = gridLayoutGroup->padding();
    if (adjustableX || adjustableY) UpdateGridSizes();
}

void GridLayoutSizeAdjustor::onUpdate() {
    if (dynamic && (adjustableX || adjustableY)) UpdateGridSizes();
}

void GridLayoutSizeAdjustor::UpdateGridSizes() {
    width = rectTransform->width();
    height = rectTransform->height();
    const Insets& padding = cachedPadding;
    const float cellWidth =
        adjustableX ? cellLength(width, padding.left + padding.right, columns, cachedSpacing.x) : cachedCellSize.x;
    const float cellHeight =
        adjustableY ? cellLength(height, padding.top + padding.bottom, rows, cachedSpacing.y) : cachedCellSize.y;
    gridLayoutGroup->setCellSize({cellWidth, cellHeight});
}

}  // namespace corvane
