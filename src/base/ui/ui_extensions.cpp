/*
 * Converts by proportion: a point becomes a fraction of one rectangle and is laid out over
 * another. The overload that takes a scene object passes its position to the one that takes a
 * point. Moving UI goes through ScreenPixelPositionToUI, while moving a scene object follows a
 * camera ray.
 */
#include "base/ui/ui_extensions.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "state/utils.h"

namespace corvane {

namespace {

// Without a UI camera the root canvas converts the point; if there is no canvas, or it gives no
// result, the point's own x and y count as pixels.
Vec2 toScreen(Vec3 point, const Camera* uiCamera, const UiRect& element) {
    if (uiCamera) return uiCamera->worldToScreenPoint(point).xy();
    const Ref<Canvas> canvas = Canvas::rootOf(element.object());
    return canvas ? canvas->worldToScreen(point).value_or(point.xy()) : point.xy();
}

}  // namespace

Vec2 UIExtensions::WorldPositionToScreenPixels(const SceneObject& transform, const Camera& worldspaceCamera,
                                               const Camera* uiCamera, const UiRect& displayingUIElement) {
    return WorldPositionToScreenPixels(transform.position(), worldspaceCamera, uiCamera, displayingUIElement);
}

Vec2 UIExtensions::WorldPositionToScreenPixels(Vec3 worldPoint, const Camera& worldspaceCamera, const Camera* uiCamera,
                                               const UiRect& displayingUIElement) {
    const auto corners = displayingUIElement.worldCorners();
    // Starts from a real corner, not from zero, which would pull the origin into the box. A
    // rotated element counts with its axis-aligned bounding box.
    Vec3 min = corners[0].withZ(0);
    Vec3 max = min;
    for (const Vec3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y), 0};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y), 0};
    }
    const Vec2 minScreen = toScreen(min, uiCamera, displayingUIElement);
    const Vec2 maxScreen = toScreen(max, uiCamera, displayingUIElement);

    const Vec3 seen = worldspaceCamera.worldToScreenPoint(worldPoint);
    const Vec2 picture = worldspaceCamera.pixelSize();
    // A point a quarter of the way across the picture, on an element from 200 to 600 pixels, lands
    // at 200 + 0.25 * 400 = 300.
    const float x = Utils::ScaleValue(seen.x / picture.x, 0, 1, minScreen.x, maxScreen.x);
    const float y = Utils::ScaleValue(seen.y / picture.y, 0, 1, minScreen.y, maxScreen.y);
    return {x, static_cast<float>(Screen::height()) - y};
}

Vec2 UIExtensions::ScreenPixelPositionToUI(Vec2 screenPixelPoint, const UiRect& uiCanvas) {
    const Rect r = uiCanvas.rect();
    const Vec2 screen = Screen::size();
    // Pixel y grows downwards, so it is counted from yMax: on a rectangle from -540 to 540 and a
    // screen 1080 high, pixel 810 gives 540 - 0.75 * 1080 = -270.
    return {r.x + screenPixelPoint.x / screen.x * (r.xMax() - r.x),
            r.yMax() + screenPixelPoint.y / screen.y * (r.y - r.yMax())};
}

void UIExtensions::MoveToScreenPixelPosition(UiRect& transform, const UiRect& uiCanvas, Vec2 screenPixels) {
    transform.setAnchoredPosition(ScreenPixelPositionToUI(screenPixels, uiCanvas));
}

void UIExtensions::MoveToScreenPixelPosition(SceneObject& transform, Vec2 screenPixelCoord, const Camera& camera3D,
                                             float depthFromCameraDistance) {
    const Ray ray = camera3D.screenPointToRay({screenPixelCoord.x, Screen::height() - screenPixelCoord.y});
    // Has to be measured before the move, while the object is still at its old place.
    if (depthFromCameraDistance < 0)
        depthFromCameraDistance = distance(camera3D.object().position(), transform.position());
    transform.setPosition(ray.origin + ray.direction * depthFromCameraDistance);
}

}  // namespace corvane
