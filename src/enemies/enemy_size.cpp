/*
 * Reads, enlarges and restores an enemy's scale and box collider as one value.
 */
#include "enemies/enemy_size.h"

#include "engine/physics/collider.h"
#include "level/session/level_info.h"

namespace corvane {

EnemySize EnemySize::of(const SceneObject& enemy) {
    const Ref<BoxCollider> box = enemy.find<BoxCollider>();
    return {enemy.localScale(), box ? box->size() : Vec3(), box ? box->center() : Vec3()};
}

EnemySize EnemySize::grownBy(float factor) const {
    // The collider is scaled with its object, so its height is divided first: at a factor of 1.5 a
    // height of 3 becomes 2, which is 3 again in the world.
    return {scale * factor, colliderSize.withY(colliderSize.y / factor),
            colliderCenter.withY(colliderCenter.y / factor)};
}

void EnemySize::applyTo(SceneObject& enemy) const {
    enemy.setLocalScale(scale);
    if (const Ref<BoxCollider> box = enemy.find<BoxCollider>()) {
        box->setSize(colliderSize);
        box->setCenter(colliderCenter);
    }
    const Ref<LevelInfo> registry = LevelInfo::Instance();
    // Refreshes a unit that is already listed; others are not added here.
    if (registry && registry->indexOfObject(enemy) >= 0) registry->registerObject(enemy);
}

}  // namespace corvane
