/*
 * Works out the angles, starting points and aims of a fan of bullets, for the attacks that derive
 * from this class. The bullets start on a circle around the boss and are aimed outwards from its
 * centre, so their paths spread evenly about the line to the target.
 */
#include "enemies/boss/spreads/fan_action.h"

#include "combat/attack/attack_handler.h"
#include "enemies/boss/aiming.h"
#include "engine/scene/describe.h"

namespace corvane {

void FanAction::describe(Type<FanAction>& type) {
    DESCRIBE_FIELDS(type, ProjectileId, BulletDamage, BulletsSpeed, AngularSpread, BulletSpawnDistance);
}

float FanAction::fanTurn(int index, int count) const {
    // With 15 degrees between neighbours, three bullets get -15, 0 and 15, and four get -22.5,
    // -7.5, 7.5 and 22.5.
    return AngularSpread * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

FanAction::Bullets FanAction::generateSpreadBulletsPattern(int count, PoolIds bulletType, float height) const {
    const Vec3 centre = boss().position();
    Bullets fan;
    for (int i = 0; i < count; ++i) {
        const Vec3 ray = turned(toTarget(), fanTurn(i, count));
        const Vec3 from = (centre + ray.normalized() * BulletSpawnDistance).withY(height);
        const Ref<BulletHandler> bullet =
            takeBullet(bulletType, from, BulletsSpeed, scaled(BulletDamage), bossAttack());
        // The fan can come out shorter than asked, or empty, so callers must go through the result
        // and not count on its size.
        if (!bullet) break;
        aim(bullet, centre + ray + Vec3::up() * height);
        fan.push_back(bullet);
    }
    return fan;
}

}  // namespace corvane
