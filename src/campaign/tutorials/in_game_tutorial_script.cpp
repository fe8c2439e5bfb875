/*
 * Plays the lessons as a chain of states, one of which runs in each late update. A state's method
 * returns early while its condition is unmet, and otherwise raises _tutorialState and does its
 * work once. Lessons about a button share a pattern: hold the hero, let stopGame raise the state
 * when the clock stops, point at the button, wait for a count or cooldown that shows it was used,
 * then resume.
 */
#include <cmath>
#include <numbers>

#include "campaign/text/ingame_text_handler.h"
#include "campaign/text/talking_portraits.h"
#include "campaign/tutorials/in_game_tutorial.h"
#include "combat/controls/attack_button.h"
#include "combat/hero/player_health_handler.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "objectives/objective_circle.h"
#include "shell/localization/localizer.h"
#include "skills/gear/skill_slot.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// Squared: a step of more than √2 units counts as a move.
constexpr float kMoveDistance = 2;
/// Squared: 7 units.
constexpr float kTurretDistance = 49;
constexpr float kTrackerSlideSeconds = 1;
constexpr float kPauseAfterBomb = 3;
constexpr float kHealthPackHealthShare = 0.8f;
constexpr float kHeldHitEffect = 0.5f;
// The start hides slots 0 and 1 by number for the first mission, so these two must agree with it.
constexpr int kTurretSlot = 1;
constexpr int kGrenadeSlot = 0;

// The states that ambush reaches from 4 and 18. Renumbering the switch means changing these too,
// or ambush would move on without spawning enemies or stopping the game.
constexpr int kFirstAmbushStopped = 5;
constexpr int kGrenadeAmbushStopped = 19;

bool isActivated(const Ref<ObjectiveCircle>& circle) { return circle && circle->isActivated(); }

}  // namespace

// States 5, 9, 19 and 101 have no case because stopAfter is waiting there and will raise the state
// itself; 16 waits for delayStep in the same way. At 0, 25 and 103 nothing runs any more.
void InGameTutorial::runState() {
    switch (_tutorialState) {
        case 1: return initMoveStickToRun();
        case 2: return moveStickToRun();
        case 3: return followTheArrowIndicator();
        case 4: return ambush(15, 1, 2, 3);
        case 6: return showTapToShot();
        case 7: return tapToShot();
        case 8: return showTurretButton();
        case 10: return placeTurret();
        case 11: return enterTheCircle();
        case 12: return initEliminateEnemiesFromTheHive();
        case 13: return eliminateEnemiesFromTheHive();
        case 14: return plantBomb();
        case 15:
            start(delayStep(kPauseAfterBomb));
            // Leaves 15 at once, or every late update would start another wait. After 3 real
            // seconds the routine raises 16 to 17.
            _tutorialState = 16;
            return;
        case 17: return followTheArrowIndicator();
        case 18: return ambush(28, 3, 2, 5);
        case 20: return showUseGrenade();
        case 21: return useGrenade();
        case 22: return showKillElite();
        case 23: return killElite();
        case 24: return showLocateTheWarp();
        case kHealthPack: return showMedkitButton();
        case 102: return useMedkit();
        default: return;
    }
}

void InGameTutorial::initMoveStickToRun() {
    // Both must be found first: the next state reads the hero's position without testing for him.
    if (!_robotFriend || !_player) return;
    ++_tutorialState;
    showTutorialBar(false);
    talkingPortraits->SetText(Localizer::text("TUTORIAL_MOVE_STICK"));
    joystickTutorialArrow->setActive(true);
    sendStep("tutorial_walkingInfo");
}

void InGameTutorial::moveStickToRun() {
    swayJoystickArrow();
    // One unit along each of two axes gives exactly 2, which does not yet count as a move.
    if (distanceSquared(_player->position(), _playerInitialPosition) <= kMoveDistance) return;
    ++_tutorialState;
    if (_robotFriendText) _robotFriendText->hideText();
    joystickTutorialArrow->setActive(false);
    hideTutorialBar(false);
    tween(objectivesTracker)
        .moveTo(Vec3{_trackerPosition.x, _trackerPosition.y, 0})
        .anchored()
        .onlyX()
        .seconds(kTrackerSlideSeconds)
        .ease(Ease::InSine);
    sendStep("tutorial_walkingStick");
}

