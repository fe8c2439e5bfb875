/*
 * Tells whether a unit is out of the fight and brings it back at a given point with its health
 * reset.
 */
#include "enemies/boss/summons/summoning.h"

#include "combat/health/health_handler.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"

namespace corvane {

bool isDead(const SceneObject& unit) {
    const Ref<HealthHandler> health = unit.find<HealthHandler>();
    // A unit without a health handler never counts as dead.
    return health && health->isDead();
}

bool isDown(const SceneObject& unit) { return !unit.isActive() || isDead(unit); }

void summonAt(SceneObject& unit, Vec3 point, Ref<SceneObject> effect) {
    if (effect) instantiate(effect, point);
    // Moved before it is switched on, so it does not show at its old place.
    unit.setPosition(point);
    unit.setActive(true);
    if (const Ref<HealthHandler> health = unit.find<HealthHandler>()) {
        health->reset();
        setActiveIfAny(health->healthBarRoot, true);
    }
}

}  // namespace corvane
