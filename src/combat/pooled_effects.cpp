/*
 * Sits between combat code and PoolConfig: one function adds a pool that is not there yet, the
 * other takes an object out and positions it.
 */
#include "combat/pooled_effects.h"

#include "state/config/pool_config.h"

namespace corvane {

void ensurePool(PoolIds id) {
    const PoolSpecs* row = PoolConfig::getSpecs(id);
    if (row && !PoolConfig::PoolExists(*row)) PoolConfig::addOnDemand(id);
}

Ref<SceneObject> placeFromPool(PoolIds id, Vec3 position) {
    const Ref<SceneObject> taken = PoolConfig::getFromPool(id);
    if (taken) taken->setPosition(position);
    return taken;
}

}  // namespace corvane
