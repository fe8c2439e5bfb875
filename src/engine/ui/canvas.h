#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

class Camera;

CORVANE_ENUM(CanvasSpace, screen, world);

/// The root of a tree of UI objects, or a part of one that has its own order or takes no taps.
///
/// A screen canvas covers the screen and is 1080 units high. Without a camera it is drawn over everything and its world
/// units are screen pixels; with one it stands in front of that camera and is drawn under later cameras.
/// A world canvas is an ordinary object with a size of its own.
class Canvas : public UiComponent {
public:
    static constexpr float kReferenceHeight = 1080;
    /// A screen narrower than 4:3 gets a higher canvas rather than a narrower one.
    static constexpr float kLeastWidth = 1440;

    static void describe(Type<Canvas>& type);

    /// The outermost canvas that an object is in.
    static Ref<Canvas> rootOf(const SceneObject& object);
    bool isRoot() const { return rootOf(object()).get() == this; }

    /// Screen pixels per canvas unit.
    float scaleFactor() const;

    /// These work for any canvas of a tree. They give none when a world canvas has no camera or is seen edge on.
    std::optional<Vec3> screenToWorld(Vec2 pixel) const;
    std::optional<Vec2> worldToScreen(Vec3 point) const;

    CanvasSpace space = CanvasSpace::screen;
    /// A world canvas is tapped through this camera, or else the main one.
    Ref<Camera> camera;
    float cameraDistance = 10;
    /// Higher orders are drawn later and tapped first. A nested canvas without one stays at its place in the tree; with
    /// one it is lifted out, also of masks and of an outer canvas that takes no taps.
    std::optional<int> order;
    bool takesTaps = true;

private:
    friend class CanvasSet;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void fitScreen();
    Vec2 pixelSize() const;
    /// For a root screen canvas.
    Mat4 worldToPixels() const;
    Ref<Camera> viewer() const;
};

/// Fades or locks everything below it.
class CanvasGroup : public Component, public Tintable {
public:
    static void describe(Type<CanvasGroup>& type);

    float alpha() const { return _alpha; }
    /// Clamped to 0..1. An invisible group still blocks taps.
    void setAlpha(float value) { _alpha = clamp01(value); }

    Color tint() const override { return Color::white().withAlpha(_alpha); }
    void setTint(Color color) override { setAlpha(color.a); }

    /// While off, the controls below take taps but do nothing.
    bool interactable = true;
    /// While off, taps go through everything below.
    bool blocksTaps = true;

private:
    float _alpha = 1;
};

/// Cuts everything below it, and its taps, to this object's rectangle.
class ClipMask : public UiComponent {};

/// Has the canvas draw the meshes and particles on and below this object at this place among its images, without
/// perspective. Their units are canvas units, so a model wants a scale of a hundred or so.
class CanvasModel : public Component {};

/// Stretches its rectangle over the part of the screen that no notch or rounded corner covers.
class SafeArea : public UiComponent {
private:
    void onEnable() override { onUpdate(); }
    void onUpdate() override;
};

}  // namespace corvane
