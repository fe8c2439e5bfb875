#pragma once

#include <string>

#include "enemies/enemy_ids.h"
#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "state/config/pool_ids.h"
#include "state/resetable.h"

namespace corvane {

class Animator;
class AttackHandler;
class ClipPlayer;
class HealthHandler;
class MovementHandler;
class RigidBody;
class StatusEffectHandler;

/// The brain of an enemy, a turret or the robot companion. It neither moves nor shoots: it gives the unit's mover and
/// attacker a target, switches them on and off, and sees the unit through its spawn and its death. Any part may be
/// missing.
class AIHandler : public Component, public IResetable {
public:
    static void describe(Type<AIHandler>& type);

    /// Goes for the best friendly unit anywhere in the level. Without one, the targets stay as they are.
    virtual void findTarget();
    virtual void kill() { kill(true, true); }
    /// Without `recordDeath` the enemy is removed as if it had never been spawned.
    virtual void kill(bool playDeathSound, bool recordDeath);
    /// Runs on every hit, and turns this unit and the allies around it against the attacker.
    virtual void attackedBy(Ref<SceneObject> attacker);
    void reset() override;

    /// Freeze and resume the unit's animation while a status effect holds it.
    void stopAnimation();
    void startAnimation();
    /// No decisions for that many seconds.
    void lockInternalState(float time);
    /// Also gives it to the run clip of a unit that animates through clips, so that the legs keep pace.
    void setRunAnimationSpeed(float speed);

    Vec3 getCenter() const;
    /// The bottom of its box collider is on the floor.
    bool isGrounded() const;
    /// Goes up each time the pool hands the unit out, which may be in the very frame of its death.
    int lifeNumber() const { return _lifeNumber; }

    /// The unit animates through an `Animator` instead of a `ClipPlayer`.
    bool isAnimationControllerActive = false;
    float runAnimationSpeed = 1;
    /// Names of clips of the `ClipPlayer`; any may be empty. The unit does nothing else until `spawn` has played.
    std::string run;
    std::string idle;
    std::string spawn;
    PoolIds spawnEffect = PoolIds::POOLED_UNNASSIGNED;
    SoundIds SpawnSoundEffect = SoundIds::SOUND_NONE;
    float SpawnSoundEffectProbability = 1;
    /// How much larger it is as a boss. An elite grows half as much.
    float BossModeScaler = 2.5f;
    EnemyIds enemyId = EnemyIds::ENEMY_NONE;
    bool recordKillFlag = true;
    SoundIds deathSound = SoundIds::SOUND_NONE;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

    void recordKillEvent();
    void CheckStarCondition();

    /// Gives the attacker and the mover the same target.
    void pursue(Ref<SceneObject> target, int priority);
    void setFighting(bool on);
    /// For a kind whose `reset` does not call this class's.
    void countNewLife() { ++_lifeNumber; }
    void playSound(SoundIds sound) const;

    int _targetPriority = 0;
    Ref<HealthHandler> _healthHandler;
    Ref<AttackHandler> _attackHandler;
    Ref<MovementHandler> _movementHandler;
    Ref<StatusEffectHandler> _statusHandler;
    Ref<ClipPlayer> _animation;
    Ref<Animator> currentAnimator;
    Ref<Collider> _collider;
    Ref<RigidBody> _rigidBody;
    bool _spawnPlayed = false;
    bool _spawnFinished = false;
    float _lastTargetCheckStamp = 0;
    bool _lockInternalState = false;

private:
    void removeIfOutOfTheWorld();
    void pinWhenGrounded();
    void decide();
    bool hasAllTargets() const;
    void beginSpawn();
    void finishSpawnWhenRisen();
    void animate();
    void setAnimatorStopped(bool stopped);
    void dropDeathCallbacks();
    Routine unlockAfter(float time);

    /// The height of the pivot above the bottom of the box collider, before scaling.
    float _groundedY = 0;
    RoutineHandle _stateRoutine;
    bool isPoolCreated = false;
    int _lifeNumber = 0;
};

}  // namespace corvane
