/*
 * Fires shells from a bone of the right arm, one for each shot event of the animation clip. The
 * start only finds the bone and hands the pose and the number of shots to the base class; the
 * events do the firing and keep the count.
 */
#include "enemies/boss/projectiles/frag_shot_action.h"

#include "enemies/boss/aiming.h"
#include "engine/scene/describe.h"

namespace corvane {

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
    // Adding the velocity once is one second of movement: a hero at x = 2 running at 3 along x is
    // aimed at x = 5. The height is fixed, whatever his own is.
    const Vec3 aimPoint = (target().position() + targetVelocity()).withY(kBulletHeight);
    const Ref<BulletHandler> shell = takeBullet(kShell, from, BulletsSpeed, scaled(BulletDamage), {});
    aim(shell, aimPoint);
    playSound(SoundIds::SOUND_ULTRA_BOSS_SINGLETOMULTI_SHOT);
    ++shotsFired;
}

}  // namespace corvane
