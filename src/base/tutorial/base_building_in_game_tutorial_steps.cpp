// The steps of the base's first visit. A step that the player must act on waits for it; every other step does its
// part on one pass and moves on, at once or after a delay.

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_building_small_components.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/tutorial/base_building_tutorial_complete_screen_handler.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

using enum BaseBuildingType;

/// One building that the visit puts up: the armour workshop first, then the crate builder.
struct BaseBuildingInGameTutorial::BuildingLesson {
    BaseBuildingType building;
    /// The step that looks for it, and the one that comes when it already stands.
    int lookStep;
    int skipTo;
    // Analytics name without its prefix, sent as the building list opens.
    const char* listEvent;
    // Localizer key of the text that stays while the hand points at complete-now.
    const char* doneText;
};

// Runs the step that the number names. A step that must act once moves the number on itself, often
// to one without a case, where it rests until a timer, a slot selection or a call from outside
// advances it. A step that leaves the number alone runs again on the next pass.
void BaseBuildingInGameTutorial::runStep() {
    // Both lessons keep the same spacing from lookStep: +2 points at the slot, +4 opens the list,
    // +5 points at the build button, +6 at complete-now, and +8 deselects. That gives 205 to 213
    // and 217 to 225. The lesson methods compute some of these numbers themselves, so the case
    // labels cannot be shifted alone.
    static constexpr BuildingLesson kArmour{BUILDING_STANDARD_A, 205, 217, "clickBuildArmor",
                                            "BASETUTORIAL_BUILDING_IMPROVES_ARMOR"};
    static constexpr BuildingLesson kCrate{BUILDING_STANDARD_G, 217, 230, "clickBuildCrate",
                                           "BASE_BUILDING_CRATE_DESC"};
    corvane::BaseController& base = *BaseController;
    switch (_tutorialState) {
        case 201:
            // Taps stay locked until pointAtSlot or, when both buildings already stand, step 232
            // frees them.
            base.SetIsTutorialTapLocked(true);
            SendBaseTutorialEvent("start");
            ShowWelcomeToBaseTutorial();
            break;
        case 203:
            SendBaseTutorialEvent("showHoldAndSwipeToMove");
            ShowHoldAndSwipe();
            ShowSwipeAnimation();
            // ShowHoldAndSwipe has already moved the number to 204, so the listener is added once.
            camera().OnCameraDragAction.add(this, &BaseBuildingInGameTutorial::CameraDragDetected);
            break;
        // Repeats on every pass until the timer started by the drag leads to 205.
        case 204: SetCurrentHandRootSpecialSlideAnimationActive(true); break;
        case 205: lookForBuilding(kArmour); break;
        case 207: pointAtSlot(kArmour); break;
        case 209: openBuildingList(kArmour); break;
        case 210: pointAtBuildButton(kArmour); break;
        case 211: pointAtCompleteNow(kArmour); break;
        case 212: waitForCompleteNow(213); break;
        case 213: deselectAll(214); break;
        case 214:
            StopHideText();
            textThatStays("BASETUTORIAL_THIS_BUILDING_GIVES_YOU");
            // 215 has no case, so the text has its four seconds before 216.
            _tutorialState = 215;
            callAfter(kBuildingPraiseSeconds, &BaseBuildingInGameTutorial::AdvanceToNextState);
            break;
        case 216: _tutorialState = 217; break;
        case 217: lookForBuilding(kCrate); break;
        case 219: pointAtSlot(kCrate); break;
        case 221: openBuildingList(kCrate); break;
        case 222: pointAtBuildButton(kCrate); break;
        case 223: pointAtCompleteNow(kCrate); break;
        case 224: waitForCompleteNow(225); break;
        case 225: deselectAll(226); break;
        case 226:
        case 227:
        case 228:
        case 229: ++_tutorialState; break;
        case 230: {
            hideBarAtOnce();
            const auto generator = std::ranges::find(base.SlotList, BUILDING_STANDARD_B, &BaseSlot::BuildingType);
            SlotBuildingIsAt = generator == base.SlotList.end() ? -1 : generator->Id;
            // The controller puts a generator up before every first visit; should none stand, the base is shown done.
            if (SlotBuildingIsAt == -1) {
                // 238 clears the tap limit and the selection, and the closing steps follow as
                // usual.
                _tutorialState = 238;
                break;
            }
            base.SetIsTutorialSwipeLocked(true);
            flyCameraToSlot(SlotBuildingIsAt);
            _tutorialState = 231;
            callAfter(kCameraFlightSeconds, &BaseBuildingInGameTutorial::AdvanceToNextState);
            break;
        }
        case 232:
            camera().ResetIsPanning();
            // In force until step 238 sets it back to BUILDING_NONE.
            base.TypeToLimitTap = BUILDING_STANDARD_B;
            SendBaseTutorialEvent("tapToSeeMoreInfo");
            SetTutorialHandOffset(DefaultHandOffset);
            handOver(SlideMarker0);
            textWithAutoHide("BASETUTORIAL_TAP_TO_SEE_MORE");
            // Swiping stays locked while taps are freed, so that the generator remains in view.
            base.SetIsTutorialSwipeLocked(true);
            base.SetIsTutorialTapLocked(false);
            _tutorialState = 233;
            break;
        case 234: {
            StopHideText();
            SendBaseTutorialEvent("clickUpgrade");
            textThatStays("BASETUTORIAL_THIS_GENERATES_CRYSTALS");
            Vec3 offset = ButtonHandOffset;
            // Without time gates the hand goes to the other side at half the distance: an x offset
            // of 40 becomes -20.
            if (!base.GetTimeGatesEnabled()) offset.x *= -0.5f;
            SetTutorialHandOffset(offset);
            // Without the panel or its button the hand stays where it was, and the step still
            // moves on.
            if (BuildingUpgradePanel && BuildingUpgradePanel->BuildUpgradeButton)
                handOver(Ref<SceneObject>(&BuildingUpgradePanel->BuildUpgradeButton->object()));
            _tutorialState = 235;
            break;
        }
        case 236:
            SendBaseTutorialEvent("clickCompleteNow2");
            SetTutorialHandOffset(DefaultHandOffset);
            if (TapCompleteNowButton) SetHandToButton(*TapCompleteNowButton);
            hideBarAtOnce();
            textThatStays("BASETUTORIAL_CRYSTALS_ARE_NEEDED");
            base.SetIsTutorialTapLocked(true);
            _tutorialState = 237;
            break;
        // With time gates on this waits to be advanced from outside; with them off it goes to 238
        // at once.
        case 237: waitForCompleteNow(238); break;
        case 238:
            base.TypeToLimitTap = BUILDING_NONE;
            deselectAll(239);
            break;
        case 239:
            StopHideText();
            camera().MoveTutorialCameraToPosition(BaseBuildingConfig::Instance()->BaseCenter, kBackToCentreSeconds);
            camera().ResetCameraSlidePosition();
            if (TutorialCompleteScreenHandler) TutorialCompleteScreenHandler->Show(kCompleteScreenSeconds);
            textWithAutoHide("BASETUTORIAL_YOU_FINISHED_TUTORIAL");
            _tutorialState = 240;
            break;
        case 240:
            SendBaseTutorialEvent("complete");
            stopCameraSlide();
            // Both locks come off here, six seconds before UnlockBase runs.
            base.SetIsTutorialTapLocked(false);
            base.SetIsTutorialSwipeLocked(false);
            switchListAnimation(true);
            _tutorialState = 241;
            // Two timers run side by side: UnlockBase after six seconds and the move to 242 after
            // eight. ShutMeDown then waits five more, so the object still exists when the unlock
            // is due.
            callAfter(kFarewellSeconds, &BaseBuildingInGameTutorial::AdvanceToNextState);
            callAfter(kUnlockSeconds, &BaseBuildingInGameTutorial::UnlockBase);
            break;
        case 242:
            hideTutorialBar(false);
            ShutMeDown();
            // Beyond kLastStep, so onLateUpdate runs no more steps and ShutMeDown is called once.
            _tutorialState = 243;
            break;
        default: break;  // a step that waits
    }
}

