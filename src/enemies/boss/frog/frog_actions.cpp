/*
 * Carries out the frog's four attacks: a hopping chase, a tongue grab with a bite, a jet of venom
 * and a leap. Each starts its routines in onStart, and the main one calls Finish when it is done.
 * The onStop methods undo what a stop at any moment could leave behind, such as a held pose, an
 * open jet or a frog in mid-air. Templates are loaded in Initialize, which must therefore come
 * before the chase, the venom or the leap starts.
 */
#include "enemies/boss/frog/frog_actions.h"

#include "combat/camera/camera_follow.h"
#include "combat/health/hazards.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/boss/frog/frog_area_attack_indicator.h"
#include "enemies/boss/frog/frog_behaviour_helper.h"
#include "enemies/boss/frog/frog_tongue_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "state/wait_utils.h"
#include "ui/motion/sine_movement.h"

namespace corvane {
namespace {

constexpr float kHopSpeed = 10;
constexpr float kHopTurnDegreesPerSecond = 100;
constexpr float kHopCheckSeconds = 0.045f;
constexpr int kChecksPerCloud = 10;
constexpr float kHopShakeSeconds = 0.3f;
constexpr float kHopShake = 0.8f;
/// The last wisps of a cloud are harmless.
constexpr float kHarmfulShareOfCloud = 0.9f;

constexpr float kSpitAnimationSpeed = 0.8f;
constexpr Vec3 kJetSway{0, 35, 0};
constexpr float kJetSwaySeconds = 0.8f;
constexpr int kVenomSteps = 10;
constexpr float kVenomStepSeconds = 0.1f;

constexpr float kLandingReach = 6;
constexpr float kLandingShove = 2;
constexpr float kLandingShakeSeconds = 0.5f;
constexpr float kLandingShake = 1;

}  // namespace

// The routines are stopped before the end is reported, so that one still turning the frog does not
// run on into whatever follows.
void FrogAction::Finish() {
    StopAction();
    callActionEnded();
}

void FrogAction::setAnimationSpeed(float speed) const {
    if (animator()) animator()->speed = speed;
}

void FrogChasePlayerAction::describe(Type<FrogChasePlayerAction>& type) {
    DESCRIBE_FIELDS(type, MaxChaseDuration, TargetDistance, SpeedModifier, PoisonCloudDuration,
                    PoisonCloudDamagePerSecond, PoisonCloudSoundId, MinimumTimeBetweenPoisonCloudSounds);
}

void FrogChasePlayerAction::Initialize() { cloudTemplate = loadTemplate("Prefabs/Particles/FrogPoisonCloud"); }

void FrogChasePlayerAction::onStart() {
    // With the time at 0, the first cloud of a chase sounds as soon as the clock has passed the
    // minimum gap, however recently an earlier chase made its sound.
    LastPoisonCloudSoundTime = 0;
    // Nothing has been started yet, so the end is reported directly, without Finish.
    if (distanceToTarget() <= TargetDistance) return callActionEnded();
    setAnimationSpeed(SpeedModifier);
    const Ref<TargetChaseHandler> mover = addChaser(target(), kHopSpeed * SpeedModifier, kHopTurnDegreesPerSecond);
    // The mover sets no distance of its own at which to stop; the loop in chase decides when the
    // frog is near enough.
    mover->minDistance = 0;
    setBool("Jump", true);
    run(chase(mover));
}

bool FrogChasePlayerAction::isInTheAir() const { return animator() && animator()->isInState("Enemy_Frog_Jump"); }

Routine FrogChasePlayerAction::chase(Ref<Component> mover) {
    const float endTime = Time::now() + MaxChaseDuration;
    // Time and distance are compared once per cloud, not once per check, so the chase can overrun
    // either limit by up to one round of ten checks.
    while (Time::now() < endTime && distanceToTarget() > TargetDistance) {
        SpawnPoisonCloud();
        for (int check = 0; check < kChecksPerCloud; ++check) {
            // The frog travels only while the jump clip plays, so he does not slide along the
            // ground between hops.
            mover->setEnabled(isInTheAir());
            // Ten checks of 0.045 seconds make a cloud about every 0.45 seconds. A modifier of 2
            // halves that to 0.225, in step with the faster hops.
            co_await seconds(kHopCheckSeconds / SpeedModifier);
        }
        if (isInTheAir()) CameraFollow::ofLevel()->shake(kHopShakeSeconds, kHopShake);
    }
    Finish();
}

void FrogChasePlayerAction::SpawnPoisonCloud() {
    const Ref<SceneObject> cloud = instantiate(cloudTemplate, boss().position(), boss().rotation());
    for (const Ref<ParticleSystem>& part : cloud->findAllInChildren<ParticleSystem>()) {
        // The systems are stopped while their times are changed and then played anew, so the cloud
        // lasts as long as the setting says.
        part->stop();
        part->duration = PoisonCloudDuration;
        part->lifetime = PoisonCloudDuration;
        part->play();
    }
    AreaDamage& poison = *cloud->add<AreaDamage>();
    // A cloud of 10 seconds does harm for 9.
    poison.Duration = PoisonCloudDuration * kHarmfulShareOfCloud;
    poison.Damage = PoisonCloudDamagePerSecond;

    // The cloud is already placed by now; only its sound is held back. With a gap of 2 seconds,
    // clouds 0.45 seconds apart sound at about every fifth.
    if (Time::now() <= LastPoisonCloudSoundTime + MinimumTimeBetweenPoisonCloudSounds) return;
    playSound(PoisonCloudSoundId);
    LastPoisonCloudSoundTime = Time::now();
}

void FrogBiteAttackAction::describe(Type<FrogBiteAttackAction>& type) {
    DESCRIBE_FIELDS(type, DamageBite, DamageTongue);
}

void FrogBiteAttackAction::onStart() {
    if (!findOnBoss<FrogTongueHandler>()) return giveUp("the boss has no tongue");
    // The flag outlives an attack, so it is cleared here; otherwise an earlier catch would bring a
    // bite after a miss.
    hasGrabbed = false;
    run(grabAndBite());
    run(FrogBehaviourHelper::keepFacing(boss(), target()));
}

// Both poses are cleared whichever stage was reached, and the tongue is drawn in, so a stop
// halfway through leaves nothing held.
void FrogBiteAttackAction::onStop() {
    setBool("Tongue", false);
    setBool("Attack2", false);
    if (const Ref<FrogTongueHandler> tongue = findOnBoss<FrogTongueHandler>()) tongue->swallowTongue();
}

Routine FrogBiteAttackAction::grabAndBite() {
    setBool("Tongue", true);
    co_await WaitUtils::General::WaitFor200Ms;
    // The routine waits until the attempt is over. A catch is reported through onGrab, which sets
    // the flag read below.
    co_await findOnBoss<FrogTongueHandler>()->TryGrabTarget(target(), {this, &FrogBiteAttackAction::onGrab});
    setBool("Tongue", false);

    // A miss goes straight to the end. After a catch he first turns to the hero, and the bite
    // lands 0.9 seconds into its pose.
    if (hasGrabbed) {
        co_await FrogBehaviourHelper::RotateTowardTargetRoutine(boss(), target());
        setBool("Attack2", true);
        co_await WaitUtils::General::WaitFor900Ms;
        FrogBehaviourHelper::applyDamage(boss(), DamageBite, boss());
        co_await WaitUtils::General::WaitFor100Ms;
    }
    Finish();
}

void FrogBiteAttackAction::onGrab() {
    FrogBehaviourHelper::applyDamage(target(), DamageTongue, boss());
    hasGrabbed = true;
}

void FrogPoisonAttackAction::describe(Type<FrogPoisonAttackAction>& type) {
    DESCRIBE_FIELDS(type, AttackConeAngle, AttackConeLength, DamagePerSecond, AttackSound,
                    UseSpecialAttackSoundLoopSourceIfPresent);
}

void FrogPoisonAttackAction::Initialize() { venomTemplate = loadTemplate("Prefabs/Particles/AcidVenomParticles"); }

void FrogPoisonAttackAction::onStart() {
    // Assigned on both branches, so a source kept from an earlier attack is never reused when the
    // setting is off. It stays empty if the frog has none.
    AttackSoundLoopSource = UseSpecialAttackSoundLoopSourceIfPresent ? findOnBoss<SoundSource>() : nullptr;
    if (AttackSoundLoopSource) AttackSoundLoopSource->play();
    run(spit());
    run(FrogBehaviourHelper::keepFacing(boss(), target()));
    playSound(AttackSound);
}

void FrogPoisonAttackAction::onStop() {
    setBool("Attack1", false);
    // The jet removes itself when its last drops have fallen.
    if (jet) std::exchange(jet, {})->find<ParticleSystem>()->stop();
    if (AttackSoundLoopSource) AttackSoundLoopSource->stop();
}

// The timing is 0.5 seconds before the jet opens, 0.5 before it begins to hurt, 1 second of venom
// and 2 of rest: about 4 seconds in all.
Routine FrogPoisonAttackAction::spit() {
    setBool("Attack1", true);
    setAnimationSpeed(kSpitAnimationSpeed);
    co_await WaitUtils::General::WaitFor500Ms;
    openJet();
    co_await WaitUtils::General::WaitFor500Ms;
    // Ten steps of 0.1 seconds make that one second, and each step passes its own length on as the
    // time to account for.
    for (int step = 0; step < kVenomSteps; ++step) {
        FrogBehaviourHelper::applyBreathDamage(boss(), kVenomStepSeconds, jet, AttackConeAngle, AttackConeLength,
                                               DamagePerSecond);
        co_await seconds(kVenomStepSeconds);
    }
    co_await WaitUtils::General::WaitFor2000Ms;
    Finish();
}

void FrogPoisonAttackAction::openJet() {
    jet = instantiate(venomTemplate, boss());
    // One unit up and one ahead of the boss, in world units, whatever his scale. As his child, the
    // jet then turns with him.
    jet->setPosition(boss().position() + Vec3::up() + boss().forward());
    SineRotation& sway = *jet->add<SineRotation>();
    sway.MaxRotationOffset = kJetSway;
    sway.SinePeroid = kJetSwaySeconds;
}

void FrogStompAction::describe(Type<FrogStompAction>& type) {
    DESCRIBE_FIELDS(type, SpeedModifier, Damage, JumpHeight, JumpTime, MaxJumpRange, JumpSoundId, LandingSoundId);
}

void FrogStompAction::Initialize() { dustTemplate = loadTemplate("Prefabs/Particles/frogStompParticle"); }

void FrogStompAction::onStart() {
    setAnimationSpeed(SpeedModifier);
    run(crouchAndLeap());
    playSound(JumpSoundId);
}

// Also reached through Finish after a normal landing, when the ground point is already empty and
// the frog stays where he landed.
void FrogStompAction::onStop() {
    setBool("Jump", false);
    // Taken and cleared in one go, so that a second stop cannot move him back to an old place.
    const std::optional<Vec3> ground = std::exchange(nearestGround, std::nullopt);
    if (const Ref<Component> anyPart = findOnBoss<Component>(); anyPart && ground)
        anyPart->object().setPosition(*ground);
}

Routine FrogStompAction::crouchAndLeap() {
    setBool("Jump", true);
    // The bool stays on for one frame, long enough to start a single jump, and is then cleared so
    // that the clip does not repeat.
    co_await endOfFrame();
    setBool("Jump", false);
    co_await StompRoutine();
    Finish();
}

Routine FrogStompAction::StompRoutine() {
    const Vec3 from = boss().position();
    // The landing point is fixed before take-off, so the hero can step away from it. Height is
    // left out, and a hero 30 units off draws a leap of only 20 with the default range.
    const Vec3 leap = clampLength(toTarget().flat(), MaxJumpRange);
    markLanding(from + leap);

    // With a JumpTime of 0 the loop is skipped, which also avoids dividing by it, and he lands at
    // once.
    for (float flown = 0; flown <= JumpTime && JumpTime > 0; flown += Time::delta()) {
        const float share = flown / JumpTime;
        // In the first half of the flight a stop would return him to the start, and from the
        // middle on it would put him at the landing point.
        nearestGround = share < 0.5f ? from : from + leap;
        // The height is a parabola that is 0 at both ends and peaks halfway: for a JumpHeight of
        // 10 it is 7.5 at a quarter of the way and 10 at half.
        boss().setPosition(from + leap * share + Vec3::up() * (JumpHeight * 4 * share * (1 - share)));
        co_await endOfFrame();
    }
    nearestGround.reset();
    // The last frame of the loop usually falls short of the end, so the exact landing point is set
    // here.
    boss().setPosition(from + leap);
    land(leap.normalized());
}

void FrogStompAction::markLanding(Vec3 point) const {
    const Ref<SceneObject> marker = instantiate(loadTemplate("Prefabs/Weapons/FrogAreaAttackIndicator"), point, {},
                                                LevelController::Instance()->object());
    // The marker gets the flight time, so its countdown matches the landing.
    marker->find<FrogAreaAttackIndicator>()->ExplosionTime = JumpTime;
}

void FrogStompAction::land(Vec3 direction) {
    CameraFollow::ofLevel()->shake(kLandingShakeSeconds, kLandingShake);
    instantiate(dustTemplate, boss().position());
    // Measured from where he has landed, so a hero who got 6 units away or more is not shoved.
    if (distanceToTarget() < kLandingReach) {
        FrogBehaviourHelper::applyDamage(boss(), Damage, boss());
        target().moveBy(direction * kLandingShove);
    }
    playSound(LandingSoundId);
}

}  // namespace corvane
