/*
 * Judges the stars that one slip loses. The updates look for the slip and call fail, whose flag
 * stays set, so later good behaviour cannot win the star back. A boss's death comes in through
 * bossDefeated, which succeeds only a star that has not been lost. The objects are shared between
 * missions, so init has to clear what the last one left.
 */
#include "level/stars/restraint_star_conditions.h"

#include "combat/attack/overheat_handler.h"
#include "combat/health/health_handler.h"
#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"

namespace corvane {

void LifeMaintainStarCondition::describe(Type<LifeMaintainStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, minimumLifeLevel);
}

std::string LifeMaintainStarCondition::getDescription() {
    return describeWith("STAR_CONDITION_CORVANE_LIFE_MAINTAIN", toText(toInt(minimumLifeLevel * 100)));
}

float LifeMaintainStarCondition::getProgress() {
    if (_failure) return 0;
    return _success ? 1 : healthMarginAbove(minimumLifeLevel);
}

void LifeMaintainStarCondition::update() {
    awaitEnd();
    // Until the start time has passed, low health is not judged and the bar stays full.
    if (Time::now() <= _checkConditionStartTime) return showProgress(1);
    if (heroHealth() < minimumLifeLevel) fail();
    showProgress(getProgress());
}

void LifeMaintainStarCondition::bossDefeated() {
    if (!_failure) succeed();
}

void AvoidanceStarCondition::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    CombatStarCondition::init(starIcon, progressFill, description);
    BossAlreadyDefeated = false;
}

void AvoidanceStarCondition::update() {
    // Slips after the boss's death no longer count, because the flag stops the check.
    if (!BossAlreadyDefeated && hasSlipped()) fail();
    awaitEnd();
}

void AvoidanceStarCondition::bossDefeated() {
    BossAlreadyDefeated = true;
    // getProgress is 0 after a failure, and for the hit star also as soon as there is damage, so a
    // hit since the last update still denies it.
    if (getProgress() > 0) succeed();
}

void AvoidGettingHitStarCondition::describe(Type<AvoidGettingHitStarCondition>& type) {
    type.base<StarConditionScript>();
}

std::string AvoidGettingHitStarCondition::getDescription() {
    return Localizer::text("STAR_CONDITION_AVOID_GETTING_HIT");
}

bool AvoidGettingHitStarCondition::hasSlipped() { return _healthHandler && _healthHandler->getTotalDamage() != 0; }

void AvoidOverheatStarCondition::describe(Type<AvoidOverheatStarCondition>& type) { type.base<StarConditionScript>(); }

void AvoidOverheatStarCondition::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    AvoidanceStarCondition::init(starIcon, progressFill, description);
    _overheatHandler = LevelController::Instance()->player->find<OverheatHandler>();
}

std::string AvoidOverheatStarCondition::getDescription() { return Localizer::text("STAR_CONDITION_AVOID_OVERHEAT"); }

// Without a handler on the hero the star counts as not slipped.
bool AvoidOverheatStarCondition::hasSlipped() { return _overheatHandler && _overheatHandler->IsOverheat(); }

}  // namespace corvane
