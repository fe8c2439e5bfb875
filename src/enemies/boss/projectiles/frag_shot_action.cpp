#include "enemies/boss/projectiles/frag_shot_action.h"

#include "combat/unit_shape.h"
#include "enemies/boss/aiming.h"
#include "enemies/boss/ground_warning.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

/// About where its fragments are still close together.
constexpr float kBurstWarningRadius = 2.5f;

}  // namespace

void FragShotAction::describe(Type<FragShotAction>& type) {
    DESCRIBE_FIELDS(type, NumberOfShots, BulletsSpeed, BulletDamage);
}

void FragShotAction::onStart() {
    if (!laserBone) laserBone = findBone("LaserEnd_R");
    fireInPose("RightLaserOn", "RightLaserOff", NumberOfShots, static_cast<bool>(laserBone));
}

void FragShotAction::AnimationEvent(std::string_view name) {
    if (name == "RightLaserShot") laserShot();
}

void FragShotAction::laserShot() {
    const Vec3 from = laserBone->position();
    const Vec3 aimPoint = (target().position() + targetVelocity()).withY(kBulletHeight);
    const Ref<BulletHandler> shell = takeBullet(kShell, from, BulletsSpeed, scaled(BulletDamage), {});
    aim(shell, aimPoint);
    if (shell) warnOfBurst(*shell, aimPoint);
    playSound(SoundIds::SOUND_ULTRA_BOSS_SINGLETOMULTI_SHOT);
    ++shotsFired;
}

void FragShotAction::warnOfBurst(const BulletHandler& shell, Vec3 aimPoint) const {
    if (BulletsSpeed <= 0) return;
    const Vec3 from = shell.object().position();
    // It flies on past that point, and bursts where it first touches the ground.
    const float touchHeight = colliderRadiusOf(shell.object());
    const Vec3 course = aimPoint - from;
    const Vec3 burst =
        from.y - aimPoint.y > 0 ? from + course * ((from.y - touchHeight) / (from.y - aimPoint.y)) : aimPoint;
    GroundWarning::circle(burst, kBurstWarningRadius)->lastFor(distance(from, burst) / BulletsSpeed);
}

}  // namespace corvane
