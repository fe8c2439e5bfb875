/*
 * Plays a script's fingers by feeding touches to the input and running frames between them. Each
 * gesture first aims at the named object and throws the obstacle if it cannot be touched. Taps and
 * drags are built from landOn and lift, so down and up fall into different frames, while clickOn
 * puts both into one.
 */
#include "app/script/fingers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/script/pointing.h"
#include "app/script/script_run.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace corvane {

Vec2 landOn(ScriptRun& run, const std::string& objectName, int finger) {
    const Aim aim = aimAt(objectName);
    if (!aim.obstacle.empty()) throw std::runtime_error(aim.obstacle);
    InputFeed::fingerDown(finger, aim.pixel);
    run.frame();
    return aim.pixel;
}

void lift(ScriptRun& run, Vec2 pixel, int finger) {
    InputFeed::fingerUp(finger, pixel);
    run.frame();
}

void tapOn(ScriptRun& run, const std::string& objectName) { lift(run, landOn(run, objectName)); }

void clickOn(ScriptRun& run, const std::string& objectName) {
    const Aim aim = aimAt(objectName);
    if (!aim.obstacle.empty()) throw std::runtime_error(aim.obstacle);
    InputFeed::fingerDown(kScriptFinger, aim.pixel);
    InputFeed::fingerUp(kScriptFinger, aim.pixel);
    run.frame();
}

void dragOn(ScriptRun& run, const std::string& objectName, Vec2 offset, float seconds, float hold) {
    const Vec2 start = landOn(run, objectName);
    // Counted in frames at the frame cap and at least one: 0.3 seconds at a cap of 60 make 18
    // moves. The last share is 18/18, so the finger ends exactly at the offset.
    const int frames = std::max(1, roundToInt(seconds * static_cast<float>(Time::frameCap())));
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::fingerMove(kScriptFinger, start + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
        run.frame();
    }
    // The finger rests at the end before it lifts, so the game sees it held there.
    run.runFor(hold);
    lift(run, start + offset);
}

void tapWhenTappable(ScriptRun& run, const std::string& objectName, float patience,
                     const std::vector<std::string>& pastThese) {
    const float deadline = Time::realNow() + patience;
    const auto isTappable = [](const std::string& name) { return aimAt(name).obstacle.empty(); };
    // Aims afresh each round, since the object may move, appear or be uncovered, also by the tap
    // on an obstacle below.
    for (Aim aim = aimAt(objectName); !aim.obstacle.empty(); aim = aimAt(objectName)) {
        if (Engine::isQuitting()) throw std::runtime_error("the game has quit, and " + aim.obstacle);
        if (Time::realNow() >= deadline)
            throw std::runtime_error(fmt::format("after {} s, {}", patience, aim.obstacle));
        if (const auto found = std::ranges::find_if(pastThese, isTappable); found != pastThese.end()) {
            tapOn(run, *found);
        }
        run.frame();
    }
    tapOn(run, objectName);
}

}  // namespace corvane
