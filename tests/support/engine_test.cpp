#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/data/content.h"
#include "engine/data/yaml.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace corvane {

std::string projectFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "../.."; }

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

void EngineTest::restartEngine() {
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
