/*
 * Runs a script's lines in order against the game and keeps the first failure. The log and text
 * listeners only record a failure, since they may be called in the middle of a frame; `frame` and
 * the loop in `play` then throw it. `play` catches what is thrown, so its caller learns the
 * outcome from `failure`.
 */
#include "app/script/script_run.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

constexpr std::string_view kMissingTextMarker = "#NOTFOUND#";
constexpr const char* kFailurePicture = "failure.png";
constexpr const char* kRememberedFile = "remembered.json";
constexpr double kTimeTolerance = 1e-5;

std::filesystem::path inDataFolder(const std::string& fileName) {
    return std::filesystem::path(Engine::options().dataFolder) / fileName;
}

}  // namespace

void ScriptRun::play(const std::function<void()>& startGame, std::function<void()> runFrame) {
    runOneFrame = std::move(runFrame);
    // Listening begins before the game starts, so errors during the start count as well.
    Log::messages().add(this, &ScriptRun::onMessage);
    Ui::textShown().add(this, &ScriptRun::onTextShown);
    try {
        // One left by an earlier run would be taken for this run's.
        std::filesystem::remove(inDataFolder(kFailurePicture));
        loadRemembered();
        startGame();
        frame();
        for (const Script::Line& line : script.lines) {
            // Set before the action runs, because `fail` puts it in front of the reason.
            place = line.place;
            moment.clear();
            if (Engine::isQuitting()) throw std::runtime_error("the game has quit");
            line.action(*this);
            // Catches an error logged by an action that ran no frame afterwards.
            if (firstFailure) throw std::runtime_error(*firstFailure);
        }
        // One more, so that what the last step changed is saved.
        frame();
        saveRemembered();
        place = "while quitting";
    } catch (const std::exception& error) {
        // Does nothing if the exception came from `firstFailure`, so a reason is not wrapped
        // twice.
        fail(error.what());
        // A picture that cannot be saved must not hide the failure itself.
        try {
            saveShot(kFailurePicture);
        } catch (...) {
            Log::caughtException(kFailurePicture);
        }
    }
}

void ScriptRun::loadRemembered() {
    if (std::ifstream file{inDataFolder(kRememberedFile)}) {
        remembered = parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    }
}

void ScriptRun::saveRemembered() const {
    // With nothing remembered, no file is written and an existing one stays as it is.
    if (!remembered.entries().empty()) std::ofstream(inDataFolder(kRememberedFile)) << toJson(remembered);
}

void ScriptRun::frame() {
    // Once the game is quitting, this returns without running a frame, so a step that waits in a
    // loop must have another way to end.
    if (Engine::isQuitting()) return;
    beforeFrame();
    runOneFrame();
    if (firstFailure) throw std::runtime_error(*firstFailure);
}

void ScriptRun::runFor(float seconds) {
    // The tolerance absorbs rounding. At a cap of 60, 0.3 seconds is 18 frames; the tiny remainder
    // left by the float would otherwise cost a 19th.
    for (double left = seconds; left > kTimeTolerance && !Engine::isQuitting();) {
        left -= 1.0 / Time::frameCap();
        frame();
    }
}

void ScriptRun::saveShot(const std::string& fileName) const {
    const std::filesystem::path file = inDataFolder(fileName);
    std::filesystem::create_directories(file.parent_path());
    Graphics::get().captureToPng(file);
}

bool ScriptRun::wasLogged(std::string_view text) const {
    return std::ranges::any_of(messages, [&](const std::string& message) { return contains(message, text); });
}

void ScriptRun::onMessage(const LogMessage& message) {
    // Allowed errors are kept too, so `wasLogged` can find them.
    messages.emplace_back(message.text);
    const auto allows = [&](const std::string& allowed) { return contains(message.text, allowed); };
    if (message.isError() && std::ranges::none_of(script.allowedErrors, allows)) {
        fail("an error was logged: " + messages.back());
    }
}

void ScriptRun::onTextShown(const Text& text) {
    if (contains(text.text(), kMissingTextMarker)) fail(text.object().path() + " shows " + text.text());
}

void ScriptRun::fail(const std::string& reason) {
    // Later failures are dropped, as they often follow from the first.
    if (!firstFailure) firstFailure = place + (moment.empty() ? "" : "\n  at " + moment) + "\n  " + reason;
}

}  // namespace corvane
