#pragma once

#include <optional>

#include "engine/core/vector.h"

namespace corvane {

struct Mat4;

/// A rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect fromMinMax(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return min() + size() / 2; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The lower edges belong to the rectangle, the upper ones do not.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low = componentMax(min(), other.min());
        return fromMinMax(low, componentMax(low, componentMin(max(), other.max())));
    }
    constexpr Rect expanded(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    /// Distances along the ray are in multiples of this vector's length.
    Vec3 direction = Vec3::forward();

    constexpr Vec3 at(float along) const { return origin + direction * along; }
    /// How far along the ray it meets a plane; nothing if it runs parallel to it or away from it.
    std::optional<float> hitPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    /// Half of the size.
    Vec3 extents;

    static constexpr Bounds fromMinMax(Vec3 low, Vec3 high) { return {(low + high) / 2, (high - low) / 2}; }
    static constexpr Bounds fromCenterSize(Vec3 middle, Vec3 fullSize) { return {middle, fullSize / 2}; }

    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    constexpr Vec3 size() const { return extents * 2; }

    /// The surface counts as inside, here and in `intersects`.
    bool contains(Vec3 point) const;
    bool intersects(const Bounds& other) const;
    constexpr Vec3 closestPoint(Vec3 point) const { return componentMin(componentMax(point, min()), max()); }
    /// How far along the ray it enters the box: 0 if it starts inside, nothing if it misses.
    std::optional<float> hitBy(const Ray& ray) const;

    /// Grows just enough to hold the point or box.
    void include(Vec3 point);
    void include(const Bounds& other);
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds transformed(const Mat4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace corvane
