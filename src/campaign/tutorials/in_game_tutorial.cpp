/*
 * Chooses where the tutorial begins and supplies the shared steps its numbered states are built
 * from. Each late update looks for the nest, robot and hero while they are not held, notes health
 * pack use, then runs the current state. Stopping is spread over time: stopGame locks the pause
 * button and starts a routine that later stops the clock and raises _tutorialState, and startGame
 * undoes the lock and the stop. _hasStoppedClock records that this object holds the clock, which
 * onDisable relies on.
 */
#include "campaign/tutorials/in_game_tutorial.h"

#include <algorithm>
#include <numbers>

#include "campaign/text/ingame_text_handler.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "combat/attack/attack_handler.h"
#include "combat/camera/camera_follow.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "objectives/objective_circle.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "skills/gear/skill_slot.h"
#include "skills/robot/robot_friend_controller.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Far above the squared limits it is compared with (49, 225 and 784), so a missing hero, nest or
// objective reads as too far away.
constexpr float kNothingToMeasure = 99999;
constexpr float kZoomSeconds = 0.66f;
constexpr float kBarHideDelay = 1;
/// The game's framing, and how far the close one leans in from it.
constexpr float kCameraX = -12.5f, kCameraY = 17.5f;
// Added at full lean, these bring the offsets to x -8.5 and y 12.5.
constexpr float kZoomX = 4, kZoomY = 5;
/// The hero may not drop below this share of his health while the first missions teach.
constexpr float kHealthFloorShare = 0.25f;
constexpr int kLastFlooredMission = 2;
/// Random remarks would talk over the lessons.
constexpr float kNoComments = -1;

}  // namespace

void InGameTutorial::describe(Type<InGameTutorial>& type) {
    DESCRIBE_FIELDS(type, cameraScript, handIndicator, joystick, joystickTutorialArrow, attackButton, pauseButton,
                    objectivesTracker, talkingPortraits, joystickArrowSway, trackerParkingOffset);
    DESCRIBE_STATE(type, _tutorialState, _attackButtonUseCount, _medkitUseCount, _medkitSkillIndex, _inTheCircle);
}

void InGameTutorial::onStart() {
    GameData& hub = *GameData::Instance();
    _levelController = LevelController::Instance();
    const auto& equipped = hub.getActiveSkills();
    const auto healthPack = std::ranges::find(equipped, SkillIds::PLAYER_SKILL_HEALTH_PACK);
    // This place in the equipped list also serves as the slot index and the item index later on;
    // -1 means the pack is not equipped.
    _medkitSkillIndex = healthPack == equipped.end() ? -1 : static_cast<int>(healthPack - equipped.begin());

    // Past the first mission there are three outcomes: the health pack lesson, if the pack is
    // equipped and the lesson not done; an inactive object, if the tutorial is completed;
    // otherwise the state is left as it is and setup goes on.
    if (hub.tutorialFirstGameplayCompleted() || hub.getSessionLevel() != 0) {
        if (!hub.tutorialMedkitGameplayCompleted() && _medkitSkillIndex >= 0) {
            _tutorialState = kHealthPack;
            // A baseline: only uses beyond this number count for the lesson.
            _medkitUseCount = hub.getItemUsed(_medkitSkillIndex);
        } else if (hub.isTutorialCompleted()) {
            return object().setActive(false);
        }
    } else {
        _tutorialState = kFirstMission;
        // The grenade and the turret come out when the script asks for them.
        _levelController->getSlot(0)->object().setActive(false);
        _levelController->getSlot(1)->object().setActive(false);
        // So that the turret is seen to drop in after the tap.
        _levelController->getSlot(1)->setSkillDelay(2.5f);
        // Kept before the tracker is moved aside, because moveStickToRun slides it back here. That
        // slide restores x only, so the parking offset has to keep y at 0.
        _trackerPosition = objectivesTracker->anchoredPosition();
        objectivesTracker->setAnchoredPosition(_trackerPosition + trackerParkingOffset);
    }
    _joystickTutorialArrowPosition = joystickTutorialArrow->position();
    _joystickPosition = joystick->position();
}

// The claim on the clock is dropped in any case, but the scale is touched only if it still stands
// at 0, so a clock that has been set going since keeps its speed.
void InGameTutorial::onDisable() {
    // A clock left stopped would freeze whatever scene comes next.
    if (std::exchange(_hasStoppedClock, false) && Time::scale() == 0) Time::setScale(1);
}

