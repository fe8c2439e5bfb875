#pragma once

#include <algorithm>

#include "enemies/boss/action_conditions.h"
#include "enemies/boss/boss_action.h"
#include "enemies/boss/boss_behaviour.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "enemies/boss/boss_fight_config.h"
#include "support/mission_test.h"

namespace corvane {

/// The real hero, landed in a boss arena that has no boss yet and is never won. He stands at `home` and cannot die.
///
///     const Ref<SceneObject> boss = spawnBoss();
///     perform(boss, action("{type: GetTiredAction, TimeSeconds: 1}"));
///     ASSERT_TRUE(runToEnd(boss));
class BossTest : public MissionTest {
protected:
    static constexpr const char* kFinalBoss = "Prefabs/Characters/DeriziBoss";
    static constexpr int kArenaIndex = 6;
    static constexpr int kHeroHealth = 100000;

    BossTest() {
        loadMission(kArenaIndex,
                    "{PlanetType: PLANET_DESERT, Objectives: [{MainTemplate: Prefabs/Fight/EndlessObjective}]}");
        land();
        // The map's own floor and walls make way for ground that is open in every direction.
        home = {500, 0, 500};
        spawn(
            "{name: Arena, at: [500, 0, 500], tag: Floor, layer: TerrainPlane,"
            " BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}");
        resetHero();
        runSeconds(1);
    }

    void resetHero() const {
        hero().setPosition(home);
        hero().setRotation({});
        heroHealth().setMinHealth(0);
        heroHealth().setMaxHealth(kHeroHealth);
    }
    static float damageToHero() { return kHeroHealth - heroHealth().getHealth(); }

    /// A started boss without actions, `offset` from the hero and facing him.
    Ref<SceneObject> spawnBoss(std::string_view path = kFinalBoss, Vec3 offset = {0, 0, -10}) {
        const Ref<SceneObject> boss = instantiate(loadTemplate(path), home + offset, Quat::lookAlong(-offset));
        boss->add<BossEnemyHandler>();
        boss->add<BossBehaviour>();
        runFrames(2);
        return boss;
    }

    /// An action as content would name or describe it.
    static AssetRef<BossAction> action(std::string_view yaml) {
        return fromData<AssetRef<BossAction>>(parseYaml(yaml, "action"));
    }
    /// Replaces the boss's table, and runs the frame in which it makes its first choice.
    void giveTable(Ref<SceneObject> boss, AssetRef<BossFightConfig> table) {
        destroyNow(boss->find<BossBehaviour>());
        boss->add<BossBehaviour>()->BossFightConfig = std::move(table);
        runFrames();
    }
    /// The boss does this once, starting now.
    void perform(Ref<SceneObject> boss, AssetRef<BossAction> what) {
        giveTable(boss, BossFightConfig::of(
                            {.BossAction = std::move(what), .ActionConditions = {makeAsset<UsageCountCondition>()}}));
    }
    static BossBehaviour& behaviour(Ref<SceneObject> boss) { return *boss->find<BossBehaviour>(); }
    static bool isActing(Ref<SceneObject> boss) { return static_cast<bool>(behaviour(boss).runningAction()); }
    bool runToEnd(Ref<SceneObject> boss, float withinSeconds = 30) {
        return runUntil([&] { return !isActing(boss); }, withinSeconds);
    }

    Vec3 home;
};

}  // namespace corvane
