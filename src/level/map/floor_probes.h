#pragma once

#include <optional>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/layers.h"

namespace corvane {

/// What a floor probe passes through: only what casts ignore, and coins and loose debris.
LayerMask passableLitter();

/// The point `distance` away from `origin`, `degrees` clockwise from the world's forward direction.
Vec3 pointOnRing(Vec3 origin, float distance, float degrees);

/// Where a ball of `radius`, dropped from high above `point`, would reach open floor, stopped by what is on `blocking`.
std::optional<Vec3> findFloorAt(Vec3 point, float radius, LayerMask blocking = passableLitter());
/// The points of a ring, ten degrees apart, at which a ball of `radius` dropped from above would reach open floor.
std::vector<Vec3> findFloorOnRing(Vec3 origin, float distance, float radius, LayerMask blocking = passableLitter());

}  // namespace corvane
