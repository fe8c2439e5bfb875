/*
 * Supplies the ribbon with points from a list, converted to world space if needed.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/describe.h"

namespace corvane {

void LineRenderer::describe(Type<LineRenderer>& type) {
    type.base<Ribbon>();
    DESCRIBE_FIELDS(type, positions, useWorldSpace, loop);
}

int LineRenderer::pointCount() const { return positionCount() + (loop && positionCount() > 2 ? 1 : 0); }

Vec3 LineRenderer::pointAt(int index) const {
    // For a closed line of 4 points, index 4 wraps to the first.
    const Vec3 point = positions[index % positions.size()];
    return useWorldSpace ? point : object().toWorld(point);
}

}  // namespace corvane