// The lookups come before runState because the states use what they find. Each one repeats every
// late update until it succeeds, so the objects may appear after this component has started.
void InGameTutorial::onLateUpdate() {
    if (!_nest) findNest();
    if (!_robotFriend) findRobotFriend();
    if (!_player) findPlayer();
    noteHealthPackUse();
    runState();
}

void InGameTutorial::findNest() {
    _nest = SceneObject::findByName("OBJECTIVE_DESTROY_NEST");
    // Inactive children are included, so the circle is found even before it is switched on.
    if (_nest) _nestObjectiveCircle = _nest->findInChildren<ObjectiveCircle>(Search::InactiveToo);
}

void InGameTutorial::findRobotFriend() {
    _robotFriend = SceneObject::findByTag("RobotFriend");
    if (!_robotFriend) return;
    _robotFriendText = _robotFriend->find<IngameTextHandler>();
    if (const auto robot = _robotFriend->find<RobotFriendController>()) robot->commentDeltaTime = kNoComments;
}

void InGameTutorial::findPlayer() {
    _player = SceneObject::findByTag("Player");
    if (!_player) return;
    // Taken at the moment the hero is found; moveStickToRun measures the first move from here.
    _playerInitialPosition = _player->position();
    _playerHealth = _player->find<PlayerHealthHandler>();

    const GameData& hub = *GameData::Instance();
    // A highest completed level of 0 or 1 passes, while 2 gives 3 and does not. With a maximum
    // health of 100 the floor is 25.
    if (_playerHealth && !hub.isTutorialCompleted() && hub.getHighestCompletedLevel() + 1 <= kLastFlooredMission) {
        _playerHealth->setMinHealth(kHealthFloorShare * static_cast<float>(_playerHealth->getMaxHealth()));
    }
    if (hub.getHighestCompletedLevel() == 0) {
        if (const auto speech = _player->find<IngameTextHandler>()) speech->showText("");
    }
}

void InGameTutorial::noteHealthPackUse() {
    GameData& hub = *GameData::Instance();
    if (hub.tutorialMedkitGameplayCompleted() || _medkitSkillIndex < 0) return;
    if (hub.getItemUsed(_medkitSkillIndex) <= _medkitUseCount) return;
    // The accessor gives a reference, so this sets the very flag tested at the top, and later
    // calls return before saving again.
    hub.tutorialMedkitGameplayCompleted() = true;
    hub.savePlayerData();
}

void InGameTutorial::showTutorialBar(bool cameraZoom) {
    if (_robotFriendText) _robotFriendText->showText("");
    // A lean still running the other way has to end first, or two tweens would write the camera
    // offsets in the same frames.
    tween(this).stop();
    if (cameraZoom) tween(this).value(0, 1, {this, &InGameTutorial::cameraTween}).seconds(kZoomSeconds);
    talkingPortraits->ShowTalkingHead();
}

void InGameTutorial::hideTutorialBar(bool cameraZoom) {
    tween(this).stop();
    if (cameraZoom) tween(this).value(1, 0, {this, &InGameTutorial::cameraTween}).seconds(kZoomSeconds);
    talkingPortraits->HideTalkingHead(kBarHideDelay);
}

void InGameTutorial::cameraTween(float t) {
    // Grows slowly near 0 and faster near 1: t = 0.5 gives a lean of only about 0.29, or a y
    // offset of about 16. Both ends are exact enough to land on the two framings.
    const float lean = 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    cameraScript->yOffset = kCameraY - kZoomY * lean;
    cameraScript->xOffset = kCameraX + kZoomX * lean;
}

void InGameTutorial::stopGame(float delay) {
    // A scene without a pause button, as the base's, only has its clock stopped.
    if (pauseButton) pauseButton->find<Button>()->setInteractable(false);
    start(stopAfter(delay));
}

// The state rises only once the clock stands still, so the state that follows begins in a frozen
// game. The wait is in real seconds and does not depend on the clock's scale.
Routine InGameTutorial::stopAfter(float delay) {
    co_await realSeconds(delay);
    Time::setScale(0);
    _hasStoppedClock = true;
    ++_tutorialState;
}

