/*
 * Fills a ring around a unit with pooled enemies, one wave after another, inside a coroutine. Each
 * wave first narrows the planet's enemy rows to its own types, then takes its mobs from the pool,
 * and only then looks for floor, since the clearance depends on the widest mob drawn. The action
 * reports its end after the last wave.
 */
#include "enemies/boss/summons/spawn_mobs_action.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "level/map/floor_probes.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

using Wave = SpawnMobsAction::Wave;

constexpr float kSmallestRadius = 1;
constexpr float kElbowRoom = 1;

EnemyList candidatesFor(const Wave& wave) {
    const Ref<GameData> hub = GameData::Instance();
    EnemyList rows = EnemyConfig::getEnemiesOnPlanet(hub->getSessionPlanet(), hub->getSessionLevel());
    std::erase_if(rows, [&](const EnemySpecs* row) { return !Utils::isInArray(row->type, wave.EnemyTypes); });
    return rows;
}

void raise(const Wave& wave, const EnemyList& candidates, Vec3 centre) {
    std::vector<Ref<SceneObject>> mobs;
    float radius = kSmallestRadius;
    for (int i = 0; i < wave.MobsToSpawn; ++i) {
        // The list must not be empty here; raiseWaves skips a wave without candidates.
        const Ref<SceneObject> mob = EnemyConfig::getFromPool(Utils::RandomEntry(candidates)->id);
        if (!mob) continue;
        GameData::Instance()->IncreaseEnemySpawnCount();
        const Vec3 extents = mob->find<Collider>()->bounds().extents;
        // The widest mob sets the clearance for the whole wave: half-widths of 0.5 and 2 give 2,
        // and 3 with the elbow room.
        radius = std::max({radius, extents.x, extents.z});
        mobs.push_back(mob);
    }

    std::vector<Vec3> points =
        findFloorOnRing(centre, wave.SpawnDistanceFromPlayer, radius + kElbowRoom, Physics::kDefaultMask);
    for (const Ref<SceneObject>& mob : mobs) {
        if (points.empty()) return;
        const auto point = points.begin() + Random::range(0, static_cast<int>(points.size()));
        mob->setPosition(*point);
        // A used point leaves the list, so no two mobs share one.
        points.erase(point);
    }
}

}  // namespace

void SpawnMobsAction::Wave::describe(Type<Wave>& type) {
    DESCRIBE_FIELDS(type, MobsToSpawn, SpawnDistanceFromPlayer, EnemyTypes);
}

void SpawnMobsAction::describe(Type<SpawnMobsAction>& type) { DESCRIBE_FIELDS(type, Waves, BetweenWavesInterval); }

Routine SpawnMobsAction::raiseWaves(Ref<SceneObject> surrounded) {
    for (const Wave& wave : Waves) {
        const EnemyList candidates = candidatesFor(wave);
        if (candidates.empty()) {
            Debug::LogWarning(
                "[BOSS SPAWN MOBS SKILL] Your settings are not proper for current level, mobs that you try to spawn "
                "can't be spawned.");
            continue;
        }
        // The position is read anew for each wave, so the ring follows a hero who has moved.
        raise(wave, candidates, surrounded->position());
        co_await seconds(BetweenWavesInterval);
    }
    callActionEnded();
}

}  // namespace corvane
