#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "shell/audio/sound_ids.h"
#include "skills/weapons/weapon_ids.h"
#include "state/resetable.h"
#include "state/simple_callback.h"

namespace corvane {

class AttackTarget;
class ClipPlayer;
class HealthHandler;
struct WeaponSpecs;

/// The weapon of a unit. A brain or controller gives it a target; it decides each frame whether to attack, plays the
/// attack clip, and lands the blow at the clip's point of contact.
class AttackHandler : public Component, public IResetable {
public:
    static void describe(Type<AttackHandler>& type);
    AttackHandler();
    ~AttackHandler() override;

    void reset() override;

    /// The target is dropped when it dies or is switched off.
    virtual void setTarget(Ref<SceneObject> target);
    virtual Ref<SceneObject> getTarget() const { return _attackTarget; }
    /// The best hostile unit in range and in sight, or else the best neutral one.
    Ref<SceneObject> getClosestTarget() const;
    void setClosestTarget() { setTarget(getClosestTarget()); }
    virtual bool isTargetingAllowed() const { return !preventAttacks; }
    /// Whether the target is one that attackers do not stop for.
    bool isZeroPriority() const;

    /// The unit keeps a copy of the row. Null logs an error and leaves it with a weapon that does nothing.
    virtual void equipWeapon(const WeaponSpecs* row);
    /// Before anything is equipped, the table's row for `weaponId`.
    const WeaponSpecs& getSpecs() const;
    virtual float getRange() const;
    /// For this unit alone.
    void setRange(float range);
    /// A hit deals this times `dmgModifier`.
    virtual float getDamage() const;
    virtual float getFirerateModifier() const { return attackIntervalModifier; }
    void SetCustomDamageMultiplier(float factor);
    float GetCustomDamagerMultiplier() const { return customDamageMultiplier; }
    /// What kills with this weapon are credited to: the id of its skill, or else the name of its row.
    const std::string& GetWeaponSkillID();
    /// The name of the clip that each attack plays; empty for none.
    const std::string& getAttackAnimation() const { return attackAnimation; }

    /// The range counts from surface to surface.
    virtual bool isInAttackRange(Ref<SceneObject> target) const;
    virtual bool isInAttackRange() const { return isInAttackRange(_attackTarget); }
    /// Whether the aim measured this frame was good enough to attack.
    bool isAllowedAttackAngle() const;
    /// Degrees between the aim and the target; -1 in a frame in which no attack was tried.
    float getCurrentAngle() const { return _currentAttackAngle; }
    Vec3 getLocalForward() const { return _localForward; }

    /// Still within the fire interval of the last attack.
    bool isFiring() const;
    /// Still within the clip of the last attack, with a target.
    virtual bool isAttacking() const;
    float getAttackTimestamp() const { return _attackStamp; }
    /// Attacks once as soon as the fire interval allows, whatever the range and `allowAttack` say.
    void forceFire() { _forceFire = true; }

    /// These bracket a burst of continuous fire.
    virtual void attackStarted() { _isAttackStarted = true; }
    virtual void attackEnded();
    /// Without a fixed volume, the sound fades with the distance from the hero.
    virtual void playAttackSound(bool hasFixedVolume, float volume);
    virtual void enemyKilled() {}
    virtual void enemyHit() {}

    WeaponIds weaponId = WeaponIds::WEAPON_PLAYER_DEFAULT;
    /// This unit's factor on the damage of its weapon.
    float damageBase = 1;
    bool damageScalesWithDifficulty = false;
    bool damageScalesInMultiplayer = true;
    /// `damageBase` with the difficulty and the custom factor; worked out anew at every reset.
    float dmgModifier = 1;
    float attackIntervalModifier = 1;

    /// The part that turns towards the target: a turret's head, a torso.
    Ref<SceneObject> rotatedTransform;
    /// Turns it between attacks too.
    bool keepRotated = false;
    /// Degrees a second; negative turns at once.
    float maxAngleDelta = -1;

    /// Stops attacks and target searches until the next reset.
    bool preventAttacks = false;
    /// The trigger: while it is off, only `forceFire` attacks.
    bool allowAttack = true;
    SoundIds attackSound = SoundIds::SOUND_NONE;
    /// Raised when a blow has been struck, hit or miss, and for each projectile.
    SimpleCallback attackCallback;

protected:
    void onCreate() override { reset(); }
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    /// What follows the start of an attack. A stun cancels it.
    virtual Routine delayedAttack();

    bool hasWeapon() const { return _specs != nullptr; }
    /// A blow that has begun reaches farther than the range at which it begins.
    bool isTargetWithinBlow() const;
    void hitTarget(float damage, std::string_view sourceId);

    /// Seconds from the start of an attack to its point of contact.
    float _contactDelay = 0;
    float _attackStamp = -1;
    bool _isAttackStarted = false;
    /// Seconds since `attackStarted`.
    float currentAttackDuration = 0;

private:
    void updateDamageModifier();
    void setUpAnimation();
    void dropLostTarget();
    float measureAttackAngle() const;
    void attack();
    Routine playSoundLater(SoundIds sound, bool hasFixedVolume, float volume);

    /// The name of a clip of the unit's `ClipPlayer`; may be empty.
    std::string attackAnimation;
    float attackAnimationSpeed = 1;
    /// The share of the clip at which the blow lands or the shot leaves.
    float attackContactDelay = 0;
    /// The clip runs on from one attack to the next.
    bool attackIsLooping = false;
    float attackSoundDelay = 0;
    float customDamageMultiplier = 1;

    mutable std::unique_ptr<WeaponSpecs> _specs;
    std::string weaponStringID;
    Ref<ClipPlayer> _animation;
    float _attackDuration = 0;
    Ref<Collider> _collider;
    float _selfColliderRadius = 0;

    Ref<SceneObject> _attackTarget;
    Ref<AttackTarget> _targetAttackTarget;
    Ref<HealthHandler> _targetHealthHandler;
    float _attackTargetColliderRadius = 0;

    Vec3 _localForward;
    float _currentAttackAngle = -1;
    bool _forceFire = false;
};

}  // namespace corvane