void BaseBuildingInGameTutorial::lookForBuilding(const BuildingLesson& lesson) {
    corvane::BaseController& base = *BaseController;
    // Only the building type is compared, not the state of the slot.
    const bool standing =
        std::ranges::any_of(base.SlotList, [&](const BaseSlot& slot) { return slot.BuildingType == lesson.building; });
    (lesson.building == BUILDING_STANDARD_A ? ArmourBuildingIsAlreadyInBase : CrateBuildingIsAlreadyInBase) = standing;
    // Leaves before the camera, the hand or the locks are touched: the armour lesson goes to 217,
    // the crate lesson to 230.
    if (standing) {
        _tutorialState = lesson.skipTo;
        return;
    }
    const BaseBuildingConfig& config = *BaseBuildingConfig::Instance();
    // Stays in force until openBuildingList clears it.
    base.TypeToLimitTap = lesson.building;
    hideHand();
    base.SetIsTutorialSwipeLocked(true);
    flyCameraToSlot(SlotToShow(lesson.building == BUILDING_STANDARD_A ? config.TutorialStandardSlotId
                                                                      : config.TutorialSecondStandardSlotId));
    // 206 and 218 have no case, so the number rests there for the 1.5 seconds of the camera's
    // flight.
    _tutorialState = lesson.lookStep + 1;
    callAfter(kCameraFlightSeconds, &BaseBuildingInGameTutorial::AdvanceToNextState);
}

