#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace corvane {

/// The folder of the repository, found from where the test program lies.
std::string projectFolder();

/// A test with a fresh headless engine on the game's content and tests/content, with seed 1 and a simulated clock.
/// It fails when an error is logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr std::int64_t kStartOfClock = 1'800'000'000;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another with `options`, as a relaunch would.
    void restartEngine();
    void stopEngine();

    void runFrames(int count = 1);
    /// Real seconds, rounded to whole frames.
    void runSeconds(float duration);
    /// False when the condition still fails after that many real seconds.
    bool runUntil(const std::function<bool()>& condition, float timeLimit = 20);
    /// A key that goes down for a frame and up again, as a quick press on a keyboard, and what follows in the next.
    void pressKey(Key key);

    /// Loads the given list of objects as the scene "Test", replacing what is loaded.
    void loadScene(std::string_view objectsYaml);
    /// Adds an object to the scene from a description such as "{name: Crate, from: Prefabs/Crate, at: [0, 1, 0]}".
    Ref<SceneObject> spawn(std::string_view yaml);
    /// A new object with one component.
    template <class T>
    Ref<T> spawnWith(std::string_view name = "Object") {
        return SceneObject::create(name)->add<T>();
    }

    /// The errors logged since this was last called.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
    /// Whether any message of this test contains the text.
    bool wasLogged(std::string_view text) const;

    EngineOptions options;

private:
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    std::optional<Engine> engine;
};

}  // namespace corvane
