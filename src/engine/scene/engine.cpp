/*
 * Carries one run of the engine from start to end: the constructor sets it up, frame moves it on,
 * and the destructor takes it down. The run's own data lies in EngineState, reached through
 * runState, so the static methods need no Engine at hand. A frame advances the clock, then takes
 * the phases in a fixed order, with physics, component steps and routines between them.
 */
#include "engine/scene/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/next_frame.h"
#include "engine/core/random.h"
#include "engine/data/content.h"
#include "engine/data/data_folder.h"
#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "engine/engine_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace corvane {
namespace {

/// After a stall the game slows down instead of leaping ahead.
constexpr double kLongestGameFrame = 0.25;
constexpr double kPhysicsStepSeconds = 1.0 / 60;
// Lets a step run when rounding leaves the sum a hair short, so that a frame of one sixtieth need
// not wait for the next.
constexpr double kStepTolerance = 1e-9;
constexpr float kDeltaSmoothing = 0.2f;

struct EngineState {
    EngineOptions options;
    std::optional<DataFolder> dataFolder;
    std::array<std::vector<Callback<>>, static_cast<std::size_t>(Phase::Count)> systems;
    bool isQuitting = false;
};

EngineState& state() { return runState<EngineState>(); }

// Waiting components start first, so that the systems find them started. Each system is guarded by
// itself: when one throws, the next still runs.
void runPhase(Phase phase) {
    world().runStarts();
    // By index: a system may bring another to life.
    const std::vector<Callback<>>& systems = state().systems[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) {
        try {
            systems[i]();
        } catch (...) {
            Log::caughtException("the engine");
        }
    }
}

/// Gives the game time that the frame covers.
double advanceClock(double realSeconds) {
    detail::FrameClock& clock = detail::frameClock;
    // At scale 1, a frame of 2 real seconds gives 0.25 game seconds, while realTotal and
    // unscaledDelta take the full 2.
    const double gameSeconds = std::min(realSeconds, kLongestGameFrame) * clock.scale;
    clock.realTotal += realSeconds;
    clock.scaledTotal += gameSeconds;
    clock.unscaledDelta = static_cast<float>(realSeconds);
    clock.delta = static_cast<float>(gameSeconds);
    // A delta of zero, as at scale 0, resets the average, and the next delta above zero is taken
    // whole. Otherwise a fifth of the gap is closed: from 0.010 towards 0.020 gives 0.012.
    const bool canSmooth = clock.smoothDelta > 0 && clock.delta > 0;
    clock.smoothDelta = canSmooth ? std::lerp(clock.smoothDelta, clock.delta, kDeltaSmoothing) : clock.delta;
    ++clock.frame;
    return gameSeconds;
}

/// Without its log the game plays on, as it does without a data folder.
void openLog(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> setAside = setAsideIfNoFile(file);
        Log::openFile(file);
        if (setAside) Log::warning(*setAside);
    } catch (const StorageError& error) {
        Log::warning(fmt::format("{}. Until then the game keeps no log.", error.what()));
    }
}

/// The lock comes first: a second copy of the game must not touch the log or the settings of the first.
void openDataFolder(const std::filesystem::path& path) {
    if (state().dataFolder.emplace(path).isReadOnly()) {
        Log::warning(
            fmt::format("The data folder {} cannot be written to: the game plays on what it holds, and saves "
                        "nothing.",
                        path.string()));
        settings().openReadOnly(path / "settings.db");
        return;
    }
    openLog(path / "corvane.log");
    settings().open(path / "settings.db");
}

void startRun(const EngineOptions& options) {
    if (!options.dataFolder.empty()) openDataFolder(options.dataFolder);
    registerEngineTypes();
    // The clock is set before the seed, which is read from it when none is given: a simulated
    // clock then decides the seed too.
    if (options.clock) WallClock::simulate(*options.clock);
    Random::seed(options.seed.value_or(static_cast<int>(WallClock::nowMilliseconds())));
    for (const std::string& folder : options.contentFolders) Content::mount(folder);
    Scenes::open();
}

}  // namespace

Engine::Engine(EngineOptions options) {
    detail::frameClock = {};
    state().options = std::move(options);
    try {
        startRun(state().options);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the run is ended here.
        detail::endRun();
        throw;
    }
}

Engine::~Engine() {
    state().isQuitting = true;
    world().notifyQuit();
    // The scenes go before the last save, so that what their objects hand over on leaving is kept.
    Scenes::close();
    // Persistent objects are destroyed only after this step, so they can still save in it. The
    // flush follows the destroys, to take in settings changed by them.
    world().runStep(Step::Last);
    world().destroyNow(world().persistentRoot());
    world().destroyNow(world().templateRoot());
    world().freeDestroyed();
    Resources::releaseAll();
    settings().flush();
    detail::endRun();
}

void Engine::frame() { frame(1.0 / Time::frameCap()); }

void Engine::frame(double realSeconds) {
    World& objects = world();
    Scheduler& scheduler = runState<Scheduler>();
    const double gameSeconds = advanceClock(realSeconds);

    runPhase(Phase::Events);
    detail::runCallbacksOfThisFrame();
    runPhysicsSteps(gameSeconds);
    runPhase(Phase::Input);
    runPhase(Phase::UiEvents);
    objects.runStep(Step::Update);

    objects.runStarts();
    scheduler.runFrame();
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    objects.runStep(Step::Animation);
    objects.runStep(Step::Late);
    objects.runStep(Step::Last);
    // Comes before the drawing phases, while freeDestroyed waits until the end-of-frame routines
    // are over.
    objects.runDestroys();

    runPhase(Phase::Effects);
    runPhase(Phase::Layout);
    runPhase(Phase::Sound);
    runPhase(Phase::Draw);
    scheduler.runEndOfFrame();
    objects.freeDestroyed();
}

// Spends game time in whole steps and carries the rest over: 0.04 seconds gives two steps and
// leaves about 0.0067. Meanwhile the clock's delta holds the step length for the hooks that read
// it, and the frame's own is put back afterwards.
void Engine::runPhysicsSteps(double gameSeconds) {
    const float frameDelta = std::exchange(detail::frameClock.delta, Time::kPhysicsStep);
    for (unsimulatedSeconds += gameSeconds; unsimulatedSeconds + kStepTolerance >= kPhysicsStepSeconds;
         unsimulatedSeconds -= kPhysicsStepSeconds) {
        world().runStep(Step::Physics);
        runPhase(Phase::Simulation);
        runState<Scheduler>().runPhysicsStep();
    }
    detail::frameClock.delta = frameDelta;
}

const EngineOptions& Engine::options() { return state().options; }

// Only sets a flag. The current frame runs to its end, and whoever calls frame has to ask
// isQuitting.
void Engine::quit() { state().isQuitting = true; }

bool Engine::isDataFolderReadOnly() { return state().dataFolder && state().dataFolder->isReadOnly(); }

bool Engine::isQuitting() { return state().isQuitting; }

// Systems of one phase run in the order in which they joined.
void Engine::onPhase(Phase phase, Callback<> system) {
    state().systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void Engine::notifyFocus(bool hasFocus) { world().notifyFocus(hasFocus); }

void Engine::notifyPause(bool isPaused) { world().notifyPause(isPaused); }

bool Engine::hasDebugGui() { return world().hasComponentsIn(Step::DebugGui); }

void Engine::runDebugGui() { world().runStep(Step::DebugGui); }

}  // namespace corvane
