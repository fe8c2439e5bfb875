#pragma once

#include <cstdint>

#include "engine/scene/component.h"

// The gauge beside the base's view that shows how far the cameras are zoomed, while the player zooms.

namespace corvane {

class BaseBuildingPinchToZoomAndSlideToMove;
class BaseController;
class CanvasGroup;

/// Slides the marker between the gauge's ends: the maximum end is the closest view.
class BaseBuildingCurrentZoomPositionHandler : public Component {
public:
    static void describe(Type<BaseBuildingCurrentZoomPositionHandler>& type);

    void UpdatePosition(float Value);

private:
    void onStart() override;
    void onDestroy() override;

    Ref<SceneObject> ZoomMinimum;
    Ref<SceneObject> ZoomMaximum;
    Ref<SceneObject> ZoomCurrent;
    Ref<BaseBuildingPinchToZoomAndSlideToMove> ZoomAndSlideToMoveHandler;
};

/// Fades the gauge in while the player zooms and out a second after. It stays hidden until the base's tutorial is done,
/// and ignores the easing of the first seconds of the scene.
class BaseBuildingZoomParentHandler : public Component {
public:
    static void describe(Type<BaseBuildingZoomParentHandler>& type);

    void OnZoom(float Value);
    void UpdateAlphaValue(float Value);

private:
    static constexpr float kQuietSecondsAfterLoad = 3;
    static constexpr float kFadeInPerSecond = 2;
    static constexpr float kFadeOutPerSecond = 1;

    void onCreate() override;
    void onDisable() override;
    void onUpdate() override;

    Ref<BaseBuildingPinchToZoomAndSlideToMove> SwipeZoomHandler;
    Ref<CanvasGroup> CanvasGrp;
    Ref<BaseController> BC;
    std::int64_t LastZoomActionTime = 0;
};

}  // namespace corvane
