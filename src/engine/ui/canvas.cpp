/*
 * Fits screen canvases to the screen or camera and converts points between pixels and the world.
 * The outermost canvas decides the space, camera and scale for its whole tree, so the conversions
 * look it up first and work from any nested canvas. Enabled canvases register with the CanvasSet,
 * which refits them later.
 */
#include "engine/ui/canvas.h"

#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas_set.h"
#include "engine/ui/placement.h"

namespace corvane {

void Canvas::describe(Type<Canvas>& type) { DESCRIBE_FIELDS(type, space, camera, cameraDistance, order, takesTaps); }

Ref<Canvas> Canvas::rootOf(const SceneObject& object) {
    Ref<Canvas> outermost;
    // Goes all the way up rather than stopping at the first canvas. Disabled canvases count, and
    // the result is null when there is none.
    for (const SceneObject* next = &object; next; next = next->parent().get()) {
        if (const Ref<Canvas> canvas = next->find<Canvas>()) outermost = canvas;
    }
    return outermost;
}

void Canvas::onCreate() {
    UiComponent::onCreate();
    fitScreen();
}

void Canvas::onEnable() {
    runState<CanvasSet>().add(*this);
    fitScreen();
}

void Canvas::onDisable() { runState<CanvasSet>().remove(*this); }

Vec2 Canvas::pixelSize() const {
    const Vec2 pixels = camera && space == CanvasSpace::screen ? camera->pixelSize() : Screen::size();
    // At least one pixel each way, since sizes and scales are divided by what comes from this.
    return componentMax(pixels, Vec2::one());
}

float Canvas::scaleFactor() const {
    const Vec2 pixels = rootOf(object())->pixelSize();
    // The smaller ratio wins. 1920 by 1080 gives 1; 1080 by 1920 gives 0.75 from the width, and so
    // a canvas of 1440 by 2560 units.
    return std::min(pixels.y / kReferenceHeight, pixels.x / kLeastWidth);
}

void Canvas::fitScreen() {
    if (space != CanvasSpace::screen || !isRoot()) return;
    const Vec2 size = pixelSize() / scaleFactor();
    Vec3 centre = Vec3::fromXY(pixelSize() / 2);
    float scale = scaleFactor();
    if (camera) {
        // The canvas has to fill the view at its distance. If the view is 10 world units high
        // there and the canvas 1080, the scale is 10 / 1080.
        const auto pointAt = [&](float y) { return camera->viewportToWorldPoint({0.5f, y, cameraDistance}); };
        centre = pointAt(0.5f);
        scale = distance(pointAt(0), pointAt(1)) / size.y;
        if (object().rotation() != camera->object().rotation()) object().setRotation(camera->object().rotation());
    }

    // Writing a pose, even the same one, would make every object below work out its own again.
    if (uiRect().rect() != Alignment{}.place(size, {})) {
        uiRect().setPivot({0.5f, 0.5f});
        uiRect().setSize(size);
    }
    if (object().position() != centre) object().setPosition(centre);
    // The scale is written alike for all axes, so comparing one is enough.
    if (object().localScale().y != scale) object().setLocalScale(Vec3::one() * scale);
}

Mat4 Canvas::worldToPixels() const {
    if (!camera) return Mat4::identity();
    // Goes from the world into the canvas, whose origin is its middle, and from there to pixels.
    // On 1920 by 1080, x = 960 in the canvas becomes 960 + 960 = 1920, the right edge.
    return Mat4::trs(Vec3::fromXY(pixelSize() / 2), {}, Vec3::one() * scaleFactor()) * object().worldMatrix().inverse();
}

Ref<Camera> Canvas::viewer() const { return camera ? camera : Camera::main(); }

std::optional<Vec3> Canvas::screenToWorld(Vec2 pixel) const {
    const Canvas& root = *rootOf(object());
    if (root.space == CanvasSpace::screen) {
        if (!root.camera) return Vec3::fromXY(pixel);
        // The way back from `worldToPixels`: the middle is taken off first, then the scale.
        return root.object().toWorld(Vec3::fromXY((pixel - root.pixelSize() / 2) / scaleFactor()));
    }
    const Ref<Camera> eye = root.viewer();
    if (!eye) return std::nullopt;
    const Ray ray = eye->screenPointToRay(pixel);
    // A world canvas is treated as an endless plane here; whether the point lies within a
    // rectangle is left to the caller.
    const std::optional<float> along = ray.hitPlane(root.object().position(), root.object().forward());
    return along ? std::optional(ray.at(*along)) : std::nullopt;
}

std::optional<Vec2> Canvas::worldToScreen(Vec3 point) const {
    const Canvas& root = *rootOf(object());
    if (root.space == CanvasSpace::screen) return root.worldToPixels().point(point).xy();
    const Ref<Camera> eye = root.viewer();
    return eye ? std::optional(eye->worldToScreenPoint(point).xy()) : std::nullopt;
}

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    DESCRIBE_FIELDS(type, _alpha, interactable, blocksTaps);
    DESCRIBE_METHODS(type, setAlpha);
}

void SafeArea::onUpdate() {
    const Vec2 screen = componentMax(Screen::size(), Vec2::one());
    const Rect safe = Screen::safeArea();
    // Anchors are fractions of the screen: a safe area from x = 96 to 1824 on a width of 1920
    // gives 0.05 and 0.95. Repeated at each update, so it follows a turned or resized screen.
    uiRect().setAnchors(safe.min() / screen, safe.max() / screen);
}

}  // namespace corvane
