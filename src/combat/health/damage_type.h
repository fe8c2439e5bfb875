#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The kind of a hit. Poison causes no hit flash, and a charge also stuns.
CORVANE_ENUM(DamageType, TYPE_DEFAULT, TYPE_CRITICAL, TYPE_FIRE, TYPE_ELECTRIC, TYPE_POISON, TYPE_HEAL, TYPE_CHARGE);

}  // namespace corvane
