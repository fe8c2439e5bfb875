#pragma once

#include "engine/core/enum.h"

namespace corvane {

// Profiles hold these as numbers.

/// A is the armour workshop, B the crystal generator, C the coin mint, D the research lab, E the robot workshop, F the
/// crystal storage and G the crate builder.
CORVANE_ENUM(BaseBuildingType, BUILDING_NONE, BUILDING_STANDARD_A, BUILDING_STANDARD_B, BUILDING_STANDARD_C,
             BUILDING_STANDARD_D, BUILDING_STANDARD_E, BUILDING_STANDARD_F, BUILDING_STANDARD_G);
CORVANE_ENUM(BaseSlotType, TYPE_STANDARD);
CORVANE_ENUM(BaseSlotState, STATE_EMPTY, STATE_BUILDING, STATE_CANCELED, STATE_COMPLETE);
CORVANE_ENUM(BuildingResourceType, RESOURCE_NONE, RESOURCE_CRYSTAL);
/// The standard mode is that of the base's own scene. A spectator's base is never saved.
CORVANE_ENUM(BaseControllerMode, MODE_STANDARD, MODE_SPECTATOR, MODE_MENU);
CORVANE_ENUM(TimeUnit, TIMEUNIT_SECOND, TIMEUNIT_MINUTE, TIMEUNIT_HOUR, TIMEUNIT_DAY);

}  // namespace corvane
