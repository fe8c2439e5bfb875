#include <algorithm>
#include <optional>

#include "campaign/tutorials/in_game_tutorial.h"
#include "enemies/enemy_config.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "state/game_data.h"

namespace corvane {

/// How a search for ground walks round the hero: by `step` degrees up to `widest`; after which the ring changes by
/// `ringChange` and the walk starts again one step on.
struct InGameTutorial::AmbushSearch {
    int step = 0;
    int widest = 0;
    float ringChange = 0;
    /// Added to the enemy's footprint for the ball that is dropped.
    float room = 0;
    /// The next walk starts from the front again, rather than from where the last one started.
    bool backToFront = false;
};

namespace {

constexpr float kCastHeight = 20;
constexpr float kSpawnInterval = 0.05f;
/// A map with no open ground near the hero would otherwise keep the search going for ever, within one frame. After
/// this many widenings, or narrowings, of the ring the enemy is left out.
constexpr int kMostSearchRounds = 20;

float footprintOf(const SceneObject& enemy) {
    const Ref<Collider> collider = enemy.find<Collider>();
    if (!collider) return 0;
    const Vec3 size = collider->bounds().size();
    return std::max(size.x, size.z);
}

/// The ground where a ball dropped from above that point first lands, if it lands on the terrain itself.
std::optional<Vec3> openGroundBelow(Vec3 point, float radius, int terrainLayer) {
    const std::optional<CastHit> hit = Physics::sphereCast({point + Vec3::up() * kCastHeight, Vec3::down()}, radius);
    if (!hit || hit->object().layer() != terrainLayer) return std::nullopt;
    return hit->point;
}

Vec3 pointAhead(const SceneObject& hero, int degrees, float distance) {
    return hero.position() + Quat::angleAxis(static_cast<float>(degrees), Vec3::up()) * hero.forward() * distance;
}

void place(const Ref<SceneObject>& enemy, Vec3 position) {
    GameData::Instance()->IncreaseEnemySpawnCount();
    enemy->setPosition(position);
}

}  // namespace

/// Anywhere round the hero, further out as need be.
Routine InGameTutorial::spawnEnemies(int numEnemies, float spawnRadius, float distaneToPlayer) {
    constexpr AmbushSearch kRing{.step = 10, .widest = 360, .ringChange = 1, .room = 1};
    return placeAmbush(numEnemies, spawnRadius, distaneToPlayer, kRing);
}

/// A tight group in front of the hero, for one grenade to reach.
Routine InGameTutorial::spawnEnemiesForGranade(int numEnemies, float spawnRadius, float distaneToPlayer) {
    constexpr AmbushSearch kGroup{.step = 5, .widest = 40, .ringChange = -0.1f, .backToFront = true};
    return placeAmbush(numEnemies, spawnRadius, distaneToPlayer, kGroup);
}

/// Each search starts one step after the one before it started, wherever that one found its place.
Routine InGameTutorial::placeAmbush(int numEnemies, float spawnRadius, float distaneToPlayer, AmbushSearch search) {
    int rememberedAngle = 0;
    float colliderSize = 0;
    const int terrainLayer = Layers::indexOf("TerrainPlane");
    for (int index = 0; index < numEnemies && _player; ++index) {
        const Ref<SceneObject> enemy = EnemyConfig::getFromPool(EnemyIds::ENEMY_DESERT_INFANTRY);
        if (colliderSize == 0 && enemy) colliderSize = footprintOf(*enemy);

        std::optional<Vec3> spot;
        const float radiusBefore = spawnRadius;
        const int angleBefore = rememberedAngle;
        int angle = rememberedAngle;
        for (int round = 0; round < kMostSearchRounds && spawnRadius > 0;) {
            const Vec3 candidate = pointAhead(*_player, angle, spawnRadius * distaneToPlayer);
            spot = openGroundBelow(candidate, colliderSize + search.room, terrainLayer);
            if (spot) break;
            angle += search.step;
            if (angle <= search.widest) continue;
            if (search.backToFront) rememberedAngle = 0;
            spawnRadius += search.ringChange;
            angle = rememberedAngle + search.step;
            ++round;
        }
        if (!spot) {
            spawnRadius = radiusBefore;
            rememberedAngle = angleBefore;
            if (enemy) enemy->setActive(false);
            continue;
        }
        rememberedAngle += search.step;
        if (!enemy) continue;
        place(enemy, *spot);
        co_await seconds(kSpawnInterval);
    }
}

}  // namespace corvane
