#pragma once

#include "engine/core/geometry.h"

namespace corvane {

class DataNode;

/// Distances inwards from the edges of a rectangle. Content gives one number, [x, y] or [left, right, top, bottom].
struct Insets {
    static Insets fromData(const DataNode& node);

    constexpr Vec2 total() const { return {left + right, top + bottom}; }
    constexpr Rect shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - total().x, rect.height - total().y};
    }

    float left = 0, right = 0, top = 0, bottom = 0;
};

/// A place in a rectangle, from (0, 0) at the bottom left to (1, 1). Content gives [x, y] or a name like `top-left`.
struct Alignment {
    static Alignment fromData(const DataNode& node);

    /// Where something of that size lies when it is aligned so in `area`.
    constexpr Rect place(Vec2 size, const Rect& area) const {
        const Vec2 corner = area.min() + (area.size() - size) * point;
        return {corner.x, corner.y, size.x, size.y};
    }

    Vec2 point{0.5f, 0.5f};
};

}  // namespace corvane
