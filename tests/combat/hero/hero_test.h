#pragma once

#include <fmt/format.h>

#include <functional>

#include "combat/controls/tap_to_move.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/player_shooting_handler.h"
#include "combat/hero/third_person_character.h"
#include "engine/scene/scenes.h"
#include "level/session/level_controller.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "support/game_test.h"

namespace corvane {

/// The real hero at the origin of an empty arena, facing along z. Change the profile first, then `enter`.
class HeroTest : public GameTest {
protected:
    /// How far a new hero runs in a frame.
    static constexpr float kStep = 0.21f;

    /// `beforeStart` runs once the arena is loaded, before the hero's first frame.
    void enter(const std::function<void()>& beforeStart = {}) {
        ASSERT_TRUE(Scenes::load("HeroArena"));
        if (beforeStart) beforeStart();
        WeaponConfig::createPools({});
        PoolConfig::createPools();
        hub().sessionStarted();
        level().gameRunning = true;
        hero().setActive(true);
        runSeconds(1);
    }

    /// Gives the hero a skill, with these values for its first upgrade types.
    static void grant(const AssetRef<Skill>& skill, std::initializer_list<float> values) {
        hub().AddBoughtSkillId(skill->Id);
        auto upgrade = skill->skillUpgrades.begin();
        for (const float value : values) (upgrade++)->Values.front() = value;
    }

    /// A started cube of side 1, with 100 health unless `extra` says otherwise.
    Ref<SceneObject> enemy(Vec3 at, std::string_view extra = "") {
        const Ref<SceneObject> made =
            spawn(fmt::format("{{from: Prefabs/Fight/Enemy, at: [{}, {}, {}], {}}}", at.x, at.y, at.z, extra));
        runFrames();
        return made;
    }

    Ref<SceneObject> bot() {
        const Ref<SceneObject> made = spawn("{from: Prefabs/Characters/Player, name: BotPlayer, at: [20, 0, 0]}");
        made->find<PlayerController>()->setShowingEndResults(false);
        made->find<PlayerHealthHandler>()->disableLowHPEffect();
        runFrames();
        return made;
    }

    static void hit(SceneObject& victim, float damage, Ref<SceneObject> attacker = {}, Vec3 force = {}) {
        victim.find<HealthHandler>()->getHit(force, damage, DamageType::TYPE_DEFAULT, attacker, false, "");
    }

    static const CorvaneSkills& skills() { return *hub().getSkills(); }
    static LevelController& level() { return *LevelController::Instance(); }
    static SceneObject& hero() { return *level().player; }
    static PlayerController& controller() { return *hero().find<PlayerController>(); }
    static PlayerHealthHandler& health() { return *hero().find<PlayerHealthHandler>(); }
    static PlayerShootingHandler& gun() { return *hero().find<PlayerShootingHandler>(); }
    static ThirdPersonCharacter& motor() { return *hero().find<ThirdPersonCharacter>(); }
    static TapToMove& mover() { return *hero().find<TapToMove>(); }
};

}  // namespace corvane
