#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "state/config/pool_ids.h"

namespace corvane {

struct BulletPatternsGenerator {
    /// Pooled bullets, not yet armed, on the outline of a polygon: each corner, and then the rest of its side.
    /// `patternBulletsCount` is for one side. The corners are whole degrees apart, so the last side may be longer.
    static std::vector<Ref<SceneObject>> GenerateRegularPolygonBulletsPattern(Vec3 position, float patternRadius,
                                                                              int patternSidesCount,
                                                                              int patternBulletsCount,
                                                                              float startingAngle,
                                                                              PoolIds projectileId);
};

}  // namespace corvane
