#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The hero classes; a value is also the class's place in the hub's class table.
CORVANE_ENUM(EPlayerClassType, PLAYER_CLASS_UNASSIGNED = -1, PLAYER_CLASS_STANDARD, PLAYER_CLASS_LIGHT,
             PLAYER_CLASS_HEAVY);

}  // namespace corvane
