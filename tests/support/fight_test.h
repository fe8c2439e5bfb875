#pragma once

#include <fmt/format.h>

#include "combat/health/health_handler.h"
#include "engine/data/yaml.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "support/catalogue_test.h"

namespace corvane {

/// Real units on open ground: the hub, the tables, the unit registry, and a level whose mission never starts.
/// The level's hero is a plain friendly unit that stands far away.
class FightTest : public CatalogueTest {
protected:
    FightTest() {
        for (const char* name : {"PoolConfig", "SoundConfig", "AudioManager", "LevelInfo"}) addManager(name);
        level = spawn("from: Prefabs/Fight/Level")->findInChildren<LevelController>();
        hero = level->player;
        hero->setActive(true);
        PoolConfig::createPools({});
        // Cool-downs count from launch, as if everything had last happened then.
        runSeconds(6);
    }

    /// A started unit: a cube of side 1 with 100 health. `extra` adds to its description.
    Ref<SceneObject> unit(std::string_view side, Vec3 at, std::string_view extra = "") {
        const Ref<SceneObject> made =
            spawn(fmt::format("{{from: Prefabs/Fight/{}, at: [{}, {}, {}], {}}}", side, at.x, at.y, at.z, extra));
        runFrames();
        return made;
    }
    Ref<SceneObject> enemy(Vec3 at = {}, std::string_view extra = "") { return unit("Enemy", at, extra); }
    Ref<SceneObject> ally(Vec3 at = {}, std::string_view extra = "") { return unit("Ally", at, extra); }

    static HealthHandler& health(Ref<SceneObject> of) { return *of->find<HealthHandler>(); }
    static float healthOf(Ref<SceneObject> of) { return health(of).getHealth(); }
    static void hit(Ref<SceneObject> victim, float damage, Ref<SceneObject> attacker = {},
                    DamageType type = DamageType::TYPE_DEFAULT) {
        health(victim).getHit({}, damage, type, attacker, false, "");
    }

    /// Replaces a row of the weapon table, so that a test does not depend on the game's balance.
    static WeaponSpecs& defineWeapon(WeaponIds id, std::string_view yaml) {
        WeaponSpecs& row = *WeaponConfig::getSpecs(id);
        row = fromData<WeaponSpecs>(parseYaml(yaml, "weapon"));
        row.id = id;
        return row;
    }

    Ref<LevelController> level;
    Ref<SceneObject> hero;
};

}  // namespace corvane
