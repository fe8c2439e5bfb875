#pragma once

#include <vector>

#include "engine/render/model/shape.h"

namespace corvane {

class DataNode;

/// Turns the colour names of a model into colours: through its own names and recolourings, then the palette.
class ColorNames {
public:
    /// These names, with the map under `key` of `owner` (if any) applied before them. `owner` must outlive the result.
    ColorNames withInner(const DataNode& owner, const char* key) const;

    Color resolve(const DataNode& name) const;

private:
    std::vector<const DataNode*> innermostFirst;
};

/// Reads an entry of a `shapes:` list, apart from where it is placed. Throws `DataError`.
Shape readShape(const DataNode& node, const ColorNames& colors);

/// Reads `x`, `y` or `z`.
ShapeAxis readAxis(const DataNode& node);

}  // namespace corvane
