#pragma once

#include "engine/scene/scene_object.h"
#include "state/config/pool_ids.h"

namespace corvane {

/// Makes the pool, at its row's initial size, unless it is there already. For what few levels need.
void ensurePool(PoolIds id);
/// An active object from the pool, put there. None when the pool has nothing to give.
Ref<SceneObject> placeFromPool(PoolIds id, Vec3 position);

}  // namespace corvane
