#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace corvane {

class GridLayout;
class UiRect;

/// Sizes the cells of the grid layout beside it so that `columns` fill its width and `rows` its height.
class GridLayoutSizeAdjustor : public Component {
public:
    static void describe(Type<GridLayoutSizeAdjustor>& type);

    void UpdateGridSizes();

private:
    void onStart() override;
    void onUpdate() override;

    /// Follow the rectangle every frame, not only at the start.
    bool dynamic = false;
    /// Along an axis that is not adjustable, the cells keep the size they were given.
    bool adjustableX = false;
    bool adjustableY = false;
    int rows = 1;
    int columns = 1;

    float width = 0, height = 0;
    Ref<GridLayout> gridLayoutGroup;
    Ref<UiRect> rectTransform;
    Vec2 cachedCellSize;
    Vec2 cachedSpacing;
    Insets cachedPadding;
};

}  // namespace corvane
