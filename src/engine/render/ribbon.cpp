/*
 * Turns the row of points that a subclass supplies into a chain of quads, one between each two
 * neighbours. submit() walks the points twice, first for the total length and then to place the
 * corners, so that width and colour follow the distance covered and not the point's index.
 * Adjoining quads share an edge, because both use the one direction that directionAt() gives their
 * common point.
 */
#include "engine/render/ribbon.h"

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/scene/describe.h"

namespace corvane {

void Ribbon::describe(Type<Ribbon>& type) {
    type.base<Renderer>();
    DESCRIBE_FIELDS(type, startWidth, endWidth, widthMultiplier, startColor, endColor, flat);
}

Bounds Ribbon::bounds() const {
    Bounds box{pointCount() > 0 ? pointAt(0) : object().position(), {}};
    for (int index = 1; index < pointCount(); ++index) box.include(pointAt(index));
    // The sideways offset may point along any axis, so the box grows by half the larger width on
    // all three.
    box.extents += Vec3::one() * std::abs(std::max(startWidth, endWidth) * widthMultiplier / 2);
    return box;
}

void Ribbon::submit(RenderQueue& queue) {
    const int count = pointCount();
    float length = 0;
    for (int index = 1; index < count; ++index) length += distance(pointAt(index - 1), pointAt(index));
    // Covers zero or one point too, and guards the divisions by length below.
    if (length <= 0) return;

    const AssetRef<Material> look = sharedMaterial();
    const Color tint = look->tint(currentOverrides()).color;
    const std::span<QuadVertex> corners =
        queue.addQuads(look->surface(currentOverrides()), count - 1, pointAt(count / 2), sortingOrder);

    float along = 0;
    for (int index = 0; index < count; ++index) {
        const Vec3 point = pointAt(index);
        if (index > 0) along += distance(pointAt(index - 1), point) / length;
        const Vec3 facing = flat ? Vec3::up() : queue.viewpoint().towardEye(point);
        const float halfWidth = lerp(startWidth, endWidth, along) * widthMultiplier / 2;
        const Vec3 side = cross(directionAt(index), facing).normalized() * halfWidth;
        const Pixel color = Pixel::from(lerp(startColor, endColor, along) * tint);
        const QuadVertex left{point - side, {along, 0}, color};
        const QuadVertex right{point + side, {along, 1}, color};
        // Quad i holds left and right of point i, then right and left of point i + 1. Of three
        // points, the middle one fills corners 2 to 5.
        if (index > 0) {
            corners[4 * index - 2] = right;
            corners[4 * index - 1] = left;
        }
        if (index < count - 1) {
            corners[4 * index] = left;
            corners[4 * index + 1] = right;
        }
    }
}

Vec3 Ribbon::directionAt(int index) const {
    constexpr float kClosingGap = 1e-3f;
    const int last = pointCount() - 1;
    int before = std::max(index - 1, 0);
    int after = std::min(index + 1, last);
    // With five points whose first and last coincide, both ends take points 3 and 1 as neighbours,
    // and so get the same direction.
    if ((index == 0 || index == last) && last > 2 && distance(pointAt(0), pointAt(last)) < kClosingGap) {
        before = last - 1;
        after = 1;
    }
    const Vec3 point = pointAt(index);
    return ((point - pointAt(before)).normalized() + (pointAt(after) - point).normalized()).normalized();
}

}  // namespace corvane
