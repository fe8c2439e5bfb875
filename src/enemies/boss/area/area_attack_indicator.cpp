/*
 * Plays one mortar strike as a single routine: the circle grows, its timer fills, the shell falls,
 * the blast hurts friendly units and the circle shrinks away. The tweens run beside the routine,
 * which waits for them by time, so durations and waits must be changed together.
 */
#include "enemies/boss/area/area_attack_indicator.h"

#include "combat/health/health_handler.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/effects/scaleable_effect.h"

namespace corvane {

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kScaleDelay = 0.02f;
constexpr float kFallSeconds = 0.8f;
/// Whatever the size of the circle that is shown.
constexpr float kBlastRadius = 5;
constexpr float kExplosionHeight = 0.1f;
constexpr float kExplosionScale = 1.25f;

}  // namespace

void AreaAttackIndicator::describe(Type<AreaAttackIndicator>& type) {
    DESCRIBE_FIELDS(type, TimerImage, ExplosionTime, CirclesParticleSystem, SmokeParticleSystem, Projectile, Damage);
}

void AreaAttackIndicator::onStart() {
    start(countDown());
    // May follow the start of the routine, since the damage is not needed until the explosion,
    // several waits later.
    scaledDamage = Damage * GameData::Instance()->getDamageDifficultyMultiplier();
}

Routine AreaAttackIndicator::countDown() {
    object().setLocalScale({});
    updateTimer(0);
    // The shell stays hidden until the circle has grown.
    Projectile->setActive(false);
    scaleTo(1);
    co_await seconds(kScaleSeconds);

    Projectile->setActive(true);
    // Runs alongside the next two waits and is full just as the shell lands.
    tween(this).value(0, 1, {this, &AreaAttackIndicator::updateTimer}).seconds(ExplosionTime).ease(Ease::Linear);
    // The fall is part of the countdown: of 4 seconds the shell hangs for 3.2 and falls for 0.8.
    // `ExplosionTime` should therefore not be shorter than the fall.
    co_await seconds(ExplosionTime - kFallSeconds);

    // Local zero is the centre of the circle, as the shell is its child.
    tween(Projectile).moveTo(Vec3::zero()).local().seconds(kFallSeconds).ease(Ease::Linear);
    co_await seconds(kFallSeconds);

    const Ref<SceneObject> explosion = explode();
    scaleTo(0);
    co_await seconds(kScaleSeconds);

    // The explosion hangs under the level controller, so it would not go with this object and is
    // removed by itself.
    destroy(explosion);
    co_await WaitUtils::General::WaitFor500Ms;
    destroy(object());
}

void AreaAttackIndicator::scaleTo(float scale) {
    // `OutBack` overshoots, so the growing circle swells a little past its size before it settles.
    tween(this).scaleTo(scale).seconds(kScaleSeconds).ease(Ease::OutBack).delay(kScaleDelay);
}

void AreaAttackIndicator::updateTimer(float value) { TimerImage->setFillAmount(value); }

Ref<SceneObject> AreaAttackIndicator::explode() {
    CirclesParticleSystem->emission = false;
    SmokeParticleSystem->emission = false;
    const Ref<SceneObject> explosion =
        instantiate(loadTemplate("Prefabs/Particles/ScaleableExplosion"), object().position().withY(kExplosionHeight),
                    {}, LevelController::Instance()->object());
    if (const Ref<ScaleableEffect> effect = explosion->find<ScaleableEffect>()) effect->setScale(kExplosionScale);
    applyDamage();
    playSound(SoundIds::SOUND_EXPLOSION);
    return explosion;
}

void AreaAttackIndicator::applyDamage() {
    const Vec3 centre = object().position();
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(centre, kBlastRadius)) {
        if (!unit.isOfType(HealthType::TYPE_FRIENDLY)) continue;
        // Distance only matters for being inside the radius: the push points away from the centre
        // and, like the damage, does not weaken towards the edge.
        const Vec3 force = (unit.obj->position() - centre).normalized() * Utils::FORCE_MEDIUM;
        unit.healthHandler->hurt(scaledDamage, object(), force);
    }
}

}  // namespace corvane
