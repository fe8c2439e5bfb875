#pragma once

#include "engine/core/enum.h"

namespace corvane {

/// The colours that code picks for interface elements.
CORVANE_ENUM(ColorIds, COLOR_COMMON, COLOR_RARE, COLOR_EPIC, COLOR_GALACTIC, COLOR_DEFAULT, COLOR_FULL, COLOR_ERROR,
             COLOR_EQUIP, COLOR_UNEQUIP, COLOR_PRICE, COLOR_COMPLETED, COLOR_TROPHY_BRONZE, COLOR_TROPHY_SILVER,
             COLOR_TROPHY_GOLD);

}  // namespace corvane
