#pragma once

#include "engine/core/vector.h"

namespace corvane {

class SceneObject;

/// Half the width of the object's collider along x; 0 without one.
float colliderRadiusOf(const SceneObject& unit);
/// The centre of the object's collider, or else its position.
Vec3 centerOf(const SceneObject& unit);

}  // namespace corvane
