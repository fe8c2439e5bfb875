/*
 * Passes the objective kinds, their helper components, the HUD's components and the progress
 * meters to registerTypes in one function, which is why so many headers are included here. Shared
 * bases such as CircleObjective and CapturePart are not listed; ObjectiveRepairShip and ShipPart
 * name them as bases in their own describe.
 */
#include "objectives/objective_types.h"

#include "objectives/hud/objective_arrow.h"
#include "objectives/hud/objective_display.h"
#include "objectives/hud/objective_indicators.h"
#include "objectives/hud/objective_popup.h"
#include "objectives/hud/objectives_tracker.h"
#include "objectives/kinds/drone_movement.h"
#include "objectives/kinds/objective_activate_air_drop.h"
#include "objectives/kinds/objective_capture_area.h"
#include "objectives/kinds/objective_crystals.h"
#include "objectives/kinds/objective_defend_chargers.h"
#include "objectives/kinds/objective_destroy_poisonous_factory.h"
#include "objectives/kinds/objective_destroy_swarm.h"
#include "objectives/kinds/objective_disable_shield.h"
#include "objectives/kinds/objective_escort_scientist.h"
#include "objectives/kinds/objective_kill_count.h"
#include "objectives/kinds/objective_kill_enemy.h"
#include "objectives/kinds/objective_reach_target.h"
#include "objectives/kinds/objective_repair_digger.h"
#include "objectives/kinds/objective_repair_ship.h"
#include "objectives/objective_circle.h"
#include "objectives/progress_meters.h"

namespace corvane {

void registerObjectiveTypes() {
    registerTypes<ObjectiveBaseKillCount, ObjectiveCaptureArea, ObjectiveKillBoss, ObjectiveKillCount,
                  ObjectiveKillElite, ObjectiveReachTarget>();
    registerTypes<ObjectiveActivateAirDrop, ObjectiveCrystals, ObjectivePickUpArtifact, ObjectivePickUpItem>();
    registerTypes<ObjectiveDefendChargers, ObjectiveDefendTarget, ObjectiveEscortScientist>();
    registerTypes<ObjectiveDestroyPoisonousFactory, ObjectiveDestroySwarm, ObjectiveDisableShield, ShieldDisabler>();
    // ShipPart has no header of its own: it comes with ObjectiveRepairShip, which looks for such
    // parts among its children.
    registerTypes<DroneMovement, ObjectiveRepairDigger, ObjectiveRepairShip, ShipPart>();
    // The last two only measure progress and do not implement IObjectiveHandler, but they are
    // components and so are listed too.
    registerTypes<ObjectiveCircle, ObjectiveDestroyTarget, ObjectiveExploreArea>();
    registerTypes<ObjectiveArrow, ObjectiveDisplay, ObjectiveIndicators, ObjectivePopup, ObjectivesTracker>();
}

}  // namespace corvane
