/*
 * Once a second, from the moment it is enabled, clears the target of hostile units within 15 of
 * it.
 */
#include "skills/gear/support/robot_decoy.h"

#include "combat/attack/attack_handler.h"
#include "level/session/level_info.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kDistractionRadius = 15;

}  // namespace

Routine RobotDecoy::distract() {
    while (true) {
        for (const ObjectInfo& unit :
             LevelInfo::Instance()->getObjectsInArea(object().position(), kDistractionRadius)) {
            // Units without an attack handler have no target to clear and are passed over.
            if (unit.attackHandler && unit.isOfType(HealthType::TYPE_HOSTILE)) unit.attackHandler->setTarget(nullptr);
        }
        co_await WaitUtils::General::WaitFor1000Ms;
    }
}

}  // namespace corvane
