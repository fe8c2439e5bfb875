#pragma once

#include "engine/core/vector.h"

namespace corvane {

class Camera;
class SceneObject;
class UiRect;

/// Conversions between the world, screen pixels and canvases, for putting UI or a 3D hand over what a camera sees.
///
/// Screen pixel positions here count y from the top of the screen, as the base's components pass them around; the
/// engine's screen points count it from the bottom.
class UIExtensions {
public:
    static Vec2 WorldPositionToScreenPixels(const SceneObject& transform, const Camera& worldspaceCamera,
                                            const Camera* uiCamera, const UiRect& displayingUIElement);
    /// Where the point lies on screen when the world camera's whole picture is stretched onto the UI rectangle. Without
    /// a UI camera the rectangle's canvas says where it is on screen.
    static Vec2 WorldPositionToScreenPixels(Vec3 worldPoint, const Camera& worldspaceCamera, const Camera* uiCamera,
                                            const UiRect& displayingUIElement);
    /// The point of the canvas's own rectangle under a pixel: an anchored position for an element anchored at the
    /// canvas's pivot.
    static Vec2 ScreenPixelPositionToUI(Vec2 screenPixelPoint, const UiRect& uiCanvas);
    static void MoveToScreenPixelPosition(UiRect& transform, const UiRect& uiCanvas, Vec2 screenPixels);
    /// Puts the object on the camera's ray through the pixel, that far from the camera; a negative distance keeps the
    /// one it has.
    static void MoveToScreenPixelPosition(SceneObject& transform, Vec2 screenPixelCoord, const Camera& camera3D,
                                          float depthFromCameraDistance);
};

}  // namespace corvane
