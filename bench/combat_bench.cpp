/*
 * Times two kinds of search in the level's registry over a field of 150 units: the closest target,
 * with and without the need for a clear sight, and the objects in an area of radius 8. Each
 * benchmark builds its own engine, and fillField then sets up the registry, the units and one
 * frame before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "combat/attack/attack_target.h"
#include "combat/health/health_handler.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "level/session/level_info.h"

namespace corvane {
namespace {

constexpr int kUnits = 150;
constexpr float kFieldRadius = 30;

/// The worst case for a search: every unit is active, alive and on the side that is looked for.
void fillField(Engine& engine) {
    instantiate(loadTemplate("Prefabs/Managers/LevelInfo"));
    for (int i = 0; i < kUnits; ++i) {
        const Ref<SceneObject> unit = SceneObject::create("Unit");
        // Each axis is drawn from -1 to 1 and scaled by 30, so a draw of 0.5 puts the unit at 15.
        unit->setPosition(Vec3{Random::range(-1.0f, 1.0f), 0, Random::range(-1.0f, 1.0f)} * kFieldRadius);
        unit->add<BoxCollider>();
        // The priorities 0, 1 and 2 go round in turn, which gives fifty units each.
        unit->add<AttackTarget>()->defaultPriority = i % 3;
        const Ref<HealthHandler> health = unit->add<HealthHandler>();
        health->type = HealthType::TYPE_HOSTILE;
        health->setMaxHealth(100);
    }
    engine.frame();
}

void closestTarget(benchmark::State& state, bool needsSight) {
    Engine engine(benchOptions());
    fillField(engine);
    const LevelInfo& registry = *LevelInfo::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.findClosestPriorityAdjusted({}, needsSight, HealthType::TYPE_HOSTILE, 100));
    }
}
BENCHMARK_CAPTURE(closestTarget, , false)->Name("combat/closest_target");
BENCHMARK_CAPTURE(closestTarget, , true)->Name("combat/closest_target_in_sight");

void unitsInArea(benchmark::State& state) {
    Engine engine(benchOptions());
    fillField(engine);
    const LevelInfo& registry = *LevelInfo::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(registry.getObjectsInArea({}, 8));
}
BENCHMARK(unitsInArea)->Name("combat/units_in_area");

}  // namespace
}  // namespace corvane
