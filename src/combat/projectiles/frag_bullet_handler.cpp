/*
 * Spawns a ring of fragments and an explosion when the object touches the terrain layer or a
 * LevelPiece. Pools are ensured before they are used, and the fragments are armed through
 * BulletHandler::init like other shots, then aimed outwards.
 */
#include "combat/projectiles/frag_bullet_handler.h"

#include "combat/movement/movement_handler.h"
#include "combat/pooled_effects.h"
#include "combat/projectiles/bullet_handler.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "engine/scene/layers.h"
#include "level/map/level_piece.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"

namespace corvane {

namespace {

constexpr float kFragmentHeight = 0.5f;

}  // namespace

void FragBulletHandler::describe(Type<FragBulletHandler>& type) {
    DESCRIBE_FIELDS(type, NumberOfFrags, FragsSpeed, FragId, FragDamage, SpawnDistance);
}

void FragBulletHandler::onTriggerEnter(Collider& other) {
    if (other.object().layer() == Layers::indexOf("TerrainPlane") || other.find<LevelPiece>()) spawnBullets();
}

void FragBulletHandler::spawnBullets() {
    ensurePool(FragId);
    const float scaledFragDamage = FragDamage * GameData::Instance()->getDamageDifficultyMultiplier();
    for (int i = 0; i < NumberOfFrags; ++i) {
        // Even steps around the vertical axis: 8 fragments leave at 0, 45, 90 and so on up to 315
        // degrees. With 0 fragments the loop does not run, so nothing is divided by zero.
        const float yaw = static_cast<float>(i) * 360 / static_cast<float>(NumberOfFrags);
        spawnFragment(Quat::angleAxis(yaw, Vec3::up()) * object().forward(), scaledFragDamage);
    }

    playSound(SoundIds::SOUND_ULTRA_BOSS_SINGLETOMULTI_BLOWUP);
    ensurePool(PoolIds::POOLED_GROUND_EXPLOSION);
    placeFromPool(PoolIds::POOLED_GROUND_EXPLOSION, object().position());
}

void FragBulletHandler::spawnFragment(Vec3 direction, float scaledFragDamage) const {
    const Vec3 centre = object().position();
    const auto fragment = placeFromPool(FragId, (centre + direction * SpawnDistance).withY(kFragmentHeight));
    if (!fragment) return;

    // No owner is passed, so no unit is named as the shooter, and the force of 0 is raised to 1
    // when a hit calls takeForce.
    fragment->find<BulletHandler>()->init(static_cast<float>(FragsSpeed), 0, scaledFragDamage, DamageType::TYPE_DEFAULT,
                                          {}, 0);
    if (const Ref<MovementHandler> mover = fragment->find<MovementHandler>()) {
        mover->setTarget((centre + direction).withY(kFragmentHeight));
    }
}

}  // namespace corvane
