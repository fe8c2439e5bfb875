#include "enemies/boss/spreads/fan_action.h"

#include "combat/attack/attack_handler.h"
#include "enemies/boss/aiming.h"
#include "enemies/boss/ground_warning.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

/// The outline reaches a little past the hero, and is a little wider than the fan, so that it covers the bullets.
constexpr float kWarningOvershoot = 2;
constexpr float kWarningMargin = 6;
constexpr float kShortestWarning = 4;
constexpr float kLongestWarning = 13;

}  // namespace

void FanAction::describe(Type<FanAction>& type) {
    DESCRIBE_FIELDS(type, ProjectileId, BulletDamage, BulletsSpeed, AngularSpread, BulletSpawnDistance);
}

float FanAction::fanTurn(int index, int count) const {
    return AngularSpread * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

FanAction::Bullets FanAction::generateSpreadBulletsPattern(int count, PoolIds bulletType, float height) const {
    const Vec3 centre = boss().position();
    if (count > 0) warnOfFan(count);
    Bullets fan;
    for (int i = 0; i < count; ++i) {
        const Vec3 ray = turned(toTarget(), fanTurn(i, count));
        const Vec3 from = (centre + ray.normalized() * BulletSpawnDistance).withY(height);
        const Ref<BulletHandler> bullet =
            takeBullet(bulletType, from, BulletsSpeed, scaled(BulletDamage), bossAttack());
        if (!bullet) break;
        aim(bullet, centre + ray + Vec3::up() * height);
        fan.push_back(bullet);
    }
    return fan;
}

void FanAction::warnOfFan(int count) const {
    const float reach = std::clamp(distanceToTarget() + kWarningOvershoot, kShortestWarning, kLongestWarning);
    GroundWarning::sector(boss().position(), toTarget(), fanTurn(count - 1, count) + kWarningMargin, reach)
        ->lastForFlight(reach, BulletsSpeed);
}

}  // namespace corvane
