/*
 * Has a bot use its gear: the sibling components are looked up at creation, and a timer in
 * `onUpdate` then triggers a look at all slots once per interval.
 */
#include "leaderboards/ghost_ai.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/third_person_character.h"
#include "engine/scene/describe.h"
#include "leaderboards/ghost_handler.h"
#include "level/session/level_controller.h"
#include "skills/gear/skill_slot.h"

namespace corvane {

void GhostAI::describe(Type<GhostAI>& type) {
    DESCRIBE_FIELDS(type, evaluationInterval);
    DESCRIBE_METHODS(type, evaluateActivableSkills);
}

void GhostAI::onCreate() {
    _ghostHandler = find<GhostHandler>();
    _attackHandler = find<AttackHandler>();
    _character = find<ThirdPersonCharacter>();
}

void GhostAI::onUpdate() {
    const Ref<LevelController> level = LevelController::Instance();
    // A level that is not running holds the bot back without moving the timer, so a look that came
    // due meanwhile happens on resuming. With no level controller, the timer alone decides.
    if ((level && !level->gameRunning) || Time::now() < _nextEvaluation) return;
    _nextEvaluation = Time::now() + evaluationInterval;
    evaluateActivableSkills();
}

void GhostAI::evaluateActivableSkills() {
    const Ref<HealthHandler> health = find<HealthHandler>();
    // A bot without a health component counts as alive.
    if (!_ghostHandler || (health && health->isDead())) return;
    for (const Ref<SkillSlot>& slot : _ghostHandler->getActivableSkillSlots()) {
        if (slot && !slot->isInCooldown() && shouldActivate(*slot)) slot->activated();
    }
}

// Gear is for fights: an enemy must be within the gun's reach.
bool GhostAI::shouldActivate(const SkillSlot&) const {
    // The slot plays no part, so one target releases every slot that is off cooldown. Without an
    // attack handler none is used.
    return _attackHandler && _attackHandler->getClosestTarget() != nullptr;
}

}  // namespace corvane
