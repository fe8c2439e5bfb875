/*
 * Turns one-finger drags, pinches and the wheel into movement of a group of cameras. Each update
 * reads the input into slide state and a target zoom, carries on any inertia, then eases the zoom
 * one step toward its target. Drags and inertia both pass through CameraPosition, which applies
 * the threshold and bounds and sums the slide, while ZoomTo moves the cameras along their view.
 * onStart must find a camera and a valid zoom range, or updates do nothing. A swipe lock leaves
 * only the zoom easing, and an attack on the base resets the cameras.
 */
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"

#include <algorithm>

#include "base/controller/base_controller.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {

namespace {

// Equal ends are refused too, which keeps the division by the range's width in ZoomTo from being
// by zero.
bool isIncreasingPair(const std::vector<float>& range) { return range.size() == 2 && range[0] < range[1]; }

Vec3 pointOf(const Touch& touch) { return Vec3::fromXY(touch.position, 0); }

}  // namespace

void BaseBuildingPinchToZoomAndSlideToMove::describe(Type<BaseBuildingPinchToZoomAndSlideToMove>& type) {
    DESCRIBE_FIELDS(type, BaseController, MainCamera, CamerasToAffect, DefaultZoom, TargetZoom, CurrentZoom,
                    CameraSlideSpeed, InertiaSpeed, InertiaDamp, InertiaTime, TouchZoomSpeed, ScrollWheelZoomSpeed,
                    MinimumPixelsToRegisterSlide, SlideRangeX, SlideRangeY, ZoomRange, ZoomAndSlideIsActive,
                    CameraSlidePosition, IsPanning, IsZooming, InertiaValue);
    DESCRIBE_METHODS(type, ResetCamera, ResetCameraSlidePosition, ClearSLideAction);
}

void BaseBuildingPinchToZoomAndSlideToMove::onStart() {
    TargetZoom = DefaultZoom;
    ProperlyInitialized = !CamerasToAffect.empty() && isIncreasingPair(ZoomRange);
    if (ProperlyInitialized) {
        // Both axes must have a valid range; if either is missing, neither is bounded.
        SlideRangeBoundsAreActive = isIncreasingPair(SlideRangeX) && isIncreasingPair(SlideRangeY);
        BaseController->OnUiPanelIsShownAction.add(this, &BaseBuildingPinchToZoomAndSlideToMove::OnUiPanelIsShown);
    }
    CameraSlidePosition = {};
}

void BaseBuildingPinchToZoomAndSlideToMove::onDestroy() {
    // The flag tells whether onStart added the handler.
    if (ProperlyInitialized && BaseController)
        BaseController->OnUiPanelIsShownAction.remove(this, &BaseBuildingPinchToZoomAndSlideToMove::OnUiPanelIsShown);
}

void BaseBuildingPinchToZoomAndSlideToMove::onUpdate() {
    if (ProperlyInitialized && ZoomAndSlideIsActive) UpdateTouch();
}

bool BaseBuildingPinchToZoomAndSlideToMove::locksSwipe() const { return BaseController->IsTutorialSwipeLocked; }
bool BaseBuildingPinchToZoomAndSlideToMove::isUnderAttack() const { return BaseController->BaseIsUnderRealtimeAttack; }
bool BaseBuildingPinchToZoomAndSlideToMove::tutorialSeen() const { return BaseController->TutorialSeen; }

// The mouse is finger 0 here, so one pass serves touch and mouse alike; the wheel zooms as a pinch would.
void BaseBuildingPinchToZoomAndSlideToMove::UpdateTouch() {
    if (!locksSwipe()) {
        if (isUnderAttack()) {
            ResetCamera();
        } else {
            // A finger left over from a pinch goes to the other branch, because IsZooming holds
            // until all fingers are up; otherwise the view would start sliding as the pinch ends.
            if (Input::touches().size() == 1 && !IsZooming)
                handleOneFinger();
            else
                handleOtherFingers();
            if (Input::wheel() != 0 && tutorialSeen())
                setTargetZoomWithin(TargetZoom - Input::wheel() * ScrollWheelZoomSpeed);
        }
        stepInertia();
    }
    // Runs even under a swipe lock, so a target set by PanToSelectedSlotPosition is still reached.
    ZoomTo(TargetZoom);
}

