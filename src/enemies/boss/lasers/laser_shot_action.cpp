/*
 * Holds a laser pose and sheds bullets sideways from along the beam. `onStart` prepares a hidden
 * beam, the animation event fixes it to the bone and shows it, and `sweep` times the sound and the
 * bullets. The event and the routine run independently and share only `beam`, which `onStop`
 * destroys.
 */
#include "enemies/boss/lasers/laser_shot_action.h"

#include <utility>

#include "enemies/boss/aiming.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "shell/audio/audio_manager.h"
#include "state/wait_utils.h"

namespace corvane {

namespace {

constexpr float kBeamLength = 30;
constexpr float kWidestAngle = 45;
constexpr int kMostBullets = 90;
constexpr SoundIds kHum = SoundIds::SOUND_ULTRA_BOSS_LASER_LOOP;

void stopHum() {
    // Does nothing without an audio manager, and may run twice, from the end of `sweep` and from
    // `onStop`.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->stopSoundLoop(kHum);
}

}  // namespace

void LaserShotAction::describe(Type<LaserShotAction>& type) {
    DESCRIBE_FIELDS(type, ProjectileId, BulletsSpeed, BulletDamage);
}

void LaserShotAction::onStart() {
    if (!laserBone) laserBone = findBone("LaserEnd_L");
    if (!beam) {
        beam = instantiate(loadTemplate("Prefabs/Weapons/LaserEffect"), boss());
        beam->setActive(false);
    }
    run(sweep());
}

void LaserShotAction::onStop() {
    stopHum();
    // Clearing `beam` makes a late animation event harmless and lets the next start build a new
    // one.
    destroy(std::exchange(beam, {}));
}

void LaserShotAction::AnimationEvent(std::string_view name) {
    // A beam that is already showing is left alone when the event repeats.
    if (name != "HotLaserShot" || !beam || beam->isActiveSelf()) return;
    beam->setParent(laserBone);
    beam->setLocalPosition({});
    beam->setLocalRotation({});
    beam->setActive(true);
}

Routine LaserShotAction::sweep() {
    holdPose("LeftLaserOn", "LeftLaserOff");
    playSound(SoundIds::SOUND_ULTRA_BOSS_LASER_START);
    AudioManager::Instance()->playSoundLoop(kHum);
    co_await WaitUtils::General::WaitFor700Ms;

    // Ends early once the target is more than 45 degrees off to either side. Otherwise 90 bullets
    // at 100 ms apart take about 9 seconds.
    for (int shed = 0; shed < kMostBullets && std::abs(angleToTarget()) <= kWidestAngle; ++shed) {
        spawnBullet();
        co_await WaitUtils::General::WaitFor100Ms;
    }
    beam->setActive(false);
    stopHum();
    callActionEnded();
}

void LaserShotAction::spawnBullet() const {
    // The beam runs along its own up axis: a random value of 0.5 starts the bullet 15 along it,
    // and the next line sends it off square to the left or right.
    const Vec3 from = beam->position() + beam->up() * (kBeamLength * Random::value());
    const float side = Random::value() > 0.5f ? 90 : -90;
    aim(takeBullet(ProjectileId, from, BulletsSpeed, scaled(BulletDamage), {}),
        farAlong(from, turned(beam->up(), side)));
}

}  // namespace corvane
