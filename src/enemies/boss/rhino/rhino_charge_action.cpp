/*
 * Takes the rhino through aiming, charging and a stun, all on one clock. While he aims, a wall
 * sensor on the boss can call the charge off; the charge swaps it for a homing mover and a
 * collision handler that reports what he hits. A hit or the end of the charge time leads to
 * StartStunMode, which removes these helpers and sets the clock back to 0. The stun then runs to
 * StunTime, and onStop undoes poses, arrows, effect and damage multiplier.
 */
#include "enemies/boss/rhino/rhino_charge_action.h"

#include "combat/camera/camera_follow.h"
#include "combat/health/health_handler.h"
#include "combat/movement/homing_movement_handler.h"
#include "enemies/boss/rhino/charge_indicator_arrows.h"
#include "enemies/boss/rhino/rhino_contacts.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr float kHomingDegreesPerSecond = 40;
/// He no longer follows a hero who has stepped further aside than this.
constexpr float kWidestHomingAngle = 45;

}  // namespace

void RhinoChargeToPlayerAction::describe(Type<RhinoChargeToPlayerAction>& type) {
    DESCRIBE_FIELDS(type, PreChargeTimeMin, PreChargeTimeMax, ChargeTimeMin, ChargeTimeMax, ChargeSpeedMin,
                    ChargeSpeedMax, Damage, InStunHitDamageMultiplier, StunAfterCollisionTimeMin,
                    StunAfterCollisionTimeMax, StunAfterFatigueTimeMin, StunAfterFatigueTimeMax, StunParticleTemplate,
                    StunParticlePossition, StunParticleScale, StunParticleRotation, StunSound, LoopStunSound,
                    CollishionCammeraShakeStrength, CollishionCammeraShakeTime, PlayerRecoilTime, PlayerRecoilSpeed);
}

void RhinoChargeToPlayerAction::onStart() {
    // Checked once here, because aim, charge and ShowStunVFX use the arrows without asking again.
    if (!findOnBoss<ChargeIndicatorArrows>()) return giveUp("the boss has no charge arrows");
    TargetPosition = target().position();
    PreChargeTime = Random::range(PreChargeTimeMin, PreChargeTimeMax);
    ChargeTime = Random::range(ChargeTimeMin, ChargeTimeMax);
    ChargeSpeed = Random::range(ChargeSpeedMin, ChargeSpeedMax);
    StunCollisionTime = Random::range(StunAfterCollisionTimeMin, StunAfterCollisionTimeMax);
    StunFatigueTime = Random::range(StunAfterFatigueTimeMin, StunAfterFatigueTimeMax);

    setBool("IsMoving", false);
    setBool("IsPreCharging", true);
    const auto wallSensor = removeAtEnd(boss().add<RhinoPreChargeCollisionDetectionHandler>());
    wallSensor->ContactStayAction = {this, &RhinoChargeToPlayerAction::PreChargeHitRegisteredAction};
    PreChargeCollisionDetectionHandler = wallSensor;
    startClock(Tick::Fine);
}

void RhinoChargeToPlayerAction::onStop() {
    // Without this the next start would go straight on with the stun instead of aiming.
    IsStunned = false;
    HideStunVFX();
    standStill();
    if (const Ref<ChargeIndicatorArrows> arrows = findOnBoss<ChargeIndicatorArrows>()) arrows->Hide();
    ApplyInStunDamageMoltiplier(1);
}

bool RhinoChargeToPlayerAction::tick() {
    // The stun is tested before the phases, because its clock starts again at 0 and would
    // otherwise read as aiming. With a PreChargeTime of 1 and a ChargeTime of 3 he aims up to 1
    // and charges up to 4; a fatigue of 1.5 then counts from 0 again.
    if (IsStunned && ActionTime >= StunTime) {
        onStop();
        return false;
    }
    if (IsStunned) {
        ShowStunVFX();
    } else if (ActionTime < PreChargeTime) {
        aim();
    } else if (ActionTime < PreChargeTime + ChargeTime) {
        charge();
    } else {
        StartStunMode(StunFatigueTime);
    }
    return true;
}

void RhinoChargeToPlayerAction::aim() {
    setBool("IsPreCharging", true);
    setBool("IsCharging", false);
    // Show ignores the call while the arrows are on, so it can be repeated at each tick.
    findOnBoss<ChargeIndicatorArrows>()->Show(target());
    RotateToTarget();
}

