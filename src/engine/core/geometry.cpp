/*
 * Finds where rays meet planes and boxes, and how boxes touch, grow and transform. Point queries
 * go through the box versions as boxes of zero extents, so both share one edge rule.
 */
#include "engine/core/geometry.h"

#include "engine/core/mat4.h"

namespace corvane {

std::optional<float> Ray::hitPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = dot(direction, normal);
    if (approach == 0) return {};
    const float along = dot(pointOnPlane - origin, normal) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

bool Bounds::contains(Vec3 point) const { return intersects({point, {}}); }

bool Bounds::intersects(const Bounds& other) const {
    const Vec3 gap = componentAbs(center - other.center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

std::optional<float> Bounds::hitBy(const Ray& ray) const {
    const Vec3 toLow = min() - ray.origin, toHigh = max() - ray.origin;
    float entry = 0, exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by zero could give NaN, so a ray parallel to these two faces is only tested for
        // starting between them.
        if (ray.direction[axis] == 0) {
            if (toLow[axis] > 0 || toHigh[axis] < 0) return {};
            continue;
        }
        const float low = toLow[axis] / ray.direction[axis], high = toHigh[axis] / ray.direction[axis];
        // A box behind the ray fails here: faces at 2 and 4, origin 0 and direction -1 give -2 and
        // -4, so exit -2 lies below entry 0.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void Bounds::include(Vec3 point) { include(Bounds{point, {}}); }

void Bounds::include(const Bounds& other) {
    *this = fromMinMax(componentMin(min(), other.min()), componentMax(max(), other.max()));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Each scaled column is a half-edge of the turned box; their absolute values add up to its
    // reach on each axis.
    for (int axis = 0; axis < 3; ++axis) reach += componentAbs(matrix.column(axis) * extents[axis]);
    return {matrix.point(center), reach};
}

}  // namespace corvane
