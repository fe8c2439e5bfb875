#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The side a unit is on. Neutral units are attacked only when no hostile one is in range.
CORVANE_ENUM(HealthType, TYPE_NONE, TYPE_HOSTILE, TYPE_NEUTRAL, TYPE_FRIENDLY);

}  // namespace corvane
