/*
 * Listens to the camera's zoom event in two components: one turns the zoom value into a marker
 * position, the other notes when the last zoom happened. The fading component ignores the value
 * itself and compares that time with the clock in each update, raising or lowering the canvas
 * group's alpha. Both need their zoom handler wired before they start.
 */
#include "base/ui/base_building_zoom_gauge.h"

#include "base/controller/base_controller.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "state/utils.h"

namespace corvane {

void BaseBuildingCurrentZoomPositionHandler::describe(Type<BaseBuildingCurrentZoomPositionHandler>& type) {
    DESCRIBE_FIELDS(type, ZoomMinimum, ZoomMaximum, ZoomCurrent, ZoomAndSlideToMoveHandler);
}

void BaseBuildingCurrentZoomPositionHandler::onStart() {
    ZoomAndSlideToMoveHandler->OnCameraZoomAction.add(this, &BaseBuildingCurrentZoomPositionHandler::UpdatePosition);
}

void BaseBuildingCurrentZoomPositionHandler::onDestroy() {
    if (ZoomAndSlideToMoveHandler)
        ZoomAndSlideToMoveHandler->OnCameraZoomAction.remove(this,
                                                             &BaseBuildingCurrentZoomPositionHandler::UpdatePosition);
}

void BaseBuildingCurrentZoomPositionHandler::UpdatePosition(float Value) {
    // A value of 0 puts the marker at the maximum end and 1 at the minimum end; 0.25 lies a
    // quarter of the way down from the maximum.
    ZoomCurrent->setPosition(lerp(ZoomMaximum->position(), ZoomMinimum->position(), Value));
}

void BaseBuildingZoomParentHandler::describe(Type<BaseBuildingZoomParentHandler>& type) {
    DESCRIBE_FIELDS(type, SwipeZoomHandler);
}

void BaseBuildingZoomParentHandler::onCreate() {
    CanvasGrp = find<CanvasGroup>();
    BC = SwipeZoomHandler->controller();
    SwipeZoomHandler->OnCameraZoomAction.add(this, &BaseBuildingZoomParentHandler::OnZoom);
    UpdateAlphaValue(0);
}

void BaseBuildingZoomParentHandler::onDisable() {
    if (SwipeZoomHandler) SwipeZoomHandler->OnCameraZoomAction.remove(this, &BaseBuildingZoomParentHandler::OnZoom);
}

void BaseBuildingZoomParentHandler::OnZoom(float /*Value*/) {
    if (Scenes::timeSinceLoad() > kQuietSecondsAfterLoad) LastZoomActionTime = Utils::getSystemTimestamp();
}

void BaseBuildingZoomParentHandler::UpdateAlphaValue(float Value) { CanvasGrp->setAlpha(Value); }

void BaseBuildingZoomParentHandler::onUpdate() {
    if (!BC->TutorialSeen) {
        // Written on every update until the tutorial is seen, so a zoom made during it cannot
        // reveal the gauge.
        UpdateAlphaValue(0);
        return;
    }
    // The difference is a whole number, so 0 means a zoom within the current clock step and fades
    // in; from 1 upwards it fades out. A frame of 0.02 s adds 0.04 or takes away 0.02. The last
    // step may pass 1 or 0 slightly, and the alpha tests then stop further steps.
    const std::int64_t elapsed = Utils::getSystemTimestamp() - LastZoomActionTime;
    const float alpha = CanvasGrp->alpha();
    if (elapsed >= 1 && alpha > 0)
        UpdateAlphaValue(alpha - Time::delta() * kFadeOutPerSecond);
    else if (elapsed <= 0 && alpha < 1)
        UpdateAlphaValue(alpha + Time::delta() * kFadeInPerSecond);
}

}  // namespace corvane
