/*
 * Fires a fan, waits, and replaces each bullet still in flight with a smaller fan of its own, once
 * for every further entry in the pattern. Each generation is kept only until the next split,
 * together with the time it was fired, which tells its bullets from pooled ones that have since
 * been reused. The action ends right after the last split.
 */
#include "enemies/boss/spreads/bullets_split_shoot_action.h"

#include "combat/attack/attack_handler.h"
#include "enemies/boss/aiming.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

struct Fork {
    Vec3 position;
    Vec3 facing;
    Ref<AttackHandler> owner;
};

}  // namespace

void BulletsSplitShootAction::describe(Type<BulletsSplitShootAction>& type) {
    type.base<FanAction>();
    DESCRIBE_FIELDS(type, SplittingProjectileId, PatternBulletsCount, SplitInterval);
}

void BulletsSplitShootAction::Initialize() {
    // Still needed, because the base creates the pool of ProjectileId that the later generations
    // draw from.
    FanAction::Initialize();
    createPool(SplittingProjectileId);
}

void BulletsSplitShootAction::onStart() {
    if (PatternBulletsCount.empty()) return giveUp("its pattern is empty");
    runDetached(shootAndSplit());
}

Routine BulletsSplitShootAction::shootAndSplit() {
    Bullets generation = generateSpreadBulletsPattern(PatternBulletsCount[0], SplittingProjectileId, kBulletHeight);
    for (std::size_t i = 1; i < PatternBulletsCount.size(); ++i) {
        // Read with no wait after the firing, because split compares it for equality with the time
        // at which each bullet was armed.
        const float firedAt = Time::now();
        co_await seconds(SplitInterval);
        generation = split(generation, firedAt, PatternBulletsCount[i]);
    }
    callActionEnded();
}

FanAction::Bullets BulletsSplitShootAction::split(const Bullets& generation, float firedAt, int count) const {
    // All are noted before any is replaced, since the pool hands the freed and the spent ones straight back.
    std::vector<Fork> forks;
    for (const Ref<BulletHandler>& bullet : generation) {
        // A spent bullet may already be flying again for another attack; its newer arming time
        // keeps it from being split here.
        if (!bullet || !bullet->object().isActive() || bullet->armedAt() != firedAt) continue;
        const Ref<SceneObject> owner = bullet->getOwner();
        forks.push_back(
            {bullet->object().position(), bullet->object().forward(), owner ? owner->find<AttackHandler>() : nullptr});
        bullet->object().setActive(false);
    }

    Bullets next;
    for (const Fork& fork : forks) {
        for (int i = 0; i < count; ++i) {
            next.push_back(takeBullet(ProjectileId, fork.position, BulletsSpeed, scaled(BulletDamage), fork.owner));
            // Each fan is centred on its parent's heading and not on the hero. A pattern of 3 and
            // 2 gives three bullets, then at most six.
            aim(next.back(), fork.position + turned(fork.facing, fanTurn(i, count)));
        }
    }
    return next;
}

}  // namespace corvane
