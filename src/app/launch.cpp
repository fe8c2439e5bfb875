#include "app/launch.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/all_types.h"
#include "app/run_stats.h"
#include "app/script/script.h"
#include "app/script/script_run.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/content_check.h"
#include "engine/scene/scenes.h"
#include "engine/ui/key_binding.h"
#include "services/services.h"

namespace corvane {
namespace {

/// In a development run these use the three gear items, and do not steer.
constexpr Key kDeveloperKeys[] = {Key::A, Key::S, Key::D};

/// Tools read the content and leave the player's data alone.
EngineOptions forTool(EngineOptions options) {
    options.dataFolder.clear();
    options.headless = true;
    return options;
}

int reportContent(const CommandLine& line) {
    const Engine engine(forTool(line.engine));
    const ContentReport report = checkContent();
    if (!report.unusedTypes.empty()) fmt::print("Used by no content: {}\n", join(report.unusedTypes, ", "));
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    fmt::print("Checked {} resources: {} errors\n", report.resourceCount, report.errors.size());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int writeSound(const CommandLine& line) {
    const Engine engine(forTool(line.engine));
    Audio::writeWav(line.wav[0], line.wav[1]);
    return EXIT_SUCCESS;
}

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
    }

private:
    const CommandLine& line;
    Engine engine;
    std::optional<RunStats> stats;
};

int playInRealTime(const CommandLine& line) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    Game game(line);
    game.loadFirstScene();
    Clock::time_point due = Clock::now();
    while (!Engine::isQuitting()) {
        // A frame that is on time counts as exactly one frame long. With the sleep's jitter in it, some frames would
        // get one physics step and the next three, and everything would judder. A late frame is not made up for.
        const double length = std::max(1.0 / Time::frameCap(), Seconds(Clock::now() - due).count());
        due += std::chrono::round<Clock::duration>(Seconds(length));
        std::this_thread::sleep_until(due);
        game.frame(length);
    }
    game.writeStats();
    return EXIT_SUCCESS;
}

int playScript(CommandLine line) {
    const Script script = Script::read(line.scriptFile);
    for (const std::string& folder : script.contentFolders) line.engine.contentFolders.push_back(folder);
    if (!script.firstScene.empty()) line.firstScene = script.firstScene;
    if (!line.engine.clock) line.engine.clock = std::time(nullptr);

    ScriptRun run(script);
    {
        Game game(line);
        run.play([&] { game.loadFirstScene(); }, [&] { game.frame(1.0 / Time::frameCap()); });
        game.writeStats();
    }
    // Asked only now, because quitting can log errors too.
    if (run.failure()) throw std::runtime_error(*run.failure());
    return EXIT_SUCCESS;
}

}  // namespace

int launch(CommandLine line) {
    if (line.exitCode) return *line.exitCode;
    try {
        registerAllTypes();
        if (line.checkContent) return reportContent(line);
        if (!line.wav.empty()) return writeSound(line);
        if (!line.sheet.file.empty())
            return writeContactSheet(line.sheet, forTool(line.engine)) ? EXIT_SUCCESS : EXIT_FAILURE;
        return line.scriptFile.empty() ? playInRealTime(line) : playScript(std::move(line));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace corvane
