/*
 * Fires a timed stream of single bullets from the eye bone, swinging the angle a step after each
 * shot. The hero's position is read once at the start, so the whole stream sweeps around that spot
 * even if he walks away. Time decides how many bullets are due in a frame, the sweep gives their
 * angle, and the running number gives their speed.
 */
#include "enemies/boss/spreads/bullets_back_forth_spread_action.h"

#include "combat/attack/attack_handler.h"
#include "enemies/boss/aiming.h"
#include "engine/scene/describe.h"
#include "state/wait_utils.h"

namespace corvane {

void BulletsBackForthSpreadAction::describe(Type<BulletsBackForthSpreadAction>& type) {
    DESCRIBE_FIELDS(type, ProjectileId, BulletDamage, BulletsSpeedMin, BulletsSpeedMax, AngularSpread,
                    BulletSpawnDistance, BulletsCount, BulletsShootTime, BulletsAngleDifference, AlternateDirection,
                    MinimumBulletSoundDelayTime, LastBulletTime);
}

void BulletsBackForthSpreadAction::onStart() {
    if (!eyesBone) eyesBone = findBone("EyesLaser");
    if (!eyesBone) return giveUp("the boss has no eyes to fire from");
    // Both must be positive, because the interval is their quotient and the stream divides by it.
    if (BulletsCount < 1 || BulletsShootTime <= 0) return giveUp("it has no bullets, or no time to fire them in");
    run(shootStream());
}

Routine BulletsBackForthSpreadAction::shootStream() {
    const Vec3 aimPoint = target().position();
    const float interval = BulletsShootTime / static_cast<float>(BulletsCount);
    holdPose("EyesShootOn", "EyesShootOff");
    co_await WaitUtils::General::WaitFor500Ms;

    Sweep sweep{.angle = -AngularSpread / 2};
    float unspentTime = 0;
    for (int fired = 0; fired < BulletsCount;) {
        unspentTime += Time::delta();
        // Several bullets can fall due in one slow frame. With 16 bullets in 4 seconds the
        // interval is 0.25, so 0.6 unspent seconds fire two and carry 0.1 over.
        if (unspentTime > interval) {
            for (int due = toInt(unspentTime / interval); due > 0; --due) {
                createBullet(aimPoint, sweep.angle, speedOfBullet(fired++));
                advance(sweep);
            }
            unspentTime = std::fmod(unspentTime, interval);
        }
        co_await endOfFrame();
    }
    callActionEnded();
}

void BulletsBackForthSpreadAction::advance(Sweep& sweep) const {
    // With a width of 30 and a step of 5, the angles go from -15 up to 15. The next, 20, is past
    // the edge and becomes 17.5, then come 12.5, 7.5 and so on down to -12.5. There -17.5 is
    // pulled back to -15, and the first pass repeats.
    sweep.angle += BulletsAngleDifference * sweep.direction;
    if (!AlternateDirection || std::abs(sweep.angle) <= AngularSpread / 2) return;
    sweep.direction = -sweep.direction;
    // Half a step back, so that the way home fills the gaps of the way out.
    sweep.angle += (sweep.angle >= 0 ? -BulletsAngleDifference : BulletsAngleDifference) / 2;
}

float BulletsBackForthSpreadAction::speedOfBullet(int index) const {
    // From 4 down to 2.5 over 16 bullets the step is 0.1. The lower bound of 1 keeps a single
    // bullet from dividing by zero.
    const float step = (BulletsSpeedMax - BulletsSpeedMin) / static_cast<float>(std::max(BulletsCount - 1, 1));
    return BulletsSpeedMax - step * static_cast<float>(index);
}

void BulletsBackForthSpreadAction::createBullet(Vec3 initialTargetPosition, float angle, float speed) {
    // Turned about the boss's position at the hero's full distance; only the starting point is
    // taken from the eyes.
    const Vec3 ray = turned(initialTargetPosition - boss().position(), angle);
    const Vec3 from = eyesBone->position() + ray.normalized() * BulletSpawnDistance;
    aim(takeBullet(ProjectileId, from, speed, scaled(BulletDamage), bossAttack()),
        boss().position() + ray + Vec3::up() * kBulletHeight);

    if (LastBulletTime >= 0 && Time::realNow() - LastBulletTime < MinimumBulletSoundDelayTime) return;
    playSound(SoundIds::SOUND_ULTRA_BOSS_FIREBALL_SHOT);
    LastBulletTime = Time::realNow();
}

}  // namespace corvane
