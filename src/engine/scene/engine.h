#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace corvane {

/// The places in a frame where the engine's systems run, in order. `Engine::frame` shows what lies between them.
enum class Phase { Events, Simulation, Input, UiEvents, Tweens, Animation, Effects, Layout, Sound, Draw, Count };

struct EngineOptions {
    /// Later folders hide files of earlier ones.
    std::vector<std::string> contentFolders;
    /// Saves and logs. With none, nothing is written and the settings live in memory.
    std::string dataFolder;
    /// No window and no sound device.
    bool headless = true;
    /// Behave as a development build.
    bool development = false;
    int width = 1280;
    int height = 720;
    /// Both come from the device unless given.
    std::optional<int> seed;
    std::optional<std::int64_t> clock;
};

/// One run of the engine. There is one at a time, and everything of the run ends with it.
class Engine {
public:
    /// Throws, with a message for the player, when the run cannot start.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    /// Tells every component of the quit, lets the game save, and destroys everything.
    ~Engine();

    /// Runs one frame that comes `realSeconds` after the last.
    void frame(double realSeconds);
    /// Runs one frame that lasts exactly as long as the frame cap says.
    void frame();

    static const EngineOptions& options();
    /// Whether the data folder can only be read, so that nothing of the run is kept there.
    static bool isDataFolderReadOnly();

    /// Asks for the run to end once this frame is over.
    static void quit();
    static bool isQuitting();

    /// Has a system called at that phase of every frame. Systems join when first used, so an unused one costs nothing.
    static void onPhase(Phase phase, Callback<> system);

    /// For the window: these tell the components.
    static void notifyFocus(bool hasFocus);
    static void notifyPause(bool isPaused);
    /// For the renderer.
    static bool hasDebugGui();
    static void runDebugGui();

private:
    void runPhysicsSteps(double gameSeconds);

    double unsimulatedSeconds = 0;
};

}  // namespace corvane
