/*
 * Declares the fields of the colour table and matches an entry to a planet by its planetId, which
 * BulletHandler uses to recolour a shot on each init.
 */
#include "combat/projectiles/bullet_look_config.h"

#include <algorithm>
#include "engine/core/lists.h"
#include "engine/scene/describe.h"

namespace corvane {

void LookConfig::describe(Type<LookConfig>& type) {
    DESCRIBE_FIELDS(type, planetId, RootGradient, ChildGradient, HitFxColor);
}

void BulletLookConfig::describe(Type<BulletLookConfig>& type) { DESCRIBE_FIELDS(type, lookConfigs); }

const LookConfig* BulletLookConfig::lookOn(PlanetIds planet) const {
    return findBy(lookConfigs, &LookConfig::planetId, planet);
}

}  // namespace corvane
