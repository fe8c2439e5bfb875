/*
 * A fixture generates a level from a mission asset and lets tests query the result. Tests first
 * change the mission (planet, size, number of objectives), because build() hands it to the hub and
 * then loads a scene whose generator reads that session. After two frames build() stores the
 * generator, and the queries read its spawn markers and ask the path finder for routes between
 * them. Calling a query before build() would dereference an empty reference.
 */
#pragma once

#include <fmt/format.h>

#include "engine/data/content.h"
#include "level/map/level_config.h"
#include "level/map/level_generator.h"
#include "level/mission/mission.h"
#include "level/paths/pathfinder.h"
#include "objectives/objective_handler.h"
#include "support/game_test.h"

namespace corvane {

/// An objective that only asks for a place on the map.
class PlacedObjective : public Component, public IObjectiveHandler {
    std::string GetName() const override { return "Placed"; }
    std::string GetLocalizedName() const override { return GetName(); }
    void SetActive() override {}
    bool IsFinished() const override { return false; }
    bool IsActive() const override { return false; }
    float GetProgress() const override { return 0; }
    bool IsTargetedByEnemies() const override { return false; }
    bool HasSpawnPosition() const override { return true; }
    Color GetColor() const override { return {}; }
    void SetColor(Color) override {}
    void DebugFinish() override {}
    bool ShowIndicatorArrow() const override { return false; }
    int GetObjectiveExp() const override { return 0; }
    float GetCaptureRange() const override { return 0; }
    Vec3 GetCapturePosition() const override { return {}; }
};

/// Builds maps with the game's generator and path finder, and nothing else of a mission.
class MapTest : public GameTest {
protected:
    static constexpr float kCell = 6;

    MapTest() {
        registerTypes<PlacedObjective>();
        Content::addFile("Test/Placed.yaml", "{PlacedObjective: {}}");
        mission->PlanetType = PlanetIds::PLANET_DESERT;
        mission->mapSize = {16, 16};
    }

    void setObjectiveCount(int count) { mission->Objectives.assign(count, {loadTemplate("Test/Placed")}); }

    /// The mission's index is also its seed. `settings` are laid over the generator's, as in "iterations: 0".
    void build(std::string_view settings = "", int missionIndex = 0) {
        hub().setSessionDataForLevel(missionIndex, mission);
        // Doubled braces come out as single ones, so the lone pair takes the settings. With empty
        // settings the mapping ends in a comma, which YAML allows.
        loadScene(fmt::format(R"(
- name: Generator
  from: Prefabs/Levels/Generator
  LevelGenerator: {{backgroundCamera: /Camera, DecoContainer: /Decos, spawnContainer: /Spawns, ambientAudio: ., {}}}
  FogShaderHelper: {{player: /Hero}}
  SoundSource: {{}}
- {{name: Pathfinder, Pathfinder: {{}}}}
- {{name: Camera, Camera: {{}}}}
- {{name: Hero, at: [1, 2, 3]}}
- {{name: Decos}}
- {{name: Spawns}})",
                              settings));
        runFrames(2);
        generator = SceneObject::findByName("Generator")->find<LevelGenerator>();
    }

    std::vector<Vec3> markers(SpawnType type) const {
        std::vector<Vec3> positions;
        for (const Ref<SpawnPosition>& spawn : generator->_spawns) {
            if (spawn->type == type) positions.push_back(spawn->object().position());
        }
        return positions;
    }

    // The last point must equal the place exactly, because a search that hits its limit, or one
    // whose end lies off the ground, can return a path that stops elsewhere. An empty path counts
    // as unreachable, which also keeps back() valid. With no player marker, at(0) throws.
    bool heroCanWalkTo(Vec3 place) const {
        constexpr int kNoLimit = 1'000'000;
        const Vec3 hero = markers(SpawnType::SPAWN_PLAYER).at(0);
        const auto path = Pathfinder::Instance()->findPath(hero, place, kNoLimit);
        return path && !path->empty() && path->back() == place;
    }

    AssetRef<Mission> mission = makeAsset<Mission>();
    Ref<LevelGenerator> generator;
};

}  // namespace corvane