void BaseBuildingInGameTutorial::pointAtSlot(const BuildingLesson& lesson) {
    corvane::BaseController& base = *BaseController;
    camera().ResetIsPanning();
    SendBaseTutorialEvent("tapTheBuildingSlot");
    SetTutorialHandOffset(DefaultHandOffset);
    // The hand goes to the marker and not to the slot's own position, so it relies on the flight
    // having brought the slot into view.
    handOver(SlideMarker0);
    // Ends the press-and-hold pose of step 204, as a plain tap is wanted now.
    SetCurrentHandRootSpecialSlideAnimationActive(false);
    textWithAutoHide("BASETUTORIAL_TAP_BUILDING_SLOT");
    base.SetIsTutorialSwipeLocked(true);
    base.SetIsTutorialTapLocked(false);
    // 208 or 220, the two numbers that SwitchStateOnSlotFound accepts; they have to change
    // together.
    _tutorialState = lesson.lookStep + 3;
}

void BaseBuildingInGameTutorial::openBuildingList(const BuildingLesson& lesson) {
    corvane::BaseController& base = *BaseController;
    base.TypeToLimitTap = BUILDING_NONE;
    hideBarAtOnce();
    base.SetIsTutorialSwipeLocked(false);
    hideHand();
    base.SetTutorialActiveBuilding(lesson.building);
    base.ShowBuildingsList();
    SendBaseTutorialEvent(lesson.listEvent);
    // A target left from an earlier list would make pointAtBuildButton return without searching.
    ScrollListHandTarget = nullptr;
    _tutorialState = lesson.lookStep + 5;
}

