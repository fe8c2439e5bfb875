/*
 * Judges a boss fight in three ways: by how things stand at the death, by the damage dealt with
 * gear, and by the time taken. Each `update` looks for the boss until it is bound and then shows
 * the progress. The death reaches `bossDefeated` through the callback that `bindBoss` adds, and
 * the last verdict falls there. The gear star can succeed before that, and the timed star can fail
 * before it. `init` has to run before the updates, since it clears the boss of an earlier run.
 */
#include "level/stars/boss_star_conditions.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "engine/core/maths.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "level/stars/mission_timer_handler.h"

namespace corvane {
namespace {

/// A little over 100, so that a share such as 0.53, which a float holds as slightly less, is not cut to 52.
constexpr float kPercentRoundedUp = 100.1f;

}  // namespace

void FinalDamageStarCondition::describe(Type<FinalDamageStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, finalDamageCondition, value);
}

void FinalDamageStarCondition::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    CombatStarCondition::init(starIcon, progressFill, description);
    _bossDefeated = false;
    _totalGearDamage = 0;
}

std::string FinalDamageStarCondition::getDescription() {
    const std::string percent = toText(toInt(value * kPercentRoundedUp));
    switch (finalDamageCondition) {
        case FinalDamageConditionType::HAVING_LESS_THAN_X_HP:
            return describeWith("STAR_CONDITION_FINAL_DAMAGE_HAVING_LESS_HP", percent);
        case FinalDamageConditionType::HAVING_MORE_THAN_X_HP:
            return describeWith("STAR_CONDITION_FINAL_DAMAGE_HAVING_MORE_HP", percent);
        case FinalDamageConditionType::FINAL_DAMAGE_WITH_GEAR:
            return describeWith("STAR_CONDITION_FINAL_DAMAGE_WITH_GEAR", percent);
    }
    return {};
}

// In the first seconds after `init` the hero's health is not judged: "less than" cannot be met
// yet, and "more than" counts as met. At exactly the limit, say 0.5 of 0.5, "less than" fails and
// "more than" holds.
bool FinalDamageStarCondition::checkCondition() const {
    const bool doesHealthCount = Time::now() >= _checkConditionStartTime;
    switch (finalDamageCondition) {
        case FinalDamageConditionType::HAVING_LESS_THAN_X_HP: return doesHealthCount && heroHealth() < value;
        case FinalDamageConditionType::HAVING_MORE_THAN_X_HP: return !doesHealthCount || heroHealth() >= value;
        case FinalDamageConditionType::FINAL_DAMAGE_WITH_GEAR:
            // Gear struck the last blow if its total has grown since the last update with the boss
            // alive, for example from 300 to 340.
            return _bossHealthHandler && _bossHealthHandler->getTotalDamageFromGear() > _totalGearDamage;
    }
    return false;
}

// After the death the bar shows the verdict and no longer follows the hero's health. For the gear
// variant it stays empty until then, because `update` has just copied the total that it is
// compared with.
float FinalDamageStarCondition::getProgress() {
    if (_bossDefeated) return _success ? 1 : 0;
    if (finalDamageCondition == FinalDamageConditionType::HAVING_MORE_THAN_X_HP) return healthMarginAbove(value);
    return checkCondition() ? 1 : 0;
}

void FinalDamageStarCondition::update() {
    bindBoss();
    // The copy must stop at the death. Taken once more afterwards, it would equal the total and
    // hide the final blow.
    if (!_bossDefeated && _bossHealthHandler) _totalGearDamage = _bossHealthHandler->getTotalDamageFromGear();
    showProgress(getProgress());
}

void FinalDamageStarCondition::bossDefeated() {
    _bossDefeated = true;
    if (checkCondition()) {
        succeed();
    } else {
        fail();
    }
}

void DealDamageWithGearStarCondition::describe(Type<DealDamageWithGearStarCondition>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, minimumGearDamage);
}

std::string DealDamageWithGearStarCondition::getDescription() {
    return describeWith("STAR_CONDITION_GEAR_DAMAGE", toText(toInt(minimumGearDamage * 100)));
}

float DealDamageWithGearStarCondition::getProgress() {
    if (_success) return 1;
    const float dealt = _bossHealthHandler ? _bossHealthHandler->getTotalDamageFromGear() : 0;
    // The share dealt is measured against the share asked for: 500 of 2000 health with a minimum
    // of 0.5 gives 0.25 / 0.5, so half a bar. Without damage nothing is divided, which covers the
    // time before a boss is bound and its maximum health is known.
    return dealt > 0 ? std::min(dealt / _bossMaxHealth / minimumGearDamage, 1.0f) : 0;
}

void DealDamageWithGearStarCondition::update() {
    // Remembers the state before the search, so that the maximum health is read only in the update
    // that finds the boss.
    const bool wasBound = static_cast<bool>(_bossHealthHandler);
    bindBoss();
    // At its death the boss gets the plain enemy's health back, which does not count.
    if (!wasBound && _bossHealthHandler) _bossMaxHealth = static_cast<float>(_bossHealthHandler->getMaxHealth());
    showProgress(getProgress());
    if (getProgress() >= 1) succeed();
}

void DealDamageWithGearStarCondition::bossDefeated() {
    // The killing blow may be the one that reaches the share.
    update();
    if (!_success) fail();
}

void DefeatBossUnderGivenTime::describe(Type<DefeatBossUnderGivenTime>& type) {
    type.base<StarConditionScript>();
    DESCRIBE_FIELDS(type, timeLimit);
}

void DefeatBossUnderGivenTime::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    CombatStarCondition::init(starIcon, progressFill, description);
    _timerHandler = findAny<MissionTimerHandler>();
}

std::string DefeatBossUnderGivenTime::getDescription() {
    return describeWith("STAR_CONDITION_BOSS_DEFEAT_TIME", toText(timeLimit));
}

// The share of time left: 30 seconds into a limit of 120 gives 0.75. Without a timer handler no
// time passes and the bar stays full.
float DefeatBossUnderGivenTime::getProgress() {
    if (_success) return 1;
    // A limit of 0 would divide by nothing; such a star has no time to give.
    if (timeLimit == 0) return 0;
    const float elapsed = _timerHandler ? _timerHandler->getTimeElapsed() : 0;
    return std::max((timeLimit - elapsed) / timeLimit, 0.0f);
}

void DefeatBossUnderGivenTime::update() {
    bindBoss();
    showProgress(getProgress());
    // The comparison with 0 is exact because `getProgress` clamps to it. A limit of 0 therefore
    // fails at the first update.
    if (getProgress() == 0) fail();
}

void DefeatBossUnderGivenTime::bossDefeated() {
    // The time is asked again here, as it may have run out since the last update.
    if (!_failure && getProgress() > 0) succeed();
}

}  // namespace corvane
