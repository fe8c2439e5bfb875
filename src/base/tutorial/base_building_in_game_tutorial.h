#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/model/base_enums.h"
#include "campaign/tutorials/in_game_tutorial.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/vector.h"

namespace corvane {

class BaseBuildingPinchToZoomAndSlideToMove;
class BaseBuildingPanel;
class BaseBuildingTutorialCompleteScreenHandler;
class BaseController;
class TutorialHandHandler;

/// The first visit to the base: the robot shows how to move the view, has the player put up an armour workshop and a
/// crate builder on two slots and finish them at once, then upgrade the crystal generator, and unlocks the base.
///
/// It lives on the object named "InGameTutorial" and shares the mission tutorial's hand and portrait bar. Its steps are
/// numbered from 201 and run in the late step; a step waits for a timer, a drag of the view, a slot being selected, or
/// for the controller to report the press or completion it waits for. The step is never saved: every visit before the
/// unlock starts again at the first step and passes over the buildings that already stand, so a player who leaves at
/// any point comes back to a step that can be finished.
class BaseBuildingInGameTutorial : public InGameTutorial {
public:
    static constexpr int kFirstStep = 201;
    static constexpr int kLastStep = 242;

    static void describe(Type<BaseBuildingInGameTutorial>& type);

    void AdvanceToNextState() { ++_tutorialState; }
    int GetTutorialState() const { return _tutorialState; }
    /// Sends "basetutorial." and the name once a visit.
    void SendBaseTutorialEvent(std::string_view EventPostFixName);

    /// The same text again changes nothing, so that the bar is not shown anew every frame.
    void SetTutorialTextOnBar(const std::string& Text, bool Animate);
    void SetTutorialTextOnBarAndHideLater(const std::string& TextToShow);
    /// The bar starts to go three seconds from now.
    void HideText();
    void StopHideText();

    void SetTutorialHandOffset(Vec3 Offset);
    void SetTutorialHand(Ref<SceneObject> uiItem, bool hideHand);
    /// Over a button that stands in the world, a little to its right, as the base's camera sees it now.
    void SetHandToButton(const SceneObject& Button);
    void setHandIndicatorWorldPosition(Vec3 Position, bool hideHand, bool UseSpecialSlideAnimation);
    /// The hand's press-and-hold pose.
    void SetCurrentHandRootSpecialSlideAnimationActive(bool Active);

    void ShowWelcomeToBaseTutorial();
    void ShowHoldAndSwipe();
    void ShowSwipeAnimation();
    void UpdateMarkerPosition(float Value);
    void HideSwipeAnimation();
    void CameraDragDetected();
    void ActiveSlotHaveChanged(int Id);
    /// Moves on when the slot is the one the current step asks for.
    bool SwitchStateOnSlotFound(BaseSlotType SlotType, int SlotId);
    bool CheckIfBaseControllerIsReady() const;
    void UnlockBase();
    void ShutMeDown();
    void DestroyMe();
    void TurnOffTalkingPortraits();
    void Stop() { stopGame(0); }
    void Resume() { startGame(); }

    /// The slot that the camera shows for a building step: the configured one, or, when the configuration names none
    /// (-1), the first empty standard slot. -1 when there is nothing to show.
    int SlotToShow(int ConfiguredSlotId) const;

    /// True when the first visit begins, false when the base unlocks.
    Event<bool> OnBaseBuildingTutorialStateChanged;

private:
    static constexpr float kWelcomeSeconds = 3.5f;
    static constexpr float kCameraFlightSeconds = 1.5f;
    static constexpr float kAfterDragSeconds = 1.5f;
    static constexpr float kBuildingPraiseSeconds = 4;
    static constexpr float kBackToCentreSeconds = 2;
    static constexpr float kCompleteScreenSeconds = 4.5f;
    static constexpr float kUnlockSeconds = 6;
    static constexpr float kFarewellSeconds = 8;
    static constexpr float kSwipeLoopSeconds = 2.35f;
    static constexpr float kTextHideSeconds = 3;
    static constexpr float kBarHideSeconds = 1;
    static constexpr float kShutDownSeconds = 5;
    /// How far right of a world button the hand points, in pixels.
    static constexpr float kButtonHandShift = 44;

    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

    void initiate();
    void runStep();
    Routine HideTextDelayed();
    TutorialHandHandler* hand() const;
    void hideHand();
    void handOver(const Ref<SceneObject>& uiItem);
    BaseBuildingPinchToZoomAndSlideToMove& camera() const;
    void stopCameraSlide() const;
    void flyCameraToSlot(int SlotId);
    void textThatStays(std::string_view key);
    void textWithAutoHide(std::string_view key);
    void hideBarAtOnce();
    /// The building list's spring as it appears, which would fight with the hand over its buttons.
    void switchListAnimation(bool on) const;

    // What the building steps share: the armour workshop and the crate builder go up the same way.
    struct BuildingLesson;
    void lookForBuilding(const BuildingLesson& lesson);
    void pointAtSlot(const BuildingLesson& lesson);
    void openBuildingList(const BuildingLesson& lesson);
    void pointAtBuildButton(const BuildingLesson& lesson);
    void bringIntoView(const SceneObject& entry) const;
    void pointAtCompleteNow(const BuildingLesson& lesson);
    void waitForCompleteNow(int next);
    void deselectAll(int next);

    Ref<SceneObject> TapBuildButton;
    Ref<SceneObject> TapCompleteNowButton;
    Ref<corvane::BaseController> BaseController;
    Ref<corvane::BaseBuildingPinchToZoomAndSlideToMove> BaseBuildingPinchToZoomAndSlideToMove;
    Ref<SceneObject> ObjectiveArrow;
    Ref<SceneObject> JoystickPlacer;
    Color StandardSlotMarkerColor;
    Color DefenceSlotMarkerColor;
    Ref<SceneObject> BaseBuildingScrollistRoot;
    Ref<SceneObject> BaseBuildingScrollistContent;
    Ref<BaseBuildingPanel> BuildingUpgradePanel;
    Vec3 DefaultHandOffset;
    Vec3 ButtonHandOffset;
    Vec3 InstantCompleteHandOffset;
    Ref<BaseBuildingTutorialCompleteScreenHandler> TutorialCompleteScreenHandler;
    Ref<SceneObject> SlideMarker0;
    Ref<SceneObject> SlideMarker1;
    Ref<SceneObject> SlideMarker2;
    Ref<SceneObject> BaseBuildingExitButton;

    Ref<SceneObject> BuildButtonToUse;
    Ref<SceneObject> CompleteNowButtonToUse;
    Ref<SceneObject> ScrollListHandTarget;
    bool BaseTutorialInitiated = false;
    bool Slot0Found = false;
    bool Slot1Found = false;
    RoutineHandle HideTextCoroutine;
    std::vector<std::string> BaseTutorialSentEvents;
    std::string CurrentTutorialText;
    int SlotBuildingIsAt = -1;
    bool ArmourBuildingIsAlreadyInBase = false;
    bool CrateBuildingIsAlreadyInBase = false;
};

}  // namespace corvane