// Runs on every pass until the step is advanced from outside. It searches until the wanted entry
// is there, and ScrollListHandTarget then keeps it from scrolling and placing the hand again.
void BaseBuildingInGameTutorial::pointAtBuildButton(const BuildingLesson& lesson) {
    corvane::BaseController& base = *BaseController;
    if (!base.GetTimeGatesEnabled()) base.SetIsTutorialSwipeLocked(true);
    if (ScrollListHandTarget || !BaseBuildingScrollistContent) return;
    for (const Ref<SceneObject>& entry : BaseBuildingScrollistContent->children()) {
        const Ref<BaseBuildingPanel> panel = entry->find<BaseBuildingPanel>();
        if (!panel || panel->GetAssignedBuildingType() != lesson.building || !panel->BuildUpgradeButton) continue;
        // Comes before the hand is placed, because scrolling moves the button.
        bringIntoView(*entry);
        ScrollListHandTarget = Ref<SceneObject>(&panel->BuildUpgradeButton->object());
        SetTutorialHandOffset(ButtonHandOffset);
        handOver(ScrollListHandTarget);
        return;
    }
}

void BaseBuildingInGameTutorial::bringIntoView(const SceneObject& entry) const {
    // The list does not scroll while the tutorial runs, and on a narrow screen the entry may lie beyond its edge.
    const Ref<ScrollView> scroll = BaseBuildingScrollistContent->findInParents<ScrollView>();
    const Ref<UiRect> placed = entry.find<UiRect>();
    if (!scroll || !placed || !scroll->content) return;
    Ui::settleLayout();
    // Without a viewport, the scroll view's own rectangle counts as the window.
    const UiRect& window = scroll->viewport ? *scroll->viewport : scroll->uiRect();
    const float shown = window.rect().size().x;
    const float overflow = scroll->content->rect().size().x - shown;
    // Everything fits, so there is nothing to scroll; this also keeps zero out of the division
    // below.
    if (overflow <= 0) return;
    // Aims to centre the entry. With a window of 800 and content of 2000 the overflow is 1200, and
    // an entry at x 1000 gives (1000 - 400) / 1200 = 0.5. An entry at 300 gives a negative value,
    // held at 0, and one at 1900 gives 1.25, held at 1.
    scroll->setHorizontalPosition(std::clamp((placed->anchoredPosition().x - shown / 2) / overflow, 0.0f, 1.0f));
    // Settled again so that the caller places the hand by the scrolled layout.
    Ui::settleLayout();
}

void BaseBuildingInGameTutorial::pointAtCompleteNow(const BuildingLesson& lesson) {
    corvane::BaseController& base = *BaseController;
    ScrollListHandTarget = nullptr;
    stopCameraSlide();
    // The number is left alone here, so the taps are locked by waitForCompleteNow once it has been
    // advanced.
    if (!base.GetTimeGatesEnabled()) return;  // the build ends by itself on the next frame
    SendBaseTutorialEvent("clickCompleteNow1");
    base.SetIsTutorialSwipeLocked(true);
    base.SetIsTutorialTapLocked(true);
    textThatStays(lesson.doneText);
    SetTutorialHandOffset(DefaultHandOffset);
    if (TapCompleteNowButton) SetHandToButton(*TapCompleteNowButton);
    // Moved on last, so the calls above are made once; 212 or 224 then waits.
    ++_tutorialState;
}

void BaseBuildingInGameTutorial::waitForCompleteNow(int next) {
    // With time gates on the player still has to act, so the step is left to be advanced from
    // outside.
    if (BaseController->GetTimeGatesEnabled()) return;
    // The build finished in the frame of its press, before the step that points at complete-now and locks the taps
    // could run. They are locked here instead: until the next slot is shown, a tap on a standing building would open
    // an upgrade panel that nothing closes during the visit, and whose upgrade the player's level may not allow yet.
    BaseController->SetIsTutorialTapLocked(true);
    _tutorialState = next;
}

void BaseBuildingInGameTutorial::deselectAll(int next) {
    BaseController->DeactivateAllSlots();
    // Moves the hand to SlideMarker2 with hideHand set, so that it no longer points at the
    // finished button.
    if (SlideMarker2) setHandIndicatorUIPosition(SlideMarker2, true);
    _tutorialState = next;
}

}  // namespace corvane