void RhinoChargeToPlayerAction::charge() {
    // The mover doubles as the mark that the charge has begun: the first tick sets everything up,
    // and later ones just hold him down.
    if (HomingHandler) return keepOnGround();
    // Measured before the mover is added, since keepOnGround brings him back to this height for
    // the rest of the charge.
    groundHeight = boss().position().y;
    // From here on a wall should stun him and not cancel the action, so the sensor goes before the
    // charge's own handler comes.
    destroyNow(PreChargeCollisionDetectionHandler);
    findOnBoss<ChargeIndicatorArrows>()->Hide();

    const auto mover = removeAtEnd(boss().add<HomingMovementHandler>());
    mover->speed = ChargeSpeed;
    mover->AngularSpeed = kHomingDegreesPerSecond;
    mover->MaxHomingAngle = kWidestHomingAngle;
    mover->setTarget(Ref(&target()));
    HomingHandler = mover;

    const auto horn = removeAtEnd(boss().add<RhinoCollisionDetectionHandler>());
    horn->DamageAmount = Damage;
    horn->HitRegisteredAction = {this, &RhinoChargeToPlayerAction::HitRegisteredAction};
    CollisionDetectionHandler = horn;

    setBool("IsPreCharging", false);
    setBool("IsCharging", true);
}

void RhinoChargeToPlayerAction::keepOnGround() const {
    boss().setPosition(boss().position().withY(groundHeight));
    // Keeps the heading and drops any pitch or roll that the steering has added.
    boss().setEulerAngles({0, signedAngle(Vec3::forward(), boss().forward().flat(), Vec3::up()), 0});
}

// Leaning on a wall while aiming ends the action without a stun. The end is reported here because
// it does not come from tick giving false.
void RhinoChargeToPlayerAction::PreChargeHitRegisteredAction() {
    if (ActionTime >= PreChargeTime) return;
    StopAction();
    callActionEnded();
}

void RhinoChargeToPlayerAction::HitRegisteredAction(Ref<SceneObject> player, Vec3 direction) {
    // A wall comes with no player and a zero direction. The blow has already been dealt by now, so
    // a player whom it killed is not carried off.
    if (player && player->find<HealthHandler>()->getHealth() > 0 && direction != Vec3::zero()) {
        RhinoCollisionMovingPlayer& push = *player->add<RhinoCollisionMovingPlayer>();
        push.MovementDirection = direction;
        push.MovementTime = PlayerRecoilTime;
        push.MovementSpeed = PlayerRecoilSpeed;
    }
    if (CollishionCammeraShakeStrength > 0) {
        CameraFollow::ofLevel()->shake(CollishionCammeraShakeTime, CollishionCammeraShakeStrength, TargetPosition);
    }
    StartStunMode(StunCollisionTime);
}

void RhinoChargeToPlayerAction::StartStunMode(float stunTime) {
    // No later tick will correct him once the mover is gone, so he is set level a last time.
    if (HomingHandler) keepOnGround();
    // Removing the collision handler at once also keeps further contacts from starting the stun
    // anew.
    ClearHandlers();
    ActionTime = 0;
    IsStunned = true;
    StunTime = stunTime;
    // Must come before the stunned pose is set, because standStill clears that one too.
    standStill();
    setBool("IsStunned", true);
    // Lasts until onStop puts the multiplier back to 1.
    ApplyInStunDamageMoltiplier(InStunHitDamageMultiplier);
}

void RhinoChargeToPlayerAction::ClearHandlers() {
    for (const Ref<Component>& handler :
         {PreChargeCollisionDetectionHandler, HomingHandler, CollisionDetectionHandler}) {
        destroyNow(handler);
    }
}

void RhinoChargeToPlayerAction::ApplyInStunDamageMoltiplier(float value) const {
    if (const Ref<HealthHandler> health = findOnBoss<HealthHandler>()) health->StunModeHitDamageMultiplier() = value;
}

void RhinoChargeToPlayerAction::ShowStunVFX() {
    // Called at each stunned tick; the effect that exists already keeps it and its sound from
    // starting twice.
    if (stunEffect || !StunParticleTemplate) return;
    const Ref<SceneObject> mount = findOnBoss<ChargeIndicatorArrows>()->ChargeStunParticlesBoneMountObject;
    // Hangs on the bone if one is named, else on the boss. The place, turn and scale below are
    // relative to that parent.
    stunEffect = instantiate(StunParticleTemplate, mount ? *mount : boss());
    stunEffect->setLocalPosition(StunParticlePossition);
    stunEffect->setLocalEulerAngles(StunParticleRotation);
    stunEffect->setLocalScale(StunParticleScale);
    playSound(StunSound);
}

void RhinoChargeToPlayerAction::HideStunVFX() {
    // The sound starts together with the effect, so without one there is no loop to stop.
    if (!stunEffect) return;
    if (LoopStunSound && AudioManager::Instance()) AudioManager::Instance()->stopSoundLoop(StunSound);
    destroy(std::exchange(stunEffect, {}));
}

}  // namespace corvane
