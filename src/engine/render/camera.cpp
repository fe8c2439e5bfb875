/*
 * Converts between world, viewport and screen space, and enters the camera in the render world
 * while it is enabled. The conversions rest on halfExtentAt(), the half size of the view at a
 * given distance, which covers both perspective and orthographic cameras. Screen points are
 * viewport points scaled by pixelSize(), so they follow the target texture when there is one.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/run_state.h"
#include "engine/render/graphics.h"
#include "engine/render/render_world.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {
constexpr Vec2 kViewportCenter{0.5f, 0.5f};
}

void Camera::describe(Type<Camera>& type) {
    DESCRIBE_FIELDS(type, orthographic, fieldOfView, orthographicSize, nearClip, farClip, depth, cullingMask, clear,
                    backgroundColor, lighting, curvedWorld, halos, targetTexture, postEffect);
}

Ref<Camera> Camera::main() {
    // Only enabled cameras are in this list, because onEnable() and onDisable() keep it. With no
    // match the result is an empty reference.
    for (Camera* camera : runState<RenderWorld>().cameras()) {
        if (camera->object().hasTag("MainCamera")) return camera;
    }
    return {};
}

Vec2 Camera::pixelSize() const {
    if (!targetTexture) return Screen::size();
    return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = halfExtentAt(nearClip);
    const Mat4 projection = orthographic ? Mat4::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
    // Read from right to left: move the camera to the origin, undo its rotation, then project. The
    // object's scale plays no part.
    return projection * Mat4::rotate(object().rotation().inverse()) * Mat4::translate(-object().position());
}

Vec3 Camera::worldToViewportPoint(Vec3 point) const {
    const Vec3 local = object().directionToLocal(point - object().position());
    const Vec2 half = halfExtentAt(local.z);
    // In perspective the view has no size at distance 0, so such a point is put at the centre
    // instead of dividing by zero. With a field of view of 90 degrees, a point 10 ahead and 5 up
    // has a half height of 10 and lands at 0.5 + 5 / 10 / 2 = 0.75.
    return Vec3::fromXY(half.y != 0 ? kViewportCenter + local.xy() / half / 2 : kViewportCenter, local.z);
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const {
    // The reverse of worldToViewportPoint(): at distance 10 in that same view, 0.75 leads back to
    // 0.25 * 2 * 10 = 5 up.
    const Vec2 across = (point.xy() - kViewportCenter) * 2 * halfExtentAt(point.z);
    return object().position() + object().directionToWorld(Vec3::fromXY(across, point.z));
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const { return viewportToScreenPoint(worldToViewportPoint(point)); }
Vec3 Camera::screenToWorldPoint(Vec3 point) const { return viewportToWorldPoint(screenToViewportPoint(point)); }
Vec3 Camera::screenToViewportPoint(Vec3 point) const { return Vec3::fromXY(point.xy() / pixelSize(), point.z); }
Vec3 Camera::viewportToScreenPoint(Vec3 point) const { return Vec3::fromXY(point.xy() * pixelSize(), point.z); }

Ray Camera::screenPointToRay(Vec2 point) const { return viewportPointToRay(point / pixelSize()); }

Ray Camera::viewportPointToRay(Vec2 point) const {
    // The sideways offset at distance 1, which together with 1 forward gives the direction.
    // Orthographic rays are parallel, so theirs is zero and only the starting point differs.
    const Vec2 slope = orthographic ? Vec2{} : (point - kViewportCenter) * 2 * halfExtentAt(1);
    return {viewportToWorldPoint(Vec3::fromXY(point, nearClip)),
            object().directionToWorld(Vec3::fromXY(slope, 1).normalized())};
}

void Camera::render() {
    // Without a target texture this does nothing.
    if (targetTexture) Graphics::get().drawToTexture(*this);
}

void Camera::onEnable() {
    runState<RenderWorld>().add(*this);
    // Joins the frame, so that debug overlays work before anything has been drawn.
    Graphics::get();
}

void Camera::onDisable() { runState<RenderWorld>().remove(*this); }

Vec2 Camera::halfExtentAt(float distance) const {
    // An orthographic view is equally large at any distance. In perspective a negative distance
    // gives a negative size, so points behind the camera come out mirrored in the viewport; their
    // negative z tells them apart.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad);
    return {halfHeight * aspect(), halfHeight};
}

}  // namespace corvane
