/*
 * Times the scene layer with ten thousand objects, and sets two of the figures beside plain C++
 * that does similar work. The engine's side uses Drifter and the baselines use PlainObject. move
 * and moveBaseline shift every object once a frame, copyTemplate and copyBaseline build roots with
 * two children each, and waitingRoutines runs frames while ten thousand coroutines wait.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_engine.h"
#include "engine/data/content.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace corvane {
namespace {

constexpr int kCount = 10'000;

class Drifter : public Component {
public:
    static void describe(Type<Drifter>& type) { DESCRIBE_FIELDS(type, velocity, target); }

    // A million seconds is far longer than a benchmark lasts, so the routine stays waiting
    // throughout.
    Routine sleep() { co_await seconds(1e6f); }

private:
    void onUpdate() override { object().moveBy(velocity * Time::delta()); }

    Vec3 velocity{1, 0, 2};
    Ref<SceneObject> target;
};

// The least that a comparable object needs: a name, a place, children it owns, and an update
// through a virtual call as in a component.
struct PlainObject {
    virtual ~PlainObject() = default;
    virtual void update(float delta) { position += velocity * delta; }

    std::string name = "Object";
    Vec3 position;
    Vec3 velocity{1, 0, 2};
    std::vector<std::unique_ptr<PlainObject>> children;
};

void runFrames(benchmark::State& state, Engine& engine) {
    // One frame runs untimed, so that whatever new objects do only in their first frame stays out
    // of the figure.
    engine.frame();
    for (auto _ : state) engine.frame();
}

void move(benchmark::State& state) {
    Engine engine(benchOptions());
    for (int i = 0; i < kCount; ++i) SceneObject::create("Object")->add<Drifter>();
    runFrames(state, engine);
}

void moveBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainObject>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainObject>());
    for (auto _ : state) {
        for (const auto& object : objects) object->update(1.0f / 30);
        // Makes the compiler carry out the writes to the positions, which nothing reads
        // afterwards.
        benchmark::ClobberMemory();
    }
}

void waitingRoutines(benchmark::State& state) {
    Engine engine(benchOptions());
    for (int i = 0; i < kCount; ++i) {
        const Ref<Drifter> sleeper = SceneObject::create("Object")->add<Drifter>();
        // Switched off so that the frame is spent on the waiting routines and not on moving the
        // objects.
        sleeper->setEnabled(false);
        sleeper->start(sleeper->sleep());
    }
    runFrames(state, engine);
}

void copyTemplate(benchmark::State& state) {
    Engine engine(benchOptions());
    // Drifter is local to this benchmark, so registerAllTypes does not cover it. It must be known
    // before the template that names it is loaded.
    registerTypes<Drifter>();
    Content::addFile("Bench.yaml", "{Drifter: {target: ./Gun}, children: [{name: Body, Drifter: {}}, {name: Gun}]}");
    const Ref<SceneObject> original = loadTemplate("Bench");
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) instantiate(original);
        // Clearing away the copies is not timed, and keeps them from piling up from one iteration
        // to the next.
        state.PauseTiming();
        Scenes::load("EmptyTransitionScene");
        engine.frame();
        state.ResumeTiming();
    }
}

void copyBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainObject>> objects;
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            // The reference is to the object on the heap, so it holds when the vector grows.
            // Clearing keeps the vector's capacity, so later iterations no longer pay for that
            // growth.
            PlainObject& root = *objects.emplace_back(std::make_unique<PlainObject>());
            for (int child = 0; child < 2; ++child) root.children.push_back(std::make_unique<PlainObject>());
        }
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
}

BENCHMARK(move)->Name("scene/move_10k")->Unit(benchmark::kMillisecond);
BENCHMARK(moveBaseline)->Name("scene/move_10k_baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(waitingRoutines)->Name("scene/waiting_routines_10k")->Unit(benchmark::kMillisecond);
BENCHMARK(copyTemplate)->Name("scene/instantiate_10k")->Unit(benchmark::kMillisecond);
BENCHMARK(copyBaseline)->Name("scene/instantiate_10k_baseline")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
