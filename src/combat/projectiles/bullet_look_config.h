#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/data/asset.h"
#include "level/planet_ids.h"

namespace corvane {

struct LookConfig {
    static void describe(Type<LookConfig>& type);

    PlanetIds planetId{};
    /// The colours over life of the projectile's two particle systems.
    Gradient RootGradient;
    Gradient ChildGradient;
    Color HitFxColor;
};

/// The colours of a projectile on each planet.
class BulletLookConfig : public Asset {
public:
    static void describe(Type<BulletLookConfig>& type);

    /// Null for a planet without an entry.
    const LookConfig* lookOn(PlanetIds planet) const;

private:
    std::vector<LookConfig> lookConfigs;
};

}  // namespace corvane
