/*
 * Shifts the polygon's corners, bends them if a function is set, and gives them to a line renderer
 * in local space.
 */
#include "ui/rendering/procedural_outline.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr std::size_t kFewestPoints = 3;

}  // namespace

void ProceduralOutline::describe(Type<ProceduralOutline>& type) {
    DESCRIBE_FIELDS(type, Material, Thickness, Offset, Points);
}

std::vector<Vec2> ProceduralOutline::offsetPolygon(const std::vector<Vec2>& points, float offset) {
    const std::size_t count = points.size();
    std::vector<Vec2> moved;
    moved.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbours wrap round the ends; adding count - 1 keeps the unsigned index from dropping
        // below zero.
        const Vec2 previous = points[(i + count - 1) % count], current = points[i], next = points[(i + 1) % count];
        const Vec2 in = (current - previous).normalized(), out = (next - current).normalized();
        // Positive for a left turn. There in - out points out of the bend, hence the flipped sign
        // below: in (1, 0) and out (0, 1) give a bisector of about (-0.71, 0.71).
        const float turn = in.x * out.y - in.y * out.x;
        const Vec2 bisector = (in - out).normalized() * (turn < 0 ? 1.f : -1.f);
        moved.push_back(current + bisector * offset);
    }
    return moved;
}

void ProceduralOutline::onStart() {
    // Fewer points enclose nothing, and outline[1] below needs a second one.
    if (Points.size() < kFewestPoints) return;
    const Ref<LineRenderer> line = object().findOrAdd<LineRenderer>();
    std::vector<Vec2> outline = offsetPolygon(Points, Offset);
    // The first two again, so that the line closes over its own start without a notch.
    outline.push_back(outline[0]);
    outline.push_back(outline[1]);

    line->positions.clear();
    for (const Vec2 point : outline) {
        const Vec3 position{point.x, point.y, 0};
        line->positions.push_back(DistortionFunction ? DistortionFunction(position) : position);
    }
    line->useWorldSpace = false;
    line->setWidth(Thickness);
    line->setMaterial(Material);
}

}  // namespace corvane
