/*
 * Drives the robot companion on top of the common AI: it follows the hero, chooses targets,
 * catches up when left behind and makes remarks. Health, speed and damage come from the equipped
 * class's robot skill when the robot starts, while the damage boost is applied again on each
 * enabling. Each frame drops a target that is out of range, looks for another, and lastly checks
 * the distance to the hero, which can overrule the choice just made.
 */
#include "skills/robot/robot_friend_controller.h"

#include "campaign/text/ingame_text_handler.h"
#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/movement/movement_handler.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "shell/localization/localizer.h"
#include "skills/robot/equipped_class.h"

namespace corvane {
namespace {

constexpr float kSettleSeconds = 1.5f;
constexpr float kSecondsBetweenChecks = 0.5f;
constexpr float kRemarkSpreadSeconds = 3;
constexpr float kLeftBehindDistance = 20;
constexpr float kCatchUpFactor = 3;

// Reads the value at the skill's current level only if the skill is unlocked and its class
// equipped; otherwise it uses level 0, so the robot still has base values.
float robotValue(const Skill::UpgradeType& type) {
    const Skill& skill = *equippedClass().RobotClassSkill;
    return skill.IsUnlockedAndClassEquipped() ? skill.GetSkillValue(type) : skill.GetSkillValue(type, 0);
}

}  // namespace

void RobotFriendController::describe(Type<RobotFriendController>& type) {
    type.base<AIHandler>();
    DESCRIBE_FIELDS(type, commentDeltaTime, maxCommentRandomDelay, LastIdNumber, IdPrefix);
}

void RobotFriendController::onEnable() {
    AIHandler::onEnable();
    // The pool's reset has worked the modifier out anew.
    applyDamageBoost();
}

void RobotFriendController::onStart() {
    AIHandler::onStart();
    _allowRetargeting = false;
    // The upper bound is included: with LastIdNumber 29 this loads 30 texts, ROBO_COMMENTS_0 to
    // ROBO_COMMENTS_29.
    for (int i = 0; i <= LastIdNumber; ++i) _randomComments.push_back(Localizer::text(IdPrefix + std::to_string(i)));
    _ingameText = findInChildren<IngameTextHandler>();
    takeClassValues();
    _healthHandler->addOnDeathCallback({this, &RobotFriendController::robotDied});
    spawnDelay();
}

void RobotFriendController::reset() {
    AIHandler::reset();
    // Restarts the wait, so a reused robot does not speak at once because of the time that passed
    // before.
    _lastRandomComment = Time::now();
    // A remark that was pending at its death was never made.
    _waitForCommentBeforeDelay = false;
    // Empty until onStart has looked it up, and a reset may come earlier.
    if (_ingameText) _ingameText->hideText();
}

void RobotFriendController::takeClassValues() {
    const CorvaneSkills& skills = skillCatalogue();
    _baseSpeed = robotValue(skills.FasterMovementUpgrade);
    // The boost is a fraction on top of one: 0.2 turns a skill value of 100 into a maximum health
    // of 120.
    const float healthFactor = GameData::Instance()->robotHPBoost + 1;
    _healthHandler->setMaxHealth(toInt(robotValue(skills.IncreasedHealthUpgrade) * healthFactor));
    if (_attackHandler) _attackHandler->damageBase = robotValue(skills.DamageIncreaseUpgrade);
    applyDamageBoost();
}

void RobotFriendController::applyDamageBoost() {
    if (!_attackHandler) return;
    // Setting the factor recomputes the modifier, so the base's bonus goes on afterwards.
    _attackHandler->SetCustomDamageMultiplier(_attackHandler->GetCustomDamagerMultiplier());
    _attackHandler->dmgModifier += GameData::Instance()->robotDamageBoost;
}

void RobotFriendController::spawnDelay() {
    object().setPosition(object().position().flat());
    // While kinematic the body is not moved by forces or collisions; spawnEnd gives it back to the
    // physics after 1.5 seconds.
    _rigidBody->setKinematic(true);
    callAfter(kSettleSeconds, &RobotFriendController::spawnEnd);
}

void RobotFriendController::spawnEnd() { _rigidBody->setKinematic(false); }

void RobotFriendController::robotDied() { GameData::Instance()->recordRobotDeath(); }

void RobotFriendController::onUpdate() {
    AIHandler::onUpdate();

    if (!_player) _player = levelHero();
    // Done before takeOverTarget, which can then choose a replacement in the same frame.
    if (_attackHandler && _attackHandler->getTarget() && !_attackHandler->isInAttackRange())
        _attackHandler->setTarget(nullptr);
    if (!_movementHandler->hasTarget() && _player) {
        _movementHandler->setTarget(_player);
        // Looked up together with setting the movement target, so takeOverTarget has no hero's
        // target to copy until the robot has begun to follow.
        _playerAttackHandler = _player->find<AttackHandler>();
    }
    if (_attackHandler) takeOverTarget();
    considerRemark();
    if (_player) keepUpWithHero();
}

// Alternates between the hero's target and the robot's own pick. Without a target it copies the
// hero's and allows a search, which replaces the copy once more than half a second has passed
// since the last one. The search withdraws that permission, so an enemy it finds is kept until it
// is lost; if it finds none, the hero's target is copied again.
void RobotFriendController::takeOverTarget() {
    if (_allowRetargeting && Time::now() - _lastTargetCheckStamp > kSecondsBetweenChecks) findTarget();
    if (_attackHandler->getTarget()) return;
    if (_playerAttackHandler) _attackHandler->setTarget(_playerAttackHandler->getTarget());
    _allowRetargeting = true;
}

void RobotFriendController::findTarget() {
    _lastTargetCheckStamp = Time::now();
    if (!_attackHandler) return;
    // Protects a target in range when the search is called from elsewhere. It does not stop the
    // call in takeOverTarget, which is made only while retargeting is allowed.
    if (!_allowRetargeting && _attackHandler->getTarget() && _attackHandler->isInAttackRange()) return;
    _attackHandler->setTarget(LevelInfo::Instance()->findClosestPriorityAdjusted(
        object().position(), false, HealthType::TYPE_HOSTILE, _attackHandler->getRange()));
    _allowRetargeting = false;
}

// Beyond 20 units the robot gives up its fight and moves at three times its base speed, so a base
// of 4 becomes 12. The speed is set on every call and falls back as soon as the robot is near
// again.
void RobotFriendController::keepUpWithHero() {
    const bool isLeftBehind = distance(object().position(), _player->position()) > kLeftBehindDistance;
    if (isLeftBehind && _attackHandler) _attackHandler->setTarget(nullptr);
    _movementHandler->speed = isLeftBehind ? _baseSpeed * kCatchUpFactor : _baseSpeed;
}

void RobotFriendController::considerRemark() {
    if (!_ingameText || _waitForCommentBeforeDelay || commentDeltaTime <= 0) return;
    // A fresh threshold every frame.
    const float threshold = Random::range(commentDeltaTime, commentDeltaTime + kRemarkSpreadSeconds);
    // With commentDeltaTime at 10, nothing is due in the first 10 seconds, and after 13 a remark
    // is due whatever was drawn. Because of the repeated draws it usually comes early in that
    // span.
    if (Time::now() - _lastRandomComment <= threshold) return;
    // Raised before the routine starts, since onUpdate keeps calling this during the routine's
    // wait and would otherwise start more remarks.
    _waitForCommentBeforeDelay = true;
    start(showText());
}

Routine RobotFriendController::showText() {
    co_await seconds(Random::range(0.0f, maxCommentRandomDelay));
    // The next interval counts from the moment the remark is made, not from when it fell due.
    _lastRandomComment = Time::now();
    _ingameText->showText(Random::pick(_randomComments));
    _waitForCommentBeforeDelay = false;
}

}  // namespace corvane
