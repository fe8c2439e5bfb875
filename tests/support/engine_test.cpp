/*
 * Gives each test its own engine, built from `options`, and drives it frame by frame. A restart
 * ends the old engine before it builds the next and hooks into the log, so that each message lands
 * in `messages` and errors in `errors` too. Both lists outlive a restart, so the check at the end
 * of the test covers all its runs, except for errors already fetched with `takeErrors`.
 */
#include "support/engine_test.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/data/yaml.h"
#include "engine/input/input.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace corvane {

std::string projectFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "../.."; }

namespace {

/// With CORVANE_TEST_TYPES naming a folder, each test program leaves there the names of the types that its tests made,
/// for tools/check-types to see that a test runs each type that no play script starts.
class StartedTypes {
public:
    void note() {
        for (const TypeInfo* type : Types::started()) names.insert(type->name);
        for (const TypeInfo* type : world().madeTypes()) names.insert(type->name);
    }

    // Runs as the program exits, since the one instance is a global. The process id in the file
    // name keeps several runs of the same program from overwriting each other's list.
    ~StartedTypes() {
        const char* folder = std::getenv("CORVANE_TEST_TYPES");
        if (!folder || names.empty()) return;
        const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").filename();
        std::ofstream out(std::filesystem::path(folder) / (program.string() + "-" + std::to_string(getpid()) + ".txt"));
        for (const std::string& name : names) out << name << '\n';
    }

private:
    std::set<std::string> names;
};

StartedTypes startedTypes;

}  // namespace

EngineTest::EngineTest()
    : options{.contentFolders = {projectFolder() + "/content", projectFolder() + "/tests/content"},
              .seed = 1,
              .clock = kStartOfClock} {
    restartEngine();
}

EngineTest::~EngineTest() {
    stopEngine();
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
}

// Types are noted before the reset, while the world they are read from still stands. A second call
// finds no engine and does nothing, so a derived fixture may stop it early, before its own members
// go.
void EngineTest::stopEngine() {
    if (engine) startedTypes.note();
    engine.reset();
}

void EngineTest::restartEngine() {
    stopEngine();
    engine.emplace(options);
    Log::silenceTerminal();
    Log::messages().add(Callback<const LogMessage&>::unowned([this](const LogMessage& message) {
        messages.emplace_back(message.text);
        if (!message.isError()) return;
        errors.emplace_back(message.text);
        if (!message.origin.empty()) errors.back() += " (in " + std::string(message.origin) + ")";
    }));
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) engine->frame();
}

void EngineTest::runSeconds(float duration) { runFrames(static_cast<int>(std::lround(duration * Time::frameCap()))); }

void EngineTest::pressKey(Key key) {
    InputFeed::keyDown(key);
    runFrames();
    InputFeed::keyUp(key);
    runFrames(2);
}

// The condition is checked before the clock: if it holds at once no frame runs, and if it comes
// true in the last frame that still counts.
bool EngineTest::runUntil(const std::function<bool()>& condition, float timeLimit) {
    const float end = Time::realNow() + timeLimit;
    while (!condition()) {
        if (Time::realNow() >= end) return false;
        runFrames();
    }
    return true;
}

void EngineTest::loadScene(std::string_view objectsYaml) {
    Content::addFile("Scenes/Test.yaml", "objects:\n" + std::string(objectsYaml));
    Scenes::load("Test");
}

Ref<SceneObject> EngineTest::spawn(std::string_view yaml) {
    DataNode description = expandObject(parseYaml(yaml, "spawn"));
    if (!description.find("name")) description["name"] = "Object";
    const DataNode active = description.take("active");
    // Built inactive, so that the fields are read before the object is switched on. A description
    // without `active` counts as active.
    description["active"] = false;

    ObjectBuilder builder;
    const Ref<SceneObject> object = builder.build(std::move(description), *world().home);
    builder.readFields();
    object->setActive(active.isNull() || active.asBool());
    return object;
}

bool EngineTest::wasLogged(std::string_view text) const {
    return std::ranges::any_of(messages, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace corvane
