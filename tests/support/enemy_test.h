#pragma once

#include <fmt/format.h>

#include "combat/health/health_handler.h"
#include "enemies/ai_handler.h"
#include "enemies/enemy_config.h"
#include "engine/data/yaml.h"
#include "level/mission/mission.h"
#include "level/session/level_controller.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "support/game_test.h"

namespace corvane {

/// The game's own enemies and pools on a wide floor, in a level whose mission never starts. The hero is a plain
/// friendly unit with 100 health that stands at (0, 0, 20).
class EnemyTest : public GameTest {
protected:
    EnemyTest() {
        spawn("{name: Floor, layer: TerrainPlane, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}");
        level = spawn("from: Prefabs/Fight/Level")->findInChildren<LevelController>();
        hero = level->player;
        hero->setPosition({0, 0, 20});
        hero->setActive(true);
        level->registerPlayer(hero);
        enterPlanet("PLANET_JUNGLE", 0);
        runSeconds(1);
    }

    static void enterPlanet(std::string_view planet, int missionIndex) {
        const DataNode mission = parseYaml(fmt::format("PlanetType: {}", planet), "mission");
        hub().setSessionDataForLevel(missionIndex, fromData<AssetRef<Mission>>(mission));
        EnemyConfig::createPools();
        WeaponConfig::createPools();
        PoolConfig::createPools();
    }

    /// Fresh from its pool, and yet to rise.
    static Ref<SceneObject> take(Vec3 at = {}, EnemyIds id = EnemyIds::ENEMY_JUNGLE_INFANTRY) {
        const Ref<SceneObject> enemy = EnemyConfig::getFromPool(id);
        enemy->setPosition(at);
        return enemy;
    }

    static HealthHandler& health(Ref<SceneObject> of) { return *of->find<HealthHandler>(); }
    static AIHandler& brain(Ref<SceneObject> of) { return *of->find<AIHandler>(); }
    static void hit(Ref<SceneObject> victim, float damage, Ref<SceneObject> attacker = {}) {
        health(victim).getHit({}, damage, DamageType::TYPE_DEFAULT, attacker, false, "");
    }
    void slay(Ref<SceneObject> victim) const { hit(victim, 1e6f, hero); }

    Ref<LevelController> level;
    Ref<SceneObject> hero;
};

}  // namespace corvane
