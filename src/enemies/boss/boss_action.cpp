/*
 * Carries one boss action from StartAction through the subclass's onStart to one of two ends.
 * callActionEnded is the action's own end and raises ActionEnded; StopAction comes from outside,
 * stops the routines and raises nothing. Both pass through cleanUp, which removes what the action
 * added for its run. The rest serves subclasses: it hosts routines on the level controller, drives
 * the animator, takes pooled bullets and hits friendly units.
 */
#include "enemies/boss/boss_action.h"

#include <utility>

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/movement/movement_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "combat/pooled_effects.h"
#include "combat/projectiles/bullet_handler.h"
#include "engine/animation/animator.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "state/config/pool_config.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/util/scene_object_extension.h"

namespace corvane {
namespace {

// The same for each mover that addChaser sets up; an action chooses only the destination, the
// speed and the turning rate.
constexpr float kArrivalDistance = 1;
constexpr float kLeadFromSeconds = 0.5f;
constexpr float kLongestLeadSeconds = 4;
constexpr float kShortestWalkSeconds = 0.25f;

}  // namespace

void BossAction::StartAction(Ref<SceneObject> parent, Ref<SceneObject> target) {
    bossObject = parent;
    targetObject = target;
    damageMultiplier = GameData::Instance()->getDamageDifficultyMultiplier();
    // Set before onStart, which may itself call callActionEnded. Set afterwards, it would mark an
    // action that has already ended as running, and a later stop would call onStop for it.
    isUnderWay = true;
    onStart();
}

void BossAction::StopAction() {
    // The list is emptied before the first stop, so nothing that a stop sets off can change the
    // list being walked. Routines go before onStop, which then has no step of theirs to compete
    // with.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.stop();
    if (std::exchange(isUnderWay, false)) onStop();
    // A stopped boss stays in his pose until his next action takes him out of it.
    poseOff.clear();
    // The pose's off trigger must be forgotten by now, or releasePose in here would set it.
    cleanUp();
}

void BossAction::callActionEnded() {
    // The event comes last, so a listener finds the flag down, the pose released and the additions
    // removed. Routines are not stopped here: the caller may be one of them, as endAfter is.
    isUnderWay = false;
    cleanUp();
    ActionEnded();
}

void BossAction::giveUp(std::string_view reason) {
    Debug::LogWarning("The boss action '" + name() + "' cannot run: " + std::string(reason));
    callActionEnded();
}

Routine BossAction::endAfter(float delay) {
    co_await seconds(delay);
    callActionEnded();
}

void BossAction::cleanUp() {
    releasePose();
    for (const Ref<SceneObject>& object : std::exchange(addedObjects, {})) destroy(object);
    // At once, or the next step of a sequence would find them on the boss.
    for (const Ref<Component>& component : std::exchange(addedComponents, {})) destroyNow(component);
}

RoutineHandle BossAction::run(Routine routine) {
    const RoutineHandle handle = runDetached(std::move(routine));
    // Finished handles are dropped at each new run, so an action that starts many short routines
    // does not pile them up.
    std::erase_if(routines, [](const RoutineHandle& old) { return !old.isRunning(); });
    routines.push_back(handle);
    return handle;
}

RoutineHandle BossAction::runDetached(Routine routine) {
    const Ref<LevelController> level = LevelController::Instance();
    return level ? level->start(std::move(routine)) : RoutineHandle();
}

Ref<SceneObject> BossAction::removeAtEnd(Ref<SceneObject> object) { return addedObjects.emplace_back(object); }

Ref<TargetChaseHandler> BossAction::addChaser(SceneObject& destination, float speed, float degreesPerSecond) {
    const Ref<TargetChaseHandler> mover = removeAtEnd(boss().add<TargetChaseHandler>());
    mover->speed = speed;
    mover->maxAngleDelta = degreesPerSecond;
    mover->maxDistance = kArrivalDistance;
    mover->timeCompensationLimit = kLeadFromSeconds;
    mover->maxTimeCompensation = kLongestLeadSeconds;
    mover->minMovementTime = kShortestWalkSeconds;
    mover->setTarget(&destination);
    return mover;
}

float BossAction::getParentTargetAngle(const SceneObject& parent, const SceneObject& target) {
    // Both vectors are flattened, so height plays no part: for a boss facing (0, 0, 1), a target
    // at offset (1, 5, 1) is 45 degrees to the side, just as at (1, 0, 1).
    return signedAngle(parent.forward().flat(), (target.position() - parent.position()).flat(), Vec3::up());
}

Ref<SceneObject> BossAction::findBone(std::string_view boneName) const {
    return SceneObjectExtension::FindDeepChild(boss(), boneName);
}

Vec3 BossAction::targetVelocity() const {
    const Ref<MovementHandler> mover = target().find<MovementHandler>();
    return mover ? mover->getDirectionVector() * mover->speed : Vec3();
}

Ref<Animator> BossAction::animator() const { return bossObject ? bossObject->findInChildren<Animator>() : nullptr; }

void BossAction::setTrigger(const std::string& trigger) const { setBool(trigger, true); }

void BossAction::setBool(std::string_view parameter, bool value) const {
    if (const Ref<Animator> found = animator()) found->setBool(parameter, value);
}

void BossAction::holdPose(const std::string& onTrigger, std::string offTrigger) {
    // There is room for one pose: a second call before releasePose replaces the first one's off
    // trigger, which is then not set.
    poseOff = std::move(offTrigger);
    setTrigger(onTrigger);
}

void BossAction::releasePose() {
    if (poseOff.empty()) return;
    // Emptied as it is used, so the cleanUp that follows an early release does not set the trigger
    // again.
    setTrigger(std::exchange(poseOff, {}));
}

void BossAction::createPool(PoolIds projectileId) {
    if (PoolConfig::getSpecs(projectileId)) PoolConfig::addOnDemand(projectileId);
}

Ref<BulletHandler> BossAction::takeBullet(PoolIds id, Vec3 position, float speed, float damage,
                                          Ref<AttackHandler> owner) {
    const Ref<SceneObject> shot = placeFromPool(id, position);
    const Ref<BulletHandler> bullet = shot ? shot->find<BulletHandler>() : nullptr;
    if (bullet) bullet->init(speed, 0, damage, DamageType::TYPE_DEFAULT, owner, 0);
    return bullet;
}

Ref<AttackHandler> BossAction::bossAttack() const { return findOnBoss<AttackHandler>(); }

bool BossAction::hitIfFriendly(const SceneObject& unit, float damage, Vec3 force) const {
    const Ref<HealthHandler> health = unit.find<HealthHandler>();
    if (!health || health->type != HealthType::TYPE_FRIENDLY) return false;
    health->getHit(force, damage, DamageType::TYPE_DEFAULT, bossObject, false, "");
    return true;
}

void BossAction::hitFriendsInArea(Vec3 centre, float radius, float damage, Vec3 force) const {
    // The query names no side; hitIfFriendly passes over units without health and those of another
    // type.
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(centre, radius)) {
        if (unit.obj) hitIfFriendly(*unit.obj, damage, force);
    }
}

void BossAction::playSound(SoundIds sound) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->playSound(sound);
}

}  // namespace corvane
