/*
 * Throws pooled explosives at a scattered point near the hero. Both actions share
 * `throwExplosive`: one throws the bomb the boss carries when its clip says so, the other a timed
 * series of grenades. Each ends itself, after a recovery time or after the last interval.
 */
#include "enemies/boss/area/throw_actions.h"

#include "combat/explosives/self_exploder.h"
#include "combat/movement/launchers.h"
#include "combat/pooled_effects.h"
#include "enemies/boss/boss_items_handler.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace corvane {

namespace {

constexpr float kBombScatter = 2;
constexpr float kBombGhostSeconds = 1;
constexpr float kBombRecoverySeconds = 2.5f;
constexpr float kBombRegrowthSeconds = 3;

constexpr Vec3 kGrenadeLift{0, 3, 0};
constexpr float kGrenadeScatter = 6;
constexpr float kGrenadeGhostSeconds = 0.5f;

Routine passThroughFor(Ref<Collider> collider, float duration) {
    collider->setEnabled(false);
    co_await seconds(duration);
    // The explosive may be gone after the wait, so the collider is checked again.
    if (collider) collider->setEnabled(true);
}

}  // namespace

void ThrowAction::describe(Type<ThrowAction>& type) { DESCRIBE_FIELDS(type, ProjectileId); }

void ThrowAction::throwExplosive(Vec3 from, float scatter, float ghostSeconds) const {
    const Ref<SceneObject> explosive = placeFromPool(ProjectileId, from);
    if (!explosive) return;
    if (const Ref<SelfExploder> charge = explosive->find<SelfExploder>()) charge->assignOwner(boss());
    // Runs beside the throw, as the launch below must not wait for it.
    runDetached(passThroughFor(explosive->find<Collider>(), ghostSeconds));

    // A flattened unit vector is at most 1 long, so `scatter` is the largest miss: 2 for the bomb,
    // 6 for a grenade.
    const Vec3 landingPoint = target().position() + Random::onUnitSphere().flat() * scatter;
    explosive->find<PhysicsLauncher>()->setTarget(landingPoint);
}

void BombThrowAction::describe(Type<BombThrowAction>& type) { type.base<ThrowAction>(); }

void BombThrowAction::onStart() {
    const Ref<BossItemsHandler> items = findOnBoss<BossItemsHandler>();
    // Having no bomb is an ordinary end of the action, while a missing animator is a failure.
    if (!items || !items->HasItem("Bomb")) return callActionEnded();
    if (!animator()) return giveUp("the boss has no animator");
    bombPosition = items->GetItem("Bomb");
    // Only starts the clip; the bomb leaves in `AnimationEvent`.
    setTrigger("ThrowOn");
}

// The name is not looked at, so each event that arrives throws a bomb.
void BombThrowAction::AnimationEvent(std::string_view /*name*/) {
    throwExplosive(bombPosition->position(), kBombScatter, kBombGhostSeconds);
    // The carried bomb vanishes as the thrown one appears, then grows back over 3 seconds. The
    // action ends after 2.5, before it has its full size.
    bombPosition->setLocalScale({});
    tween(bombPosition).scaleTo(1).seconds(kBombRegrowthSeconds);
    runDetached(endAfter(kBombRecoverySeconds));
}

void GrenadeThrowAction::describe(Type<GrenadeThrowAction>& type) {
    type.base<ThrowAction>();
    DESCRIBE_FIELDS(type, NumberOfThrows, ThrowInterval);
}

Routine GrenadeThrowAction::throwGrenades() {
    for (int i = 0; i < NumberOfThrows; ++i) {
        throwExplosive(boss().position() + kGrenadeLift, kGrenadeScatter, kGrenadeGhostSeconds);
        // Also waits after the last throw: three throws take three intervals. With none to throw
        // the action ends at once.
        co_await seconds(ThrowInterval);
    }
    callActionEnded();
}

}  // namespace corvane
