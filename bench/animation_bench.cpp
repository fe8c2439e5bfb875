/*
 * Times whole engine frames under two loads: sixty objects that each play the clip "run", and a
 * pool of forty explosions of which one is activated before each frame. Both build their objects
 * ahead of the timed loop, so loading and instantiating stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/animation/clip_player.h"
#include "engine/data/content.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/templates.h"

namespace corvane {
namespace {

void runningEnemies(benchmark::State& state) {
    Engine engine(benchOptions());
    Content::addFile("Scout.yaml", "model: Models/Enemies/DesertScout");
    for (int i = 0; i < 60; ++i) instantiate(loadTemplate("Scout"))->find<ClipPlayer>()->play("run");
    for (auto _ : state) engine.frame();
}
BENCHMARK(runningEnemies)->Name("animation/enemies_60")->Unit(benchmark::kMicrosecond);

void explosions(benchmark::State& state) {
    Engine engine(benchOptions());
    std::vector<Ref<SceneObject>> pool;
    for (int i = 0; i < 40; ++i) pool.push_back(instantiate(loadTemplate("Effects/Explosion")));
    std::size_t next = 0;
    for (auto _ : state) {
        // The pool is used as a ring: after entry 39 the index wraps (40 % 40 = 0).
        pool[next++ % pool.size()]->setActive(true);
        engine.frame();
    }
}
BENCHMARK(explosions)->Name("particles/explosion_every_frame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
