#pragma once

#include "enemies/enemy_spawner.h"
#include "level/session/level_info.h"
#include "objectives/objective_handler.h"
#include "support/mission_test.h"

namespace corvane {

class ObjectiveTest : public MissionTest {
protected:
    /// Lands an invulnerable hero in a desert mission of these objectives, named without "Objective". The return to the
    /// pod follows the first of them.
    void play(const std::vector<std::string>& kinds) {
        std::string entries;
        for (const std::string& kind : kinds) entries += "{MainTemplate: Prefabs/Objectives/Objective" + kind + "}, ";
        loadMission(0, "{PlanetType: PLANET_DESERT, mapSize: [24, 24], Objectives: [" + entries +
                           "{MainTemplate: Prefabs/Objectives/ObjectiveReachTarget}], ObjectivesDependencies: [[0, " +
                           std::to_string(kinds.size()) + "]]}");
        land();
        heroHealth().SetGodMode(true, "test");
        // Off the pod, or he would leave as soon as it opens.
        hero().moveBy({0, 0, -2});
    }

    static IObjectiveHandler& handler(int index) { return *objective(index).Handler; }
    static SceneObject& objectOf(int index) { return *objective(index).ObjectiveObject; }

    /// Holds the hero at that offset from an objective, however he is shoved.
    void standAt(int index, Vec3 offset, float duration) {
        for (int frame = 0; frame < roundToInt(duration * 30); ++frame) {
            hero().setPosition(handler(index).GetCapturePosition() + offset);
            runFrames();
        }
    }

    static std::vector<Ref<SceneObject>> livingEnemies() {
        std::vector<Ref<SceneObject>> enemies;
        for (const ObjectInfo& unit : LevelInfo::Instance()->getObjects()) {
            if (unit.obj && unit.obj->isActive() && unit.isOfType(HealthType::TYPE_HOSTILE))
                enemies.push_back(unit.obj);
        }
        return enemies;
    }

    static void hit(const SceneObject& unit, float damage) {
        unit.find<HealthHandler>()->getHit({}, damage, DamageType::TYPE_DEFAULT, &hero(), false, "");
    }
};

}  // namespace corvane