void BaseBuildingPinchToZoomAndSlideToMove::handleOneFinger() {
    const Touch& touch = Input::touches()[0];
    const Vec3 position = pointOf(touch);
    switch (touch.phase) {
        case TouchPhase::Began:
            if (!IsSliding) {
                InertiaValue = 0;
                IsSliding = true;
                IsPanning = false;
                WasPanning = false;
                StartMovePosition = position;
            }
            LastMovePosition = position;
            LastPressPosition = position;
            MoveFingerId = touch.id;
            break;
        case TouchPhase::Moved:
            // Must come before Move, which overwrites LastMovePosition. startInertia takes the
            // difference of these two points: a last step from x = 100 to 112 gives a throw of 12
            // pixels.
            PreviousPressPosition = LastMovePosition;
            LastPressPosition = position;
            if (touch.id == MoveFingerId) {
                Move(position);
            } else {
                IsSliding = true;
                StartMovePosition = position;
                MoveFingerId = touch.id;
            }
            break;
        // A lift is not handled here; the slide ends once the touch list is empty, in
        // handleOtherFingers.
        default: break;
    }
}

void BaseBuildingPinchToZoomAndSlideToMove::handleOtherFingers() {
    const auto touches = Input::touches();
    if (touches.size() == 2 && tutorialSeen()) {
        IsZooming = true;
        // A pinch drops the slide's state, so lifting both fingers starts no inertia.
        MoveFingerId = kNoFinger;
        IsSliding = false;
        IsPanning = false;
        const float difference = GetTwoFingersTouchFrameDifference(pointOf(touches[0]), pointOf(touches[1]));
        // Spreading fingers lower the zoom value and bring the view closer: from 200 to 210 pixels
        // apart, at speed 0.3, takes 3 off the target.
        setTargetZoomWithin(TargetZoom - difference * TouchZoomSpeed);
    } else if (touches.empty() && IsZooming) {
        IsZooming = false;
        // Makes the next pinch start from its own first positions and not from where this one
        // ended.
        ZoomedInPreviousFrame = false;
        MoveFingerId = kNoFinger;
        IsPanning = false;
    } else if (touches.empty() && IsSliding && WasPanning) {
        startInertia();
    } else {
        IsPanning = false;
    }
}

void BaseBuildingPinchToZoomAndSlideToMove::startInertia() {
    InertiaVector = LastPressPosition - PreviousPressPosition;
    // Only the length used as a factor is capped; the vector itself keeps its full size.
    InertiaLength = std::min(InertiaVector.length(), kMostInertiaPixels);
    IsSliding = false;
    IsPanning = false;
    MoveFingerId = kNoFinger;
    InertiaValue = InertiaTime;
}

// The step does not scale with the frame time: the slide carries on by a share of the last finger movement that
// shrinks to nothing over `InertiaTime`.
void BaseBuildingPinchToZoomAndSlideToMove::stepInertia() {
    if (InertiaValue <= 0) return;
    // With a throw of 16 pixels, speed 1, damp 8 and 1 second left, the step is 16 * 1 * 1 * (16 /
    // 8) = 32 pixels; with half a second left it is 16.
    const Vec3 target = LastPressPosition + InertiaVector * InertiaSpeed * InertiaValue * (InertiaLength / InertiaDamp);
    CameraPosition(LastPressPosition, target, true);
    // The last press acts as a finger that keeps moving, so the next step continues from here.
    LastPressPosition = target;
    InertiaValue -= Time::delta();
}

float BaseBuildingPinchToZoomAndSlideToMove::GetTwoFingersTouchFrameDifference(Vec3 first, Vec3 second) {
    float difference = 0;
    // The first frame of a pinch has nothing to compare with, so it only records the positions and
    // yields 0.
    if (ZoomedInPreviousFrame)
        difference = distance(first, second) - distance(PreviousZoomPositions[0], PreviousZoomPositions[1]);
    else
        ZoomedInPreviousFrame = true;
    PreviousZoomPositions[0] = first;
    PreviousZoomPositions[1] = second;
    // Positions are stored even when the change is dropped, so slow movement does not add up: 200,
    // 200.6, 201.2 gives 0 each time.
    return std::abs(difference) < kLeastPinchPixels ? 0 : difference;
}

void BaseBuildingPinchToZoomAndSlideToMove::setTargetZoomWithin(float value) {
    TargetZoom = std::clamp(value, ZoomRange[0], ZoomRange[1]);
}

void BaseBuildingPinchToZoomAndSlideToMove::Move(Vec3 NewPosition) {
    if (isUnderAttack()) return;
    CameraPosition(LastMovePosition, NewPosition, false);
    LastMovePosition = NewPosition;
}

