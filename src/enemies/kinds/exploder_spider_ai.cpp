/*
 * A spider that destroys itself by setting its own health to zero once its mover has both a target
 * and reached it. The burst hangs on kill(), not on arrival, so a spider shot down on the way goes
 * off too. The exploded flag links kill() and reset(): it allows one burst per life.
 */
#include "enemies/kinds/exploder_spider_ai.h"

#include "combat/health/health_handler.h"
#include "combat/movement/movement_handler.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "level/session/level_info.h"

namespace corvane {
namespace {

constexpr float kBlastRadius = 3;

}  // namespace

void ExploderSpiderAI::describe(Type<ExploderSpiderAI>& type) {
    type.base<SpiderAI>();
    DESCRIBE_FIELDS(type, DoTAreaTemplate, ExplosionTemplate, explosionDmg);
}

void ExploderSpiderAI::reset() {
    SpiderAI::reset();
    exploded = false;
}

void ExploderSpiderAI::onUpdate() {
    SpiderAI::onUpdate();
    // A mover with nowhere to go also says that it has arrived.
    if (_movementHandler->hasTarget() && _movementHandler->hasReachedTarget()) _healthHandler->setHealth(0);
}

void ExploderSpiderAI::kill() {
    // The flag goes up before explode() runs, so a second kill(), even one that arrives during the
    // blast, skips the burst and goes straight to the base class.
    if (!std::exchange(exploded, true)) explode();
    SpiderAI::kill();
}

void ExploderSpiderAI::explode() {
    const Vec3 here = object().position();
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(here, kBlastRadius)) {
        if (!unit.isOfType(HealthType::TYPE_NEUTRAL) && !unit.isOfType(HealthType::TYPE_FRIENDLY)) continue;
        unit.healthHandler->getHit({}, static_cast<float>(explosionDmg), DamageType::TYPE_POISON, object(), false, "");
    }
    instantiate(DoTAreaTemplate, here);
    instantiate(ExplosionTemplate, here)->lookAlong(Vec3::up(), Vec3::back());
}

}  // namespace corvane