/// The stick comes to where the thumb lands, and the arrow goes with it, nodding along its own axis once a second.
void InGameTutorial::swayJoystickArrow() {
    if (joystick->position() != _joystickPosition) {
        _joystickPosition = joystick->position();
        _joystickTutorialArrowPosition = _joystickPosition;
    }
    // Within each second the sine climbs from 0 through 0.71 at the half to nearly 1, then drops
    // back to 0.
    const float sway = std::sin(std::numbers::pi_v<float> * std::fmod(0.5f * Time::now(), 0.5f));
    const float turn = joystickTutorialArrow->localEulerAngles().z * std::numbers::pi_v<float> / 180;
    // The arrow's own up axis, scaled by the sway: unturned it points along (0, 1), and turned by
    // 90 degrees along (-1, 0).
    const Vec3 along = Vec3{-std::sin(turn), std::cos(turn), 0} * (sway * joystickArrowSway);
    const Ref<SceneObject> parent = joystickTutorialArrow->parent();
    // Scaled by the parent so that the sway keeps its size relative to the rest of the layout;
    // without a parent it is taken in world units.
    const Vec3 offset = parent ? parent->directionToWorld(along) * parent->worldScale().y : along;
    joystickTutorialArrow->setPosition(_joystickTutorialArrowPosition + offset);
}

// Serves states 3 and 17. A time of 0 keeps the line up until another text replaces it or the box
// is hidden.
void InGameTutorial::followTheArrowIndicator() {
    ++_tutorialState;
    robotSays("TUTORIAL_FOLLOW_ARROW", 0);
}

void InGameTutorial::ambush(float distanceToObjective, float distanceToPlayer, float spawnRadius, int numEnemies) {
    // The limit is squared to match the measured distance: 15 becomes 225. A negative limit skips
    // the test and springs the ambush at once.
    if (distanceToObjective >= 0 && distanceToCurrentObjective() >= distanceToObjective * distanceToObjective) return;
    // Raised before the branches, which tell the two ambushes apart by the new state.
    ++_tutorialState;
    if (_tutorialState == kFirstAmbushStopped) {
        start(spawnEnemies(numEnemies, spawnRadius, distanceToPlayer));
        holdForAction("TUTORIAL_HOLD_TO_SHOT");
        sendStep("tutorial_shot");
    } else if (_tutorialState == kGrenadeAmbushStopped) {
        start(spawnEnemiesForGranade(numEnemies, spawnRadius, distanceToPlayer));
        holdForAction("TUTORIAL_USE_GRENADE");
    }
}

void InGameTutorial::showTapToShot() {
    ++_tutorialState;
    // Read after the clock has stopped, so shots fired during the delay before the stop do not
    // pass the lesson.
    _attackButtonUseCount = attackButton->find<AttackButton>()->getClickCount();
    setHandIndicatorUIPosition(attackButton, false);
    focusAttackButton();
}

void InGameTutorial::tapToShot() {
    if (attackButton->find<AttackButton>()->getClickCount() <= _attackButtonUseCount) return;
    ++_tutorialState;
    resumeAfterAction();
    robotSays("TUTORIAL_FOLLOW_ARROW", 0);
    sendStep("tutorial_enemies1");
}

void InGameTutorial::showTurretButton() {
    if (distanceToNest() >= kTurretDistance) return;
    ++_tutorialState;
    holdForAction("TUTORIAL_TAP_TO_DEPLOY_TURRET");
    showSkillSlot(kTurretSlot);
    sendStep("tutorial_turretInfo");
}

void InGameTutorial::placeTurret() {
    // Passes only at exactly one instance in the slot; none or several keep the state waiting.
    if (_levelController->getSlot(kTurretSlot)->getInstanceCount() != 1) return;
    ++_tutorialState;
    resumeAfterAction();
    sendStep("tutorial_turretTap");
}

