#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "app/run_stats.h"
#include "app/script/script.h"
#include "app/script/script_run.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/key_binding.h"
#include "services/services.h"

namespace corvane {
namespace {

/// In a development run these use the three gear items, and do not steer.
constexpr Key kDeveloperKeys[] = {Key::A, Key::S, Key::D};

double frameSeconds() { return 1.0 / Time::frameCap(); }

/// A running game, from its first scene to its quit.
class Game {
public:
    explicit Game(const CommandLine& commandLine) : line(commandLine), engine(line.engine) {
        if (line.engine.development) {
            Log::setTerminalLevel(LogKind::Info);
            for (const Key key : kDeveloperKeys) KeyBinding::reserve(key);
        }
        Services::options() = {.remoteFile = line.remoteFile,
                               .isInteractive = !line.engine.headless && line.scriptFile.empty()};
        if (!line.engine.headless) {
            Graphics::get().openWindow("Space Corvane", line.engine.width, line.engine.height);
            Audio::openDevice();
        }
        if (!line.statsFile.empty()) stats.emplace();
    }

    void loadFirstScene() const {
        if (!Scenes::load(line.firstScene)) throw std::runtime_error("The game cannot start without its first scene");
    }

    void frame(double realSeconds) { stats ? stats->measureFrame(engine, realSeconds) : engine.frame(realSeconds); }

    void writeStats() const {
        if (stats) stats->write(line.statsFile);
        if (!line.typesFile.empty()) writeTypesStarted(line.typesFile);
    }

private:
    const CommandLine& line;
    Engine engine;
    std::optional<RunStats> stats;
};

/// Spaces frames out in real time.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives its length in seconds. A late frame is not made up for. One that
    /// is on time counts as exactly one frame long: with the sleep's jitter in it, some frames would get one physics
    /// step and the next three, and everything would judder.
    double awaitFrame() {
        const Seconds length = std::max(Seconds(frameSeconds()), Seconds(Clock::now() - due));
        due += std::chrono::round<Clock::duration>(length);
        std::this_thread::sleep_until(due);
        return length.count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Clock::time_point due = Clock::now();
};

/// Notes an interrupt or a request to terminate, so that the game can save and quit.
class StopSignal {
public:
    StopSignal() {
        hasCome = false;
        handleWith([](int) { hasCome = true; });
    }
    StopSignal(const StopSignal&) = delete;
    ~StopSignal() { handleWith(SIG_DFL); }

    explicit operator bool() const { return hasCome; }

private:
    static void handleWith(void (*handler)(int)) {
        for (const int number : {SIGINT, SIGTERM}) std::signal(number, handler);
    }

    static inline volatile std::sig_atomic_t hasCome = false;
};

}  // namespace

void playInRealTime(const CommandLine& line) {
    const StopSignal stop;
    Game game(line);
    // Warnings about this computer are out by now. Later ones are for developers, who have the log file.
    if (!line.engine.development) Log::setTerminalLevel(LogKind::Error);
    game.loadFirstScene();
    for (FramePacer pacer; !Engine::isQuitting() && !stop;) game.frame(pacer.awaitFrame());
    game.writeStats();
}

void playScript(CommandLine line) {
    const Script script = Script::read(line.scriptFile);
    for (const std::string& folder : script.contentFolders) line.engine.contentFolders.push_back(folder);
    if (!script.firstScene.empty()) line.firstScene = script.firstScene;
    if (!line.engine.clock) line.engine.clock = std::time(nullptr);

    ScriptRun run(script);
    {
        Game game(line);
        run.play([&] { game.loadFirstScene(); }, [&] { game.frame(frameSeconds()); });
        game.writeStats();
    }
    // Asked only now, because quitting can log errors too.
    if (run.failure()) throw std::runtime_error(*run.failure());
}

}  // namespace corvane
