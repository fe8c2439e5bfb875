#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// Stun, stagger and freeze hold a unit still; a first freeze only slows a boss. Any effect can deal damage over time.
CORVANE_ENUM(StatusEffectIds, STATUS_NONE = -1, STATUS_BURNING, STATUS_STUNNED, STATUS_POISONED, STATUS_STAGGERED,
             STATUS_FROZEN, STATUS_SLOWDOWN);

}  // namespace corvane