void InGameTutorial::enterTheCircle() {
    ++_tutorialState;
    robotSays("TUTORIAL_ENTER_THE_CIRCLE", 0);
    sendStep("tutorial_objectiveInfo");
}

void InGameTutorial::initEliminateEnemiesFromTheHive() {
    // A nest circle that has not been found counts as inactive, so this waits for it too.
    if (!isActivated(_nestObjectiveCircle)) return;
    ++_tutorialState;
    robotClears(0);
    sendStep("tutorial_objectiveCircle");
}

void InGameTutorial::eliminateEnemiesFromTheHive() {
    if (MissionController::Instance()->getCurrentObjectiveProgress() < 1) return;
    ++_tutorialState;
    if (_robotFriendText) _robotFriendText->showText("");
    // The opposite of the circle's state, so that the first bomb hint always fits.
    _inTheCircle = !isActivated(_nestObjectiveCircle);
    sendStep("tutorial_enemyHiveKilled");
    sendStep("tutorial_objective1Done");
}

void InGameTutorial::plantBomb() {
    if (SceneObject::findByName("bomb(Clone)")) {
        ++_tutorialState;
        if (_robotFriendText) _robotFriendText->showText("");
    }
    showBombHints();
}

void InGameTutorial::showBombHints() {
    const bool inside = isActivated(_nestObjectiveCircle);
    // Called on every late update of the bomb state, but it speaks only when the hero has crossed
    // the circle's edge since the last hint.
    if (inside == _inTheCircle) return;
    _inTheCircle = inside;
    robotSays(inside ? "TUTORIAL_STAY_IN" : "TUTORIAL_PLANT_BOMB", 0);
}

void InGameTutorial::showUseGrenade() {
    ++_tutorialState;
    showSkillSlot(kGrenadeSlot);
    sendStep("tutorial_enemies2");
    sendStep("tutorial_granadeInfo");
}

void InGameTutorial::useGrenade() {
    // The slot's cooldown is the sign that the grenade was used; useMedkit reads its own slot the
    // same way.
    if (!_levelController->getSlot(kGrenadeSlot)->isInCooldown()) return;
    ++_tutorialState;
    resumeAfterAction();
    sendStep("tutorial_granadeTap");
}

void InGameTutorial::showKillElite() {
    ++_tutorialState;
    robotSays("TUTORIAL_KILL_THE_ELITE", 0);
    sendStep("tutorial_elite_info");
}

void InGameTutorial::killElite() {
    // Any other objective name ends this state, so the elite must already be the current objective
    // when state 23 begins, or the lesson would pass at once.
    if (MissionController::Instance()->getCurrentObjectiveName() == "OBJECTIVE_KILL_ELITE") return;
    ++_tutorialState;
    if (_robotFriendText) _robotFriendText->showText("");
    sendStep("tutorial_objective2Done");
}

void InGameTutorial::showLocateTheWarp() {
    ++_tutorialState;
    robotSays("TUTORIAL_LOCATE_WARP", 0);
}

void InGameTutorial::showMedkitButton() {
    if (_medkitSkillIndex < 0 || !_playerHealth) return;
    // A pack used before the lesson starts keeps the state here from then on, and no lesson is
    // shown; noteHealthPackUse records that use as completion.
    if (GameData::Instance()->getItemUsed(_medkitSkillIndex) > _medkitUseCount) return;
    const float share = _playerHealth->getHealthPercentage();
    // A share of 0.79 starts the lesson and 0.8 does not. A hero with no health left is passed
    // over.
    if (_playerHealth->getHealth() <= 0 || share >= kHealthPackHealthShare) return;
    ++_tutorialState;
    showSkillSlot(_medkitSkillIndex);
    _playerHealth->setHitEffectIntensity(kHeldHitEffect);
    holdForAction("TUTORIAL_USE_MEDKIT");
}

void InGameTutorial::useMedkit() {
    if (!_levelController->getSlot(_medkitSkillIndex)->isInCooldown()) return;
    ++_tutorialState;
    // Takes back the effect that showMedkitButton had held at half strength through the stop.
    _playerHealth->setHitEffectIntensity(0);
    resumeAfterAction();
}

}  // namespace corvane
