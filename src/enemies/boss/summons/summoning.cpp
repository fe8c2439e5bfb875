#include "enemies/boss/summons/summoning.h"

#include "combat/health/health_handler.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"

namespace corvane {

bool isDown(const SceneObject& unit) {
    const Ref<HealthHandler> health = unit.find<HealthHandler>();
    return !unit.isActive() || (health && health->isDead());
}

void summonAt(SceneObject& unit, Vec3 point, Ref<SceneObject> effect) {
    if (effect) instantiate(effect, point);
    unit.setPosition(point);
    unit.setActive(true);
    unit.forEach<IResetable>([](IResetable& part) { part.reset(); });
    if (const Ref<HealthHandler> health = unit.find<HealthHandler>()) setActiveIfAny(health->healthBarRoot, true);
}

}  // namespace corvane
