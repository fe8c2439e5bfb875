/*
 * Scatters copies of its own object around a centre, evenly spread from a random starting angle,
 * each at its own random distance.
 */
#include "level/pickups/collectible_spawn.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {

void CollectibleSpawn::describe(Type<CollectibleSpawn>& type) {
    DESCRIBE_FIELDS(type, minSpawnCount, maxSpawnCount, minDistance, maxDistance);
}

void CollectibleSpawn::spawnCollectibles(Ref<SceneObject> container, Vec3 centre) const {
    const int count = Random::range(minSpawnCount, maxSpawnCount + 1);
    if (count < 1) return;

    // The check above prevents a division by zero. The division drops the fraction: 7 copies stand
    // 51 degrees apart, with a last gap of 54.
    const auto wholeDegreesApart = static_cast<float>(360 / count);
    const float offset = Random::value();
    for (int i = 0; i < count; ++i) {
        const Quat bearing = Quat::angleAxis((offset + static_cast<float>(i)) * wholeDegreesApart, Vec3::up());
        const Vec3 position = centre + bearing * Vec3::forward() * Random::range(minDistance, maxDistance);
        instantiate(object(), position, object().rotation(), container);
    }
}

}  // namespace corvane
