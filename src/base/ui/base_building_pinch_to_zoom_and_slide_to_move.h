#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace corvane {

class BaseController;
class Camera;

/// The base's group of cameras, which always move together: one finger slides them over the ground, and keeps them
/// going a moment after it lifts; two fingers, or the wheel, zoom them along their view once the base's tutorial is
/// done. Nothing moves while a base panel is shown.
///
/// Screen points are pixels from the bottom left. A zoom value is a distance along the cameras' forward axis: more is
/// further back.
class BaseBuildingPinchToZoomAndSlideToMove : public Component {
public:
    static void describe(Type<BaseBuildingPinchToZoomAndSlideToMove>& type);

    void ResetCamera();
    void ResetCameraSlidePosition() { CameraSlidePosition = {}; }
    /// Flies every camera, in a straight line, to where the first one would look at the point from 40 units away.
    void MoveTutorialCameraToPosition(Vec3 DestinationPosition, float Time);
    /// A slot tap is ignored while this holds.
    bool GetIsPanning() const { return IsPanning; }
    void ResetIsPanning() { IsPanning = false; }
    void ClearSLideAction();
    void OnUiPanelIsShown(bool Active);
    void PanToSelectedSlotPosition(Vec3 SlotPosition);
    void PanCameraToPosition(Vec3 Position);

    const Ref<corvane::BaseController>& controller() const { return BaseController; }
    float getCurrentZoom() const { return CurrentZoom; }
    float getTargetZoom() const { return TargetZoom; }
    Vec2 getCameraSlidePosition() const { return CameraSlidePosition; }

    /// Raised by each step of a finger that moves the view.
    Event<> OnCameraDragAction;
    /// Raised after each zoom step, with 0 at the closest view and 1 at the furthest.
    Event<float> OnCameraZoomAction;

private:
    static constexpr int kNoFinger = -999;
    static constexpr float kMostInertiaPixels = 30;
    static constexpr float kLeastPinchPixels = 1;
    static constexpr float kZoomSnap = 0.01f;
    static constexpr float kTutorialViewDistance = 40;
    static constexpr float kPanViewDistance = 25;

    void onStart() override;
    void onDestroy() override;
    void onUpdate() override;

    void UpdateTouch();
    void handleOneFinger();
    void handleOtherFingers();
    void startInertia();
    void stepInertia();
    float GetTwoFingersTouchFrameDifference(Vec3 first, Vec3 second);
    void Move(Vec3 NewPosition);
    void CameraPosition(Vec3 From, Vec3 To, bool Inertial);
    void ZoomTo(float target);
    void setTargetZoomWithin(float value);
    bool locksSwipe() const;
    bool isUnderAttack() const;
    bool tutorialSeen() const;

    Ref<corvane::BaseController> BaseController;
    Ref<Camera> MainCamera;
    std::vector<Ref<Camera>> CamerasToAffect;
    float DefaultZoom = 0;
    float TargetZoom = 0;
    float CurrentZoom = 0;
    float CameraSlideSpeed = 0.5f;
    float InertiaSpeed = 1;
    float InertiaDamp = 8;
    float InertiaTime = 1;
    float TouchZoomSpeed = 0.3f;
    float ScrollWheelZoomSpeed = 0.3f;
    int MinimumPixelsToRegisterSlide = 0;
    std::vector<float> SlideRangeX;
    std::vector<float> SlideRangeY;
    bool SlideRangeBoundsAreActive = false;
    std::vector<float> ZoomRange{-15, 12};

    bool ZoomedInPreviousFrame = false;
    bool IsSliding = false;
    bool IsPanning = false;
    bool WasPanning = false;
    bool IsZooming = false;
    Vec3 PreviousZoomPositions[2];
    Vec3 StartMovePosition;
    Vec3 LastMovePosition;
    int MoveFingerId = kNoFinger;
    bool ProperlyInitialized = false;
    Vec3 PreviousPressPosition;
    Vec3 LastPressPosition;
    bool ZoomAndSlideIsActive = true;
    Vec2 CameraSlidePosition;
    float InertiaValue = 0;
    Vec3 InertiaVector;
    float InertiaLength = 0;
};

}  // namespace corvane
