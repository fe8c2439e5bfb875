#include "objectives/objective_types.h"

#include "objectives/hud/objective_arrow.h"
#include "objectives/hud/objective_display.h"
#include "objectives/hud/objective_indicators.h"
#include "objectives/hud/objective_popup.h"
#include "objectives/hud/objectives_tracker.h"
#include "objectives/kinds/objective_capture_area.h"
#include "objectives/kinds/objective_kill_count.h"
#include "objectives/kinds/objective_kill_enemy.h"
#include "objectives/kinds/objective_reach_target.h"
#include "objectives/objective_circle.h"
#include "objectives/progress_meters.h"

namespace corvane {

void registerObjectiveTypes() {
    registerTypes<ObjectiveBaseKillCount, ObjectiveCaptureArea, ObjectiveKillBoss, ObjectiveKillCount,
                  ObjectiveKillElite, ObjectiveReachTarget>();
    registerTypes<ObjectiveCircle, ObjectiveDestroyTarget, ObjectiveExploreArea>();
    registerTypes<ObjectiveArrow, ObjectiveDisplay, ObjectiveIndicators, ObjectivePopup, ObjectivesTracker>();
}

}  // namespace corvane
