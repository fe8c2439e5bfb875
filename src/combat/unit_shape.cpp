/*
 * Reads a unit's width and centre from the bounds of its collider, with a fallback for objects
 * that have none.
 */
#include "combat/unit_shape.h"

#include "engine/physics/collider.h"

namespace corvane {

float colliderRadiusOf(const SceneObject& unit) {
    const Ref<Collider> collider = unit.find<Collider>();
    return collider ? collider->bounds().extents.x : 0;
}

Vec3 centerOf(const SceneObject& unit) {
    const Ref<Collider> collider = unit.find<Collider>();
    return collider ? collider->bounds().center : unit.position();
}

}  // namespace corvane
