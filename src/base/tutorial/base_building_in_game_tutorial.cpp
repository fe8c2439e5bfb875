/*
 * Holds the machinery that the numbered steps run on: start-up, the portrait bar, the hand, the
 * camera and the ways a step ends. onStart finds the controllers and listens for slot selection;
 * onLateUpdate then waits for the base controller, initiates once, and calls runStep on each pass
 * while the step number is in range. Timers, the camera's drag event and slot selection raise
 * _tutorialState, which decides what runs next. The text and hand helpers share one bar, one hide
 * countdown and one hand, so a later call overrides an earlier one.
 */
#include "base/tutorial/base_building_in_game_tutorial.h"

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/base_building_small_components.h"
#include "base/tutorial/base_building_tutorial_complete_screen_handler.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "base/ui/ui_extensions.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "level/session/level_controller.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "shell/notifications/push_notifications_manager.h"

namespace corvane {

void BaseBuildingInGameTutorial::describe(Type<BaseBuildingInGameTutorial>& type) {
    type.base<InGameTutorial>();
    DESCRIBE_FIELDS(type, TapBuildButton, TapCompleteNowButton, BaseBuildingPinchToZoomAndSlideToMove, ObjectiveArrow,
                    JoystickPlacer, StandardSlotMarkerColor, DefenceSlotMarkerColor, BaseBuildingScrollistRoot,
                    BaseBuildingScrollistContent, BuildingUpgradePanel, ButtonHandOffset, InstantCompleteHandOffset,
                    TutorialCompleteScreenHandler, SlideMarker0, SlideMarker1, SlideMarker2, BaseBuildingExitButton);
    DESCRIBE_STATE(type, BaseTutorialInitiated, CurrentTutorialText, SlotBuildingIsAt, ArmourBuildingIsAlreadyInBase,
                   CrateBuildingIsAlreadyInBase, DefaultHandOffset);
    DESCRIBE_METHODS(type, AdvanceToNextState, CheckIfBaseControllerIsReady, SetTutorialTextOnBarAndHideLater,
                     StopHideText, TurnOffTalkingPortraits, Stop, Resume, UnlockBase, DestroyMe);
}

void BaseBuildingInGameTutorial::onStart() {
    if (const Ref<SceneObject> level = SceneObject::findByName("LevelController"))
        _levelController = level->find<LevelController>();
    if (const Ref<SceneObject> base = SceneObject::findByName("BaseController"))
        BaseController = base->find<corvane::BaseController>();
    if (BaseController)
        BaseController->OnSlotIndexSelectedByPlayerChangedAction.add(
            this, &BaseBuildingInGameTutorial::ActiveSlotHaveChanged);
    // Read before any step sets an offset of its own, so that the steps can return to it.
    if (TutorialHandHandler* pointer = hand()) DefaultHandOffset = pointer->handOffset;
}

void BaseBuildingInGameTutorial::onDestroy() {
    if (BaseController) BaseController->OnSlotIndexSelectedByPlayerChangedAction.removeOwnedBy(*this);
    // The drag listener is still attached if the player leaves before the first drag, so it is
    // removed here as well as in CameraDragDetected.
    if (BaseBuildingPinchToZoomAndSlideToMove)
        BaseBuildingPinchToZoomAndSlideToMove->OnCameraDragAction.removeOwnedBy(*this);
}

void BaseBuildingInGameTutorial::onLateUpdate() {
    // The null test has to come first, as the readiness check dereferences BaseController.
    if (!BaseController || !CheckIfBaseControllerIsReady()) return;
    if (!BaseTutorialInitiated) initiate();
    // initiate may just have switched the object off because the tutorial was already seen, and
    // then no step may run.
    if (!object().isActive()) return;
    if (!_player) _player = SceneObject::findByTag("Player");
    // Numbers outside 201 to 242 run nothing; the last step sets 243 to end the calls.
    if (_tutorialState >= kFirstStep && _tutorialState <= kLastStep) runStep();
}

void BaseBuildingInGameTutorial::initiate() {
    // Set first, so that both ways out of this method count as initiated and it runs once.
    BaseTutorialInitiated = true;
    BuildButtonToUse = TapBuildButton;
    CompleteNowButtonToUse = TapCompleteNowButton;
    if (const Ref<PushNotificationsManager> notifications = PushNotificationsManager::Instance())
        notifications->CancelNotification(LocalPushNotificationIds::NOTIFY_BASE_UNLOCKED);

    // A base that is already unlocked gets its exit button back and needs neither the portrait nor
    // this object, so no step number is set.
    if (BaseController->GetTutorialSeen()) {
        setActiveIfAny(BaseBuildingExitButton, true);
        if (talkingPortraits) talkingPortraits->object().setActive(false);
        object().setActive(false);
        return;
    }
    setActiveIfAny(BaseBuildingExitButton, false);
    BaseTutorialSentEvents.clear();
    ScrollListHandTarget = nullptr;
    // Stays off until step 240 turns it on again.
    switchListAnimation(false);
    _tutorialState = kFirstStep;
    OnBaseBuildingTutorialStateChanged(true);
}

void BaseBuildingInGameTutorial::switchListAnimation(bool on) const {
    if (!BaseBuildingScrollistRoot) return;
    if (const Ref<BaseBuildingEnableAnimation> animation =
            BaseBuildingScrollistRoot->find<BaseBuildingEnableAnimation>())
        animation->setEnabled(on);
}

// The prefix is added before the lookup, so "start" is remembered as "basetutorial.start". Both
// building lessons send "tapTheBuildingSlot", and the second one is dropped here.
void BaseBuildingInGameTutorial::SendBaseTutorialEvent(std::string_view EventPostFixName) {
    std::string name = "basetutorial." + std::string(EventPostFixName);
    if (contains(BaseTutorialSentEvents, name)) return;
    AnalyticsManager::SendEvent(name, "event");
    AnalyticsManager::UpdateUserProperties();
    BaseTutorialSentEvents.push_back(std::move(name));
}

// CurrentTutorialText is not cleared when the bar hides, so repeating the last text does not bring
// a hidden bar back; another text has to come between.
void BaseBuildingInGameTutorial::SetTutorialTextOnBar(const std::string& Text, [[maybe_unused]] bool Animate) {
    if (Text == CurrentTutorialText) return;
    talkingPortraits->ShowTalkingHead();
    talkingPortraits->SetText(Text);
    CurrentTutorialText = Text;
}

void BaseBuildingInGameTutorial::SetTutorialTextOnBarAndHideLater(const std::string& TextToShow) {
    SetTutorialTextOnBar(TextToShow, false);
    // Runs even when the text is unchanged, which starts the three seconds again.
    HideText();
}

void BaseBuildingInGameTutorial::HideText() {
    // Ends a countdown that is already under way, so that an older one cannot cut the new text
    // short.
    StopHideText();
    HideTextCoroutine = start(HideTextDelayed());
}

Routine BaseBuildingInGameTutorial::HideTextDelayed() {
    co_await seconds(kTextHideSeconds);
    talkingPortraits->HideTalkingHead(kBarHideSeconds);
}

void BaseBuildingInGameTutorial::StopHideText() { HideTextCoroutine.stop(); }

// Looks the component up on every call and gives null when there is no indicator or no handler on
// it; callers take that as no hand to move.
TutorialHandHandler* BaseBuildingInGameTutorial::hand() const {
    return handIndicator ? handIndicator->find<TutorialHandHandler>().get() : nullptr;
}

void BaseBuildingInGameTutorial::SetTutorialHandOffset(Vec3 Offset) {
    if (TutorialHandHandler* pointer = hand()) pointer->handOffset = Offset;
}

void BaseBuildingInGameTutorial::SetTutorialHand(Ref<SceneObject> uiItem, bool hideHand) {
    setHandIndicatorUIPosition(std::move(uiItem), hideHand);
}

// A missing item leaves the hand where it was.
void BaseBuildingInGameTutorial::handOver(const Ref<SceneObject>& uiItem) {
    if (uiItem) setHandIndicatorUIPosition(uiItem, false);
}

void BaseBuildingInGameTutorial::hideHand() { setActiveIfAny(handIndicator, false); }

void BaseBuildingInGameTutorial::SetHandToButton(const SceneObject& Button) {
    TutorialHandHandler* pointer = hand();
    if (!pointer || !BaseController->BaseCamera || !BaseController->MainCanvas || !BaseController->TutorialHandCamera)
        return;
    handIndicator->setActive(true);
    pointer->root()->setActive(true);
    // The button may have come up this frame, before its row has been laid out.
    Ui::settleLayout();
    // The base's canvas lies straight on the screen, so no UI camera stands between it and the pixels.
    const Ref<UiRect> canvasRect = BaseController->MainCanvas->object().find<UiRect>();
    const Vec2 pixels =
        UIExtensions::WorldPositionToScreenPixels(Button, *BaseController->BaseCamera, nullptr, *canvasRect);
    // The base camera's pixels are turned into a place for the hand's own camera. A button at x
    // 300 puts the hand at 344.
    UIExtensions::MoveToScreenPixelPosition(*pointer->root(), {pixels.x + kButtonHandShift, pixels.y},
                                            *BaseController->TutorialHandCamera, -1);
}

void BaseBuildingInGameTutorial::setHandIndicatorWorldPosition(Vec3 Position, bool hideHand,
                                                               [[maybe_unused]] bool UseSpecialSlideAnimation) {
    TutorialHandHandler* pointer = hand();
    if (!pointer) return;
    handIndicator->setActive(true);
    pointer->setWorldPosition(Position);
    // Only the root is switched off, after the position is set, so a hidden hand is already in
    // place when it is shown.
    pointer->root()->setActive(!hideHand);
}

void BaseBuildingInGameTutorial::SetCurrentHandRootSpecialSlideAnimationActive(bool Active) {
    const TutorialHandHandler* pointer = hand();
    if (!pointer) return;
    if (const Ref<Animator> animator = pointer->root()->find<Animator>())
        animator->setBool("TapHoldStateIsActive", Active);
}

void BaseBuildingInGameTutorial::ShowWelcomeToBaseTutorial() {
    SetTutorialTextOnBar(Localizer::text("BASETUTORIAL_WELCOME"), true);
    // 202 has no step, so the welcome is not repeated while the timer runs; after 3.5 seconds it
    // becomes 203.
    ++_tutorialState;
    callAfter(kWelcomeSeconds, &BaseBuildingInGameTutorial::AdvanceToNextState);
}

void BaseBuildingInGameTutorial::ShowHoldAndSwipe() {
    SetTutorialTextOnBar(Localizer::text("BASETUTORIAL_HOLD_AND_SWIPE"), true);
    ++_tutorialState;
}

// Loops until HideSwipeAnimation stops this object's tweens.
void BaseBuildingInGameTutorial::ShowSwipeAnimation() {
    tween(this)
        .value(0, 1, {this, &BaseBuildingInGameTutorial::UpdateMarkerPosition})
        .seconds(kSwipeLoopSeconds)
        .ease(Ease::InOutSine)
        .loop();
}

void BaseBuildingInGameTutorial::UpdateMarkerPosition(float Value) {
    const Vec3 from = SlideMarker1->position();
    // A value of 0.25 puts the marker a quarter of the way from SlideMarker1 to SlideMarker2.
    SlideMarker0->setPosition(from + (SlideMarker2->position() - from) * Value);
    const Vec3 local = SlideMarker0->localPosition();
    // The position above was set in world space; a local z of zero keeps the marker in its
    // parent's plane.
    SlideMarker0->setLocalPosition({local.x, local.y, 0});
    handOver(SlideMarker0);
}

void BaseBuildingInGameTutorial::HideSwipeAnimation() {
    tween(this).stop();
    // Back at its parent's origin, where the later tap steps point the hand at it again.
    SlideMarker0->setLocalPosition({});
    handOver(SlideMarker0);
}

void BaseBuildingInGameTutorial::CameraDragDetected() {
    // Removed at the first drag, because a second call would start another timer and advance the
    // tutorial twice.
    camera().OnCameraDragAction.removeOwnedBy(*this);
    HideSwipeAnimation();
    // Has to follow HideSwipeAnimation, which itself points the hand at the marker.
    hideHand();
    hideBarAtOnce();
    callAfter(kAfterDragSeconds, &BaseBuildingInGameTutorial::AdvanceToNextState);
}

void BaseBuildingInGameTutorial::ActiveSlotHaveChanged(int Id) {
    // A negative id, or one that no slot has, changes nothing.
    if (const BaseSlot* slot = Id >= 0 ? BaseController->slotWithId(Id) : nullptr)
        SwitchStateOnSlotFound(slot->Type, Id);
}

// Only steps 208 and 220 wait for a slot, so a selection at another time is ignored. A configured
// id of -1 accepts any standard slot; with 3 configured for the first lesson, slot 5 is refused
// and slot 3 turns 208 into 209.
bool BaseBuildingInGameTutorial::SwitchStateOnSlotFound(BaseSlotType SlotType, int SlotId) {
    if (SlotType != BaseSlotType::TYPE_STANDARD) return false;
    const BaseBuildingConfig& config = *BaseBuildingConfig::Instance();
    const int firstSlot = config.TutorialStandardSlotId, secondSlot = config.TutorialSecondStandardSlotId;
    const bool first = _tutorialState == 208 && (firstSlot == -1 || firstSlot == SlotId);
    const bool second = _tutorialState == 220 && (secondSlot == -1 || secondSlot == SlotId);
    if (!first && !second) return false;
    ++_tutorialState;
    return true;
}

bool BaseBuildingInGameTutorial::CheckIfBaseControllerIsReady() const {
    return BaseController->ControllerFinishedStart;
}

int BaseBuildingInGameTutorial::SlotToShow(int ConfiguredSlotId) const {
    // Not checked against the slot list; flyCameraToSlot leaves the camera alone when no slot has
    // this id.
    if (ConfiguredSlotId != -1) return ConfiguredSlotId;
    const auto free = std::ranges::find_if(BaseController->SlotList, [](const BaseSlot& slot) {
        return slot.Type == BaseSlotType::TYPE_STANDARD && slot.State == BaseSlotState::STATE_EMPTY &&
               slot.BuildingType == BaseBuildingType::BUILDING_NONE;
    });
    return free == BaseController->SlotList.end() ? -1 : free->Id;
}

// Called by a timer from step 240. Listeners hear that the visit is over before the controller
// unlocks the base.
void BaseBuildingInGameTutorial::UnlockBase() {
    OnBaseBuildingTutorialStateChanged(false);
    setActiveIfAny(BaseBuildingExitButton, true);
    BaseController->UnlockBase();
}

void BaseBuildingInGameTutorial::ShutMeDown() { callAfter(kShutDownSeconds, &BaseBuildingInGameTutorial::DestroyMe); }

// Destroys the whole scene object that this component sits on, not the component alone.
void BaseBuildingInGameTutorial::DestroyMe() { destroy(Ref<SceneObject>(&object())); }

void BaseBuildingInGameTutorial::TurnOffTalkingPortraits() { talkingPortraits->object().setActive(false); }

BaseBuildingPinchToZoomAndSlideToMove& BaseBuildingInGameTutorial::camera() const {
    return *BaseBuildingPinchToZoomAndSlideToMove;
}

void BaseBuildingInGameTutorial::stopCameraSlide() const { camera().ClearSLideAction(); }

// An unknown id, such as the -1 from SlotToShow, means no flight; the calling step still waits its
// 1.5 seconds and goes on.
void BaseBuildingInGameTutorial::flyCameraToSlot(int SlotId) {
    if (const BaseSlot* slot = BaseController->slotWithId(SlotId))
        camera().MoveTutorialCameraToPosition(slot->Position, kCameraFlightSeconds);
}

void BaseBuildingInGameTutorial::textThatStays(std::string_view key) {
    SetTutorialTextOnBar(Localizer::text(key), false);
    // Matters after a text that hides itself: a countdown begun one second ago would otherwise
    // take this text away two seconds from now.
    StopHideText();
}

void BaseBuildingInGameTutorial::textWithAutoHide(std::string_view key) {
    SetTutorialTextOnBar(Localizer::text(key), false);
    HideText();
}

void BaseBuildingInGameTutorial::hideBarAtOnce() { talkingPortraits->HideTalkingHead(0); }

}  // namespace corvane