void BaseBuildingPinchToZoomAndSlideToMove::CameraPosition(Vec3 From, Vec3 To, bool Inertial) {
    const Vec2 picture = MainCamera->pixelSize();
    // Start minus end, as a share of the picture, so the ground follows the finger: 100 pixels to
    // the right on a picture 1000 wide gives -0.1.
    Vec2 delta{(From.x - To.x) / picture.x, (From.y - To.y) / picture.y};

    const Vec3 fromStart = StartMovePosition - To;
    // Being short of the threshold on both axes is what stops the slide; passing it on one is
    // enough to move.
    if (std::abs(fromStart.x) < MinimumPixelsToRegisterSlide && std::abs(fromStart.y) < MinimumPixelsToRegisterSlide) {
        IsPanning = false;
        return;
    }
    if (Inertial) {
        IsPanning = false;
    } else {
        IsPanning = true;
        // Outlasts IsPanning until a new slide begins, and tells handleOtherFingers that a lifted
        // finger was dragging and not tapping.
        WasPanning = true;
        OnCameraDragAction();
    }
    if (SlideRangeBoundsAreActive) {
        // Clamps the sum, then takes the old position off again, so a step is shortened at the
        // edge: at 0.9 with a limit of 1, a delta of 0.3 becomes 0.1.
        delta.x = std::clamp(CameraSlidePosition.x + delta.x, SlideRangeX[0], SlideRangeX[1]) - CameraSlidePosition.x;
        delta.y = std::clamp(CameraSlidePosition.y + delta.y, SlideRangeY[0], SlideRangeY[1]) - CameraSlidePosition.y;
    }
    const SceneObject& view = MainCamera->object();
    // Dropping the vertical part keeps a tilted camera at its height.
    const Vec3 move = ((view.right() * delta.x + view.up() * delta.y) * CameraSlideSpeed).withY(0);
    // Sums the shares before CameraSlideSpeed is applied, so the slide ranges are in those units
    // and not in world distance.
    CameraSlidePosition += delta;
    for (const Ref<Camera>& camera : CamerasToAffect) camera->object().moveBy(move);
}

// A share of what is left each frame, so the zoom eases in and depends on the frame rate.
void BaseBuildingPinchToZoomAndSlideToMove::ZoomTo(float target) {
    float step = target - CurrentZoom;
    if (std::abs(step) <= kZoomSnap) {
        CurrentZoom = target;
        return;
    }
    step *= TouchZoomSpeed;
    if (CurrentZoom + step < ZoomRange[0] || CurrentZoom + step > ZoomRange[1]) return;
    for (const Ref<Camera>& camera : CamerasToAffect) camera->object().moveBy(camera->object().forward() * -step);
    CurrentZoom += step;
    // With the range -15 to 12, a zoom of -1.5 is reported as 13.5 / 27 = 0.5.
    OnCameraZoomAction((CurrentZoom - ZoomRange[0]) / (ZoomRange[1] - ZoomRange[0]));
}

void BaseBuildingPinchToZoomAndSlideToMove::ResetCamera() {
    IsZooming = false;
    TargetZoom = DefaultZoom;
    CameraSlidePosition = {};
    Move({});
    for (const Ref<Camera>& camera : CamerasToAffect) {
        SceneObject& object = camera->object();
        if (object.position() != Vec3{}) object.setLocalPosition({});
    }
}

// The parameter Time is the flight's length in seconds and hides the engine's Time class inside
// this method.
void BaseBuildingPinchToZoomAndSlideToMove::MoveTutorialCameraToPosition(Vec3 DestinationPosition, float Time) {
    if (CamerasToAffect.empty()) return;
    const Vec3 destination = DestinationPosition - CamerasToAffect[0]->object().forward() * kTutorialViewDistance;
    for (const Ref<Camera>& camera : CamerasToAffect)
        tween(camera).moveTo(destination).seconds(Time).ease(Ease::Linear);
}

void BaseBuildingPinchToZoomAndSlideToMove::ClearSLideAction() {
    InertiaValue = 0;
    IsSliding = false;
    IsPanning = false;
}

void BaseBuildingPinchToZoomAndSlideToMove::OnUiPanelIsShown(bool Active) {
    ZoomAndSlideIsActive = !Active;
    // Stops a lift noticed after the panel closes from starting inertia.
    IsSliding = false;
    IsPanning = false;
}

void BaseBuildingPinchToZoomAndSlideToMove::PanCameraToPosition(Vec3 Position) {
    const Vec2 picture = MainCamera->pixelSize();
    for (const Ref<Camera>& camera : CamerasToAffect) {
        SceneObject& object = camera->object();
        object.setPosition(Position - object.forward() * kPanViewDistance);
        CameraSlidePosition = Vec2{object.position().x / picture.x, object.position().y / picture.y} * 10;
    }
}

void BaseBuildingPinchToZoomAndSlideToMove::PanToSelectedSlotPosition(Vec3 SlotPosition) {
    PanCameraToPosition(SlotPosition);
    // Only ever brings the view closer: with a default of 0, a zoom of 5 eases back to 0, while -5
    // stays.
    if (DefaultZoom < CurrentZoom) TargetZoom = DefaultZoom;
}

}  // namespace corvane
