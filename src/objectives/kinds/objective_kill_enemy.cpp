/*
 * Spawns one enemy when the objective starts and follows it to its death. SetActive gets the enemy
 * from the derived kind's createEnemy, puts it at the objective's position, hooks enemyKilled to
 * its death and makes the objective its child. enemyKilled undoes these ties and reports. The boss
 * and elite kinds differ only in how they choose and equip the enemy, and both spawn through the
 * shared spawnEnemy overloads, which keep the spawn count.
 */
#include "objectives/kinds/objective_kill_enemy.h"

#include "campaign/model/galaxy_campaign.h"
#include "combat/health/health_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_action.h"
#include "enemies/boss/boss_behaviour.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "enemies/elite_enemy_handler.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "level/map/floor_probes.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kMinionCount = 5;
constexpr float kMinionRadius = 5;

bool fightsAlone(EnemyIds id) {
    return id == EnemyIds::ENEMY_JUNGLE_ELITE || id == EnemyIds::ENEMY_ICE_ELITE || id == EnemyIds::ENEMY_DESERT_ELITE;
}

// An enemy without a chase handler is left as it is.
void postAsGuard(const SceneObject& enemy, SceneObject& guarded) {
    if (const auto mover = enemy.find<TargetChaseHandler>()) mover->setDefendObject(&guarded);
}

}  // namespace

void ObjectiveKillEnemy::describe(Type<ObjectiveKillEnemy>& type) {
    type.base<StandardObjective>();
    DESCRIBE_FIELDS(type, ObjectiveName, objectiveExp, expCurve);
    DESCRIBE_STATE(type, _enemyKilled);
}

void ObjectiveKillEnemy::SetActive() {
    StandardObjective::SetActive();
    const Ref<SceneObject> enemy = createEnemy();
    // Not at once: the controller is in the middle of starting objectives.
    if (!enemy) return callAfter(0, &ObjectiveKillEnemy::enemyKilled);

    // The position has to be read before the objective becomes the enemy's child below.
    enemy->setPosition(object().position());
    _enemyHealthHandler = enemy->find<HealthHandler>();
    _enemyHealthHandler->addOnDeathCallback({this, &ObjectiveKillEnemy::enemyKilled});
    object().setParent(enemy);
}

bool ObjectiveKillEnemy::IsFinished() const {
    // The health is asked too, so a dead enemy counts even before the callback has set the flag.
    return _enemyKilled || (_enemyHealthHandler && _enemyHealthHandler->isDead());
}

float ObjectiveKillEnemy::GetProgress() const {
    if (_enemyKilled) return 1;
    // With a quarter of the health left this gives 0.75; before the enemy exists it gives 0.
    return _enemyHealthHandler ? 1 - _enemyHealthHandler->getHealthPercentage() : 0;
}

void ObjectiveKillEnemy::DebugFinish() {
    _enemyKilled = true;
    if (_enemyHealthHandler) _enemyHealthHandler->setHealth(0);
    reportCompletion(Payout::None);
}

void ObjectiveKillEnemy::enemyKilled() {
    // At once, since the pool may hand the enemy out again within this frame.
    if (_enemyHealthHandler) destroyNow(_enemyHealthHandler->find<BossBehaviour>());
    _enemyKilled = true;
    // A pooled enemy can come back with new health, so from here on the flag alone answers for
    // progress and finish.
    _enemyHealthHandler = {};
    // The objective must leave the enemy, or it would share its fate when that is pooled or
    // destroyed.
    object().setParent(&MissionController::Instance()->object());
    reportCompletion(Payout::None);
}

Ref<SceneObject> ObjectiveKillEnemy::spawnEnemy(EnemyIds id) {
    if (const Ref<SceneObject> pooled = EnemyConfig::getFromPool(id)) {
        GameData::Instance()->IncreaseEnemySpawnCount();
        return pooled;
    }
    const EnemySpecs* row = EnemyConfig::getSpecs(id);
    // The overload counts the spawn itself, so counting here as well would count it twice.
    if (row) return spawnEnemy(row->resourcePath);
    Debug::LogError("The enemy table has no row for " + enumName(id));
    return {};
}

Ref<SceneObject> ObjectiveKillEnemy::spawnEnemy(std::string_view resourcePath) {
    const Ref<SceneObject> original = loadTemplate(resourcePath);
    if (!original) {
        Debug::LogError("There is no enemy at '" + std::string(resourcePath) + "'");
        return {};
    }
    GameData::Instance()->IncreaseEnemySpawnCount();
    return instantiate(original, &LevelController::Instance()->object());
}

void ObjectiveKillBoss::describe(Type<ObjectiveKillBoss>& type) { type.base<ObjectiveKillEnemy>(); }

Ref<SceneObject> ObjectiveKillBoss::createEnemy() {
    const Ref<GameData> hub = GameData::Instance();
    // The campaign is asked about the session level plus one: at session level 9 it is asked about
    // 10.
    const bool isFinalFight = hub->getCampaign()->IsDeriziFightMission(hub->getSessionLevel() + 1);
    const Ref<SceneObject> boss = isFinalFight || hub->shouldShowCutscene()
                                      ? spawnEnemy("Prefabs/Characters/DeriziBoss")
                                      : spawnEnemy(hub->getSessionBossFightConfig()->EnemyType);
    if (!boss) return {};

    // Only the final fight keeps the body; the same boss in a cutscene mission does not.
    boss->add<BossEnemyHandler>()->DoNotDestroyOnDeath = isFinalFight;
    boss->add<BossBehaviour>()->BossFightConfig = hub->getSessionBossFightConfig();
    return boss;
}

void ObjectiveKillElite::describe(Type<ObjectiveKillElite>& type) {
    type.base<ObjectiveKillEnemy>();
    DESCRIBE_FIELDS(type, EnemyType, EliteActions);
}

Ref<SceneObject> ObjectiveKillElite::createEnemy() {
    const EnemySpecs* row = EnemyConfig::getRandomOfType(GameData::Instance()->getSessionPlanet(), EnemyType);
    // Without a matching row there is no elite, and SetActive then completes the objective.
    const Ref<SceneObject> elite = row ? spawnEnemy(row->id) : nullptr;
    if (!elite) return {};

    // The guarded spot is an object of its own beside the objective. The objective itself will
    // ride on the elite, so the elite would be guarding a point that moves along with it.
    const Ref<SceneObject> spot = SceneObject::create("DefendArea", object().parent());
    spot->setPosition(object().position());
    postAsGuard(*elite, *spot);
    if (!fightsAlone(row->id)) spawnMinions(row->id, kMinionCount, *spot, kMinionRadius);
    elite->add<EliteEnemyHandler>();
    // With no actions listed, the elite gets no boss behaviour. Its kind was drawn above, before
    // the seed, so the seed settles the action and not the kind.
    if (!EliteActions.empty()) {
        // A mission's elite has the same trick every time.
        Random::seed(GameData::Instance()->getSessionLevel());
        elite->add<BossBehaviour>()->BossFightConfig = BossFightConfig::of(Random::pick(EliteActions));
    }
    return elite;
}

// Spreads the minions evenly on a ring: five of them stand at 0, 72, 144, 216 and 288 degrees. The
// id must be one that can spawn; the caller has just made its elite from the same one.
void ObjectiveKillElite::spawnMinions(EnemyIds id, int count, SceneObject& guarded, float radius) {
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> minion = spawnEnemy(id);
        const float yaw = 360 * static_cast<float>(i) / static_cast<float>(count);
        minion->setPosition(pointOnRing(guarded.position(), radius, yaw));
        postAsGuard(*minion, guarded);
    }
}

}  // namespace corvane
