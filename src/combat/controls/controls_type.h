#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The control schemes. Profiles hold these as numbers, so new ones go at the end.
CORVANE_ENUM(ControlsType, CONTROLS_TAP, CONTROLS_STICK_ATTACK_BUTTON, CONTROLS_STICK_AUTO_ATTACK);

}  // namespace corvane
