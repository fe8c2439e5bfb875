#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"

namespace corvane {

class Animator;
class AttackHandler;
class BulletHandler;
class TargetChaseHandler;

/// One thing that a boss can do. Every boss has its own clone, so an action keeps its run state in its members.
///
/// A subclass begins in `onStart` and finishes with `callActionEnded`, which may come inside `onStart`. It can be
/// stopped at any moment: what it began through `run` and `removeAtEnd` is then undone for it, and a pose that it holds
/// is left as it is.
class BossAction : public Asset {
public:
    /// Once for each clone, before its first start. The steps of a sequence get only the first form.
    virtual void Initialize() {}
    virtual void Initialize(Ref<SceneObject> /*owner*/) { Initialize(); }
    /// `parent` is the boss. It stands in for a missing `target`.
    void StartAction(Ref<SceneObject> parent, Ref<SceneObject> target);
    /// Never raises `ActionEnded`. Harmless when nothing runs.
    void StopAction();
    /// Gets every named event of the boss's clips while this action runs.
    virtual void AnimationEvent(std::string_view /*name*/) {}
    /// Whether a freeze stops it now. A death always does.
    virtual bool isInterruptible() const { return true; }

    /// From -180 to 180: how far `target` is clockwise from where `parent` faces.
    static float getParentTargetAngle(const SceneObject& parent, const SceneObject& target);

    /// It has finished by itself.
    Event<> ActionEnded;

protected:
    virtual void onStart() = 0;
    /// Undoes whatever else a start leaves. It comes at most once for each start, and never after the action's own end.
    /// The scene may be closing, so check every reference: use `findOnBoss`, not `boss()`.
    virtual void onStop() {}

    /// Also releases the pose and removes what was given to `removeAtEnd`.
    void callActionEnded();
    /// For an action that cannot run: logs why, and ends.
    void giveUp(std::string_view reason);
    /// `run(endAfter(0.5f))`, or the last wait of a routine.
    Routine endAfter(float delay);

    /// Hosts a routine on the level controller, until it ends or the action is stopped.
    RoutineHandle run(Routine routine);
    /// The same for what goes on after a stop, such as a fuse.
    static RoutineHandle runDetached(Routine routine);
    /// These are destroyed when the action ends or is stopped. Both give their argument back.
    Ref<SceneObject> removeAtEnd(Ref<SceneObject> object);
    template <std::derived_from<Component> T>
    Ref<T> removeAtEnd(Ref<T> component) {
        addedComponents.emplace_back(component);
        return component;
    }

    /// A mover, removed at the end, that takes the boss to `destination` and leads it when it moves.
    Ref<TargetChaseHandler> addChaser(SceneObject& destination, float speed, float degreesPerSecond);

    /// Started, and neither ended nor stopped since.
    bool isRunning() const { return isUnderWay; }

    /// Those of the latest start.
    SceneObject& boss() const { return *bossObject; }
    SceneObject& target() const { return targetObject ? *targetObject : *bossObject; }
    /// None too when the boss is gone.
    template <class T>
    Ref<T> findOnBoss() const {
        return bossObject ? bossObject->find<T>() : Ref<T>();
    }
    /// None when the boss has no descendant of that name.
    Ref<SceneObject> findBone(std::string_view boneName) const;
    Vec3 toTarget() const { return target().position() - boss().position(); }
    float distanceToTarget() const { return toTarget().length(); }
    float angleToTarget() const { return getParentTargetAngle(boss(), target()); }
    /// Zero for a target without a mover.
    Vec3 targetVelocity() const;

    /// None for a boss that has none; the calls below then do nothing.
    Ref<Animator> animator() const;
    void setTrigger(const std::string& trigger) const;
    void setBool(std::string_view parameter, bool value) const;
    /// Sets the first trigger now, and the second at `releasePose` or at the end, but not at a stop.
    void holdPose(const std::string& onTrigger, std::string offTrigger);
    void releasePose();

    /// Times the difficulty's multiplier, as it was at the latest start.
    float scaled(float damage) const { return damage * damageMultiplier; }
    /// Grows the pool by its row's initial size.
    static void createPool(PoolIds projectileId);
    /// A pooled bullet, placed and armed with `damage` as it is given, for the caller to aim. None without a pool.
    static Ref<BulletHandler> takeBullet(PoolIds id, Vec3 position, float speed, float damage,
                                         Ref<AttackHandler> owner);
    /// The owner of the boss's own bullets; may be none.
    Ref<AttackHandler> bossAttack() const;
    /// Hits `unit` in the boss's name if it is on the hero's side, and tells whether it is.
    bool hitIfFriendly(const SceneObject& unit, float damage, Vec3 force = {}) const;
    void hitFriendsInArea(Vec3 centre, float radius, float damage, Vec3 force = {}) const;

    static void playSound(SoundIds sound);

private:
    void cleanUp();

    Ref<SceneObject> bossObject;
    Ref<SceneObject> targetObject;
    float damageMultiplier = 1;
    bool isUnderWay = false;

    std::vector<RoutineHandle> routines;
    std::vector<Ref<SceneObject>> addedObjects;
    std::vector<Ref<Component>> addedComponents;
    std::string poseOff;
};

}  // namespace corvane
