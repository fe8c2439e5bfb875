/*
 * Times sixty bars under one canvas in two ways. floatingBars moves and refills each bar, asks for
 * a hit test and runs a whole frame, while drawListOfBars leaves the bars alone and only collects
 * the canvas's draw lists. Both get their bars from makeBars, before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/core/run_state.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_set.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

constexpr int kBarCount = 60;

std::vector<Ref<UiRect>> makeBars() {
    const Ref<SceneObject> canvas = SceneObject::create("Canvas");
    canvas->add<Canvas>();
    std::vector<Ref<UiRect>> bars;
    for (int i = 0; i < kBarCount; ++i)
        bars.push_back(instantiate(loadTemplate("Prefabs/UI/Bar"), canvas)->find<UiRect>());
    return bars;
}

/// A frame in which every bar moves and changes, and the game asks whether a finger is over the UI.
void floatingBars(benchmark::State& state) {
    Engine engine(benchOptions());
    const std::vector<Ref<UiRect>> bars = makeBars();
    for (auto _ : state) {
        for (const Ref<UiRect>& bar : bars) {
            // Place and fill both follow the clock, wrapped at 100 and at 1, so they change from
            // frame to frame.
            bar->setAnchoredPosition({repeat(Time::now(), 100), 0});
            bar->object().child(0).find<Image>()->setFillAmount(repeat(Time::now(), 1));
        }
        benchmark::DoNotOptimize(Ui::isOverUi({10, 10}));
        engine.frame();
    }
}

void drawListOfBars(benchmark::State& state) {
    Engine engine(benchOptions());
    makeBars();
    for (auto _ : state) {
        // Made anew in each pass, so every collection starts from empty lists and their memory is
        // part of the time.
        CanvasLists lists;
        runState<CanvasSet>().collect(lists);
    }
}

BENCHMARK(floatingBars)->Name("ui/bars_60")->Unit(benchmark::kMicrosecond);
BENCHMARK(drawListOfBars)->Name("ui/draw_list_bars_60")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
