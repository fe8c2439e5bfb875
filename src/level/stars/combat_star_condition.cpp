/*
 * Gives the fighting stars their view of the hero and the boss. `init` finds the hero and forgets
 * any earlier boss; `bindBoss`, called again and again, attaches to the boss once it exists; its
 * death then leads through `onBossDeath` to the subclass's `bossDefeated`.
 */
#include "level/stars/combat_star_condition.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/core/text.h"
#include "level/session/level_controller.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kGraceSeconds = 2;

}  // namespace

void CombatStarCondition::init(Ref<Image> starIcon, Ref<Image> progressFill, Ref<Text> description) {
    StarConditionScript::init(starIcon, progressFill, description);
    const Ref<GameData> hub = GameData::Instance();
    _isBossLevel = hub->isBossLevel(hub->getSessionLevel());
    _healthHandler = LevelController::Instance()->player->find<HealthHandler>();
    _bossHealthHandler = {};
    _checkConditionStartTime = Time::now() + kGraceSeconds;
}

// The early return also keeps the death callback from being added twice. Finding no boss is no
// error: the next call looks again.
void CombatStarCondition::bindBoss() {
    if (_bossHealthHandler) return;
    const Ref<BossEnemyHandler> boss = findAny<BossEnemyHandler>();
    if (!boss) return;
    _bossHealthHandler = boss->find<HealthHandler>();
    _bossHealthHandler->addOnDeathCallback({this, &CombatStarCondition::onBossDeath});
}

void CombatStarCondition::onBossDeath() {
    if (_successEvaluated) return;
    // Set before the verdict, so that a second report of the death is not judged again.
    _successEvaluated = true;
    bossDefeated();
}

void CombatStarCondition::awaitEnd() {
    if (_isBossLevel) {
        bindBoss();
    } else {
        succeedWhenPodLeaves();
    }
}

float CombatStarCondition::heroHealth() const { return _healthHandler->getHealthPercentage(); }

// With `least` at 0.4 and health at 0.7 the result is 0.3 / 0.6, so 0.5. A `least` of 1 would
// leave nothing to divide by, and full health then counts as 1.
float CombatStarCondition::healthMarginAbove(float least) const {
    if (heroHealth() < least) return 0;
    return least < 1 ? (heroHealth() - least) / (1 - least) : 1;
}

float CombatStarCondition::parseParameter(std::string_view text) { return parseGroupedFloat(text).value_or(0); }

std::string CombatStarCondition::describeWith(std::string_view textKey, std::string_view value) {
    return replaceAll(Localizer::text(textKey), "{0}", value);
}

}  // namespace corvane
