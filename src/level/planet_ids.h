#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The kinds of planet, which are the rows of the level table.
CORVANE_ENUM(PlanetIds, PLANET_JUNGLE, PLANET_DESERT, PLANET_ICE, PLANET_RANDOM, PLANET_BASE, PLANET_LAVA);

}  // namespace corvane
