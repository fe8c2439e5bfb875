/*
 * Registers the components of a mission in one call: first the controllers and the pod, then the
 * handlers that serve the stars, then the star conditions themselves. The full headers are
 * included because the types are passed as template arguments.
 */
#include "level/session/session_types.h"

#include "level/session/frame_rate_counter.h"
#include "level/session/level_controller.h"
#include "level/session/level_music.h"
#include "level/session/mission_controller.h"
#include "level/session/player_beacon.h"
#include "level/stars/boss_star_conditions.h"
#include "level/stars/finish_mission_star_condition.h"
#include "level/stars/loadout_star_conditions.h"
#include "level/stars/mission_star_ui_handler.h"
#include "level/stars/mission_timer_handler.h"
#include "level/stars/restraint_star_conditions.h"
#include "level/stars/star_condition_handler.h"

namespace corvane {

void registerSessionTypes() {
    registerTypes<FrameRateCounter, LevelController, LevelMusic, MissionController, PlayerBeacon>();
    registerTypes<MissionStarUIHandler, MissionTimerHandler, StarConditionHandler>();
    // `CombatStarCondition` is not among them, as it is abstract; the boss conditions name
    // `StarConditionScript` as their base in `describe`.
    registerTypes<AvoidGettingHitStarCondition, AvoidOverheatStarCondition, DealDamageWithGearStarCondition,
                  DefeatBossUnderGivenTime, FinalDamageStarCondition, FinishMissionStarCondition,
                  FinishMissionWithGearStarCondition, FinishMissionWithWeaponStarCondition,
                  KillsWithWeaponStarCondition, LifeMaintainStarCondition>();
}

}  // namespace corvane
