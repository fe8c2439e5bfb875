#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/core/run_state.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_queue.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr int kFramesToSettle = 90;

/// The main menu of a player who has finished the training, drawn once and left to settle.
void enterMenu(Engine& engine) {
    instantiate(loadTemplate("Prefabs/Managers/Managers"));
    while (!RemoteConfigManager::isInitializedAndDownloadedResources()) engine.frame();
    GameData::Instance()->completeTutorialWithoutUltraBossAnimation();
    Scenes::load("MainMenu");
    for (int frame = 0; frame < kFramesToSettle; ++frame) engine.frame();
    Graphics::get().drawFrame();
}

void click(std::string_view button) { SceneObject::findByName(button)->find<Button>()->click(); }

/// A frame of the galaxy map in which nothing happens, with its drawing left out of the time: nothing may be laid out
/// again, however often it is drawn.
void idleMenu(benchmark::State& state) {
    Engine engine(benchOptions());
    enterMenu(engine);
    const LayoutQueue& layout = runState<LayoutQueue>();
    const int rules = layout.rulesApplied;
    const int texts = layout.textsReshaped;
    for ([[maybe_unused]] const auto step : state) {
        engine.frame();
        state.PauseTiming();
        Graphics::get().drawFrame();
        state.ResumeTiming();
    }
    state.counters["rulesApplied"] = layout.rulesApplied - rules;
    state.counters["textsReshaped"] = layout.textsReshaped - texts;
    state.counters["drawCalls"] = Graphics::get().stats().drawCalls;
}

/// The frame in which a tap on the navigation bar opens another panel, which must be up by its end. The drawing that
/// follows is counted apart, since without a graphics card it is the drawing of the whole screen in software.
void openPanel(benchmark::State& state) {
    Engine engine(benchOptions());
    enterMenu(engine);
    bool toOptions = true;
    double drawMs = 0;
    for ([[maybe_unused]] const auto step : state) {
        const std::string_view panel = std::exchange(toOptions, !toOptions) ? "Options" : "Galaxy";
        click(std::string(panel) + "Button");
        engine.frame();
        state.PauseTiming();
        if (!SceneObject::findByName("Panels/" + std::string(panel))) state.SkipWithError("the panel did not open");
        Graphics::get().drawFrame();
        drawMs += Graphics::get().stats().drawMs;
        state.ResumeTiming();
    }
    state.counters["drawMs"] = benchmark::Counter(drawMs, benchmark::Counter::kAvgIterations);
    state.counters["drawCalls"] = Graphics::get().stats().drawCalls;
}

BENCHMARK(idleMenu)->Name("menu/idle_frame")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openPanel)->Name("menu/open_panel")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace corvane
