/*
 * Works out what one camera or screen canvas sees in a frame: its viewpoint, matrix, light and
 * fog, and the planes that bound it. Both constructors fill the viewpoint first, since studio
 * light is derived from it, and findPlanes() needs the finished matrix. After that, sees() tests
 * bounds against the planes, allowing for the curve of the world, and queueOptions() passes the
 * light and shadow settings on to the render queue.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_object.h"

namespace corvane {

namespace {

constexpr Vec4 kDefaultLightDirection{0, -1, 1, 0};
/// Flatter light would throw shadows without end.
constexpr float kLeastLightSteepness = 0.3f;
constexpr Color kDefaultShadowColor{0.5f, 0.5f, 0.68f, 1};
/// Meshes in a screen canvas may reach this many pixels in front of it and behind.
constexpr float kScreenDepth = 4000;

Vec3 readLightDirection(const ShaderValues& values) {
    const Vec4 given = values.getVector("_ShadowDir", kDefaultLightDirection);
    Vec3 direction = given.xyz().normalized();
    // Also turns light that points upward. A level (1, 0, 0) becomes (1, -0.3, 0), which is then
    // brought back to length 1.
    direction.y = std::min(direction.y, -kLeastLightSteepness);
    return direction.normalized();
}

}  // namespace

Atmosphere Atmosphere::studio(const Viewpoint& viewpoint) {
    // Fixed to the viewer and not to the world: it comes over the left shoulder, downward and into
    // the picture.
    return {.lightDirection = (viewpoint.right * 0.5f - viewpoint.up * 0.6f + viewpoint.forward * 0.65f).normalized()};
}

Atmosphere Atmosphere::world(bool curved) {
    const ShaderValues& values = globalShaderValues();
    // Alpha says how far to go from the default colour to the given one. Black at alpha 0.5 gives
    // (0.25, 0.25, 0.34), and the result stays opaque.
    const Color shadow = values.getColor("_ShadowColor", Color::clear());
    Atmosphere atmosphere{.lightDirection = readLightDirection(values),
                          .shadowColor = lerp(kDefaultShadowColor, shadow.withAlpha(1), shadow.a),
                          .hasShadows = true,
                          .focus = values.getVector("_playerpos").xyz(),
                          .fogRadius = values.getFloat("_FogRadius")};
    if (atmosphere.fogRadius > 0) {
        atmosphere.fogCenter = values.getColor("_colorCenter", Color::clear());
        atmosphere.fogEdge = values.getColor("_colorEdge", Color::clear());
    }
    // The radius is taken over only when positive, because dropAt() divides by it; otherwise it
    // stays 1 with a drop of 0.
    if (curved && values.getFloat("_RADIUS") > 0) {
        atmosphere.curveDrop = values.getFloat("_ATTENUATE");
        atmosphere.curveRadius = values.getFloat("_RADIUS");
    }
    return atmosphere;
}

float Atmosphere::dropAt(Vec3 point) const {
    const float x = (point.x - focus.x) / curveRadius;
    const float z = (point.z - focus.z) / curveRadius;
    // Grows with the square of the level distance and stops at the full drop: a quarter of it at
    // half the radius. Height plays no part.
    return curveDrop * std::min(x * x + z * z, 1.f);
}

View::View(const Camera& camera) : viewProjection(camera.viewProjection()) {
    const SceneObject& object = camera.object();
    viewpoint = {object.position(), object.right(), object.up(), object.forward(), camera.orthographic};
    atmosphere =
        camera.lighting == Lighting::World ? Atmosphere::world(camera.curvedWorld) : Atmosphere::studio(viewpoint);
    halos = camera.halos;
    findPlanes();
}

// Maps 0..width and 0..height to -1..1, so x = 400 on a screen 800 wide lands at 0.
View::View(Vec2 screenSize, const Mat4& worldToScreen)
    : viewProjection(Mat4::translate({-1, -1, 0}) *
                     Mat4::scale({2 / screenSize.x, 2 / screenSize.y, 1 / kScreenDepth}) * worldToScreen) {
    const Mat4 screenToWorld = worldToScreen.inverse();
    viewpoint = {screenToWorld.point({screenSize.x / 2, screenSize.y / 2, -kScreenDepth}),
                 screenToWorld.column(0).normalized(), screenToWorld.column(1).normalized(),
                 screenToWorld.column(2).normalized(), true};
    atmosphere = Atmosphere::studio(viewpoint);
    findPlanes();
}

void View::findPlanes() {
    // A point is inside when -w <= x, y, z <= w in clip space. Each plane is the matrix's last row
    // plus or minus another row, and transposing makes those rows readable as columns. The planes
    // are not normalized, which is enough for the sign test in sees().
    const Mat4 rows = viewProjection.transposed();
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows.columns[3] + rows.columns[axis];
        _planes[2 * axis + 1] = rows.columns[3] - rows.columns[axis];
    }
}

bool View::sees(const Bounds& bounds) const {
    Vec3 center = bounds.center;
    Vec3 extents = bounds.extents;
    if (atmosphere.curveDrop != 0) {
        const Vec3 away = componentAbs(center - atmosphere.focus);
        // The corner farthest from the focus falls the most. Half of its drop moves the center and
        // half widens the box, so the top stays and the bottom reaches down: -1..1 with a drop of
        // 2 becomes -3..1. A negative drop raises the top instead.
        const float halfDrop = atmosphere.dropAt(atmosphere.focus + away + extents) / 2;
        center.y -= halfDrop;
        extents.y += std::abs(halfDrop);
    }
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Compares the center's distance with the box's reach along the plane's normal, so a box
        // fails only when it lies wholly behind one plane.
        return dot(plane.xyz(), center) + plane.w >= -dot(componentAbs(plane.xyz()), extents);
    });
}

RenderQueue::Options View::queueOptions() const {
    return {.shadows = atmosphere.hasShadows,
            .halos = halos && !globalShaderValues().isKeywordEnabled("FANCY_OFF"),
            .lightDirection = atmosphere.lightDirection,
            .shadowColor = atmosphere.shadowColor};
}

}  // namespace corvane
