/*
 * Fires scattered shots from two pistol bones, timed by the events of the animation clip. The
 * start finds the bones and asks the base class for the pose and the number of double shots; the
 * left and right events then fire from their own muzzle.
 */
#include "enemies/boss/projectiles/pistols_shot_action.h"

#include "enemies/boss/aiming.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr float kWidestScatter = 45;

}  // namespace

void PistolsShotAction::describe(Type<PistolsShotAction>& type) {
    DESCRIBE_FIELDS(type, NumberOfDoubleShots, ProjectileId, BulletsSpeed, BulletDamage, SingleShotBullets);
}

void PistolsShotAction::onStart() {
    // The left bone stands for both: as long as it is missing, each start looks for the two again.
    // The pose is told whether both were found.
    if (!pistolBoneL) {
        pistolBoneL = findBone("PistolEnd_L");
        pistolBoneR = findBone("PistolEnd_R");
    }
    fireInPose("ShootPistolsOn", "ShootPistolsOff", NumberOfDoubleShots, pistolBoneL && pistolBoneR);
}

void PistolsShotAction::AnimationEvent(std::string_view name) {
    if (name == "LeftPistolShot") {
        // Only the left pistol counts, so a left and a right shot together make one double shot.
        ++shotsFired;
        pistolShot(*pistolBoneL);
    } else if (name == "RightPistolShot") {
        pistolShot(*pistolBoneR);
    }
}

void PistolsShotAction::pistolShot(const SceneObject& muzzle) const {
    // The comparison is made in floats, so a fraction rounds up: 2.5 lets 0, 1 and 2 through and
    // fires three bullets.
    for (int fired = 0; static_cast<float>(fired) < SingleShotBullets; ++fired) {
        // Each bullet draws its own angle, up to 45 degrees to either side of where the muzzle
        // points. The hero's position plays no part here.
        const Vec3 direction = turned(muzzle.forward(), Random::range(-kWidestScatter, kWidestScatter));
        aim(takeBullet(ProjectileId, muzzle.position(), BulletsSpeed, scaled(BulletDamage), {}),
            farAlong(muzzle.position(), direction));
    }
    playSound(SoundIds::SOUND_ATTACK_BIG_ROBO);
}

}  // namespace corvane
