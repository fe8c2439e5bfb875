#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/data/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "level/mission/mission.h"
#include "level/paths/pathfinder.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr const char* kMapScene = R"(
objects:
  - {from: Prefabs/Levels/Generator, LevelGenerator: {DecoContainer: /Decos, spawnContainer: /Spawns}}
  - {name: Pathfinder, Pathfinder: {}}
  - {name: Decos}
  - {name: Spawns}
)";

/// Pieces, props and the path grid of the planet with the most scenery, and clearing away the map before.
/// The budget is 300 ms.
void buildLargestMap(benchmark::State& state) {
    Engine engine(benchOptions());
    instantiate(loadTemplate("Prefabs/Managers/Managers"));
    Content::addFile("Scenes/Map.yaml", kMapScene);
    const AssetRef<Mission> mission = makeAsset<Mission>();
    mission->PlanetType = PlanetIds::PLANET_JUNGLE;
    mission->mapSize = {40, 40};
    GameData::Instance()->setSessionDataForLevel(0, mission);

    for (auto _ : state) {
        Scenes::load("Map");
        engine.frame();
        engine.frame();
    }
    if (!Pathfinder::Instance()->findPath({120, 0, 120}, {126, 0, 120})) state.SkipWithError("no path grid was laid");
}

BENCHMARK(buildLargestMap)->Name("level/build_largest_map")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