void InGameTutorial::startGame() {
    if (_player) {
        if (const auto controller = _player->find<PlayerController>()) controller->enablePlayer();
    }
    if (handIndicator) handIndicator->setActive(false);
    _awaitedButton = nullptr;
    Time::setScale(1);
    // From here getAwaitedButton returns none and onDisable leaves the clock alone.
    _hasStoppedClock = false;
    if (pauseButton) pauseButton->find<Button>()->setInteractable(true);
}

Routine InGameTutorial::delayStep(float delay) {
    co_await realSeconds(delay);
    ++_tutorialState;
}

void InGameTutorial::setHandIndicatorUIPosition(Ref<SceneObject> uiItem, bool hideHand) {
    // Recorded even in a scene without a hand, so getAwaitedButton can still name the button. With
    // a hand, the item must carry a UiRect, which is used untested below.
    _awaitedButton = uiItem;
    if (!handIndicator) return;
    handIndicator->setActive(true);
    handIndicator->find<TutorialHandHandler>()->setUIPosition(*uiItem->find<UiRect>(), hideHand);
}

void InGameTutorial::lockActionButtons() {
    attackButton->find<Button>()->setInteractable(false);
    // Slots 0 to 2 must all exist in the level, hidden ones included, as none is tested.
    for (int index = 0; index < 3; ++index) _levelController->getSlot(index)->setButtonInteractable(false);
}

void InGameTutorial::unlockActionButtons() {
    attackButton->find<Button>()->setInteractable(true);
    for (int index = 0; index < 3; ++index) _levelController->getSlot(index)->setButtonInteractable(true);
}

void InGameTutorial::focusAttackButton() {
    lockActionButtons();
    attackButton->find<Button>()->setInteractable(true);
}

// Locks everything and then opens one slot, so the result is the same whatever was locked before.
// focusAttackButton works the same way.
void InGameTutorial::focusSkillButton(int skillIndex) {
    lockActionButtons();
    _levelController->getSlot(skillIndex)->setButtonInteractable(true);
}

float InGameTutorial::distanceToNest() const {
    if (!_nest || !_player) return kNothingToMeasure;
    return distanceSquared(_player->position(), _nest->position());
}

float InGameTutorial::distanceToCurrentObjective() const {
    const Ref<MissionController> missions = MissionController::Instance();
    const Ref<SceneObject> current = missions ? missions->getCurrentObjectiveObject() : nullptr;
    if (!current || !_player) return kNothingToMeasure;
    return distanceSquared(_player->position(), current->position());
}

void InGameTutorial::robotSays(const std::string& key, float time) {
    if (_robotFriendText) _robotFriendText->showText(Localizer::text(key), time);
}

void InGameTutorial::robotClears(float time) {
    if (_robotFriendText) _robotFriendText->showText("", time);
}

void InGameTutorial::sendStep(std::string_view event) const {
    AnalyticsManager::SendEvent(event, "event");
    AnalyticsManager::UpdateUserProperties();
}

// Uses _player untested. The ambush and the turret step get here only with a distance under their
// limit, which a missing hero would turn into 99999; the health pack step needs the hero's health
// handler first.
void InGameTutorial::holdForAction(const std::string& key) {
    showTutorialBar(true);
    talkingPortraits->SetText(Localizer::text(key));
    if (const auto controller = _player->find<PlayerController>()) controller->disablePlayer();
    // He may not walk away from the lesson, but he may shoot.
    if (const auto gun = _player->find<AttackHandler>()) gun->preventAttacks = false;
    // The bar fades on game time, so this second lets its 0.5 s finish before the clock stops. The
    // camera's 0.66 s fits in as well.
    stopGame(1);
}

// Undoes holdForAction and the button focus together. The attack button and all three slots are
// opened, not just those that the lesson had locked.
void InGameTutorial::resumeAfterAction() {
    startGame();
    hideTutorialBar(true);
    unlockActionButtons();
}

void InGameTutorial::showSkillSlot(int skillIndex) {
    const Ref<SkillSlot> slot = _levelController->getSlot(skillIndex);
    slot->object().setActive(true);
    // A slot that has just come out takes its place in the row only at the layout, and the hand must find it there.
    Ui::settleLayout();
    setHandIndicatorUIPosition(slot->object(), false);
    focusSkillButton(skillIndex);
}

}  // namespace corvane
