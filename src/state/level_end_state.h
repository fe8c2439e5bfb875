/*
 * Defines the outcomes of a level, starting with none.
 */
#pragma once

#include "engine/core/enum.h"

namespace corvane {

CORVANE_ENUM(LevelEndState, STATE_NONE, STATE_FAILED, STATE_CANCELLED, STATE_SUCCESS);

}  // namespace corvane
