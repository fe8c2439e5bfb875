#include "combat/projectiles/bullet_look_config.h"

#include <algorithm>
#include "engine/scene/describe.h"

namespace corvane {

void LookConfig::describe(Type<LookConfig>& type) {
    DESCRIBE_FIELDS(type, planetId, RootGradient, ChildGradient, HitFxColor);
}

void BulletLookConfig::describe(Type<BulletLookConfig>& type) { DESCRIBE_FIELDS(type, lookConfigs); }

const LookConfig* BulletLookConfig::lookOn(PlanetIds planet) const {
    const auto found = std::ranges::find(lookConfigs, planet, &LookConfig::planetId);
    return found == lookConfigs.end() ? nullptr : &*found;
}

}  // namespace corvane
