/*
 * Follows the heap on two clocks and draws the findings over the game. One routine collects once a
 * second and adds each change in the heap's size to a running total; the other compares that total
 * across ten seconds and turns the difference into a rate. The total is all that passes between
 * them, and the overlay only reads what they and the per-frame sample have stored. MemoryLogging
 * stands apart: onStart doesn't start it, and it writes readings of its own to a file.
 */
#include "devtools/windows/memory_checker.h"

#include <fstream>

#include "engine/core/format.h"
#include "engine/data/resources.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/scene/engine.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kLeakWindowSeconds = 10;
constexpr double kBytesPerKilobyte = 1024;
constexpr double kBytesPerMebibyte = 1024 * 1024;
constexpr float kGuiScale = 2;
constexpr Color kShade{0, 0, 0, 0.4f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr std::string_view kNoLeaks = "LEAKS: Not detected - O.K ";

std::int64_t allocatedBytes() { return service<DeviceService>().allocatedBytes(); }

/// The nearest that the game comes to a full collection: what is destroyed is freed between frames, and this frees
/// the assets that nothing holds.
void collectGarbage() { Resources::unloadUnused(); }

std::string kilobytes(double bytes) { return formatText("{0:0.00}", bytes / kBytesPerKilobyte); }

}  // namespace

void MemoryChecker::describe(Type<MemoryChecker>& type) {
    DESCRIBE_STATE(type, memory, leakPerS, measured, totalLeaked, leakChecks, fPrevLevelAfter);
}

Ref<MemoryChecker> MemoryChecker::Spawn() { return SceneObject::create("MEMORY CHECKER")->add<MemoryChecker>(); }

void MemoryChecker::onStart() {
    object().keepAcrossScenes();
    start(collectEverySecond());
    start(measureLeakSpeed());
}

// Sampled between collections too, so the "Allocated" figure can rise and fall within a second
// while the leaked total stands still.
void MemoryChecker::onUpdate() { memory = allocatedBytes(); }

Routine MemoryChecker::collectEverySecond() {
    while (true) {
        co_await WaitUtils::Realtime::WaitFor1000Ms;
        // Collecting has to come before the reading, or assets that nothing holds would count as
        // leaked.
        collectGarbage();
        recordCollectedLevel(allocatedBytes());
    }
}

void MemoryChecker::recordCollectedLevel(std::int64_t bytes) {
    // Zero means that there is no reading yet, so the first one only sets the level to compare
    // with. Readings of 1000, 1500 and 1300 add 500 and then -200: a total of 300 after two
    // checks.
    if (fPrevLevelAfter > 0) {
        measured = true;
        ++leakChecks;
        totalLeaked += bytes - fPrevLevelAfter;
    }
    fPrevLevelAfter = bytes;
}

Routine MemoryChecker::measureLeakSpeed() {
    while (true) {
        // A local of the routine, so it keeps the old total through the wait. A total that goes
        // from 2048 to 22528 bytes in 10 s gives 2048 bytes per second, shown as "2.00 kB/s".
        const std::int64_t leakedAtStart = totalLeaked;
        co_await realSeconds(kLeakWindowSeconds);
        closeLeakWindow(leakedAtStart, kLeakWindowSeconds);
    }
}

void MemoryChecker::closeLeakWindow(std::int64_t leakedAtStart, float windowSeconds) {
    // The difference is signed: a heap that shrank gives a negative rate, which leakLine doesn't
    // report as a leak.
    leakPerS = static_cast<float>(totalLeaked - leakedAtStart) / windowSeconds;
}

MemoryChecker::Line MemoryChecker::leakLine() const {
    // The rate is tested first, so a leak wins over the green line. `measured` turns true at the
    // second collection, before the first window closes.
    if (leakPerS > 0) return {"LEAKS: " + kilobytes(static_cast<float>(leakPerS)) + " kB/s", kRed};
    if (measured) return {std::string(kNoLeaks), kGreen};
    return {std::string(kNoLeaks) + "Checking / In Progress ...", kYellow};
}

void MemoryChecker::onDebugGui() {
    DebugGui gui;
    gui.color = kShade;
    gui.fill({0, 0, Screen::size().x, Screen::size().y});

    gui.scale = kGuiScale;
    gui.color = kWhite;
    DrawString(gui, 3, 3, "===== MEMORY CHECK ====");
    DrawString(gui, 3, 20, "Allocated: " + kilobytes(static_cast<double>(memory)) + " kB");
    const Line leaks = leakLine();
    gui.color = leaks.color;
    DrawString(gui, 3, 40, leaks.text);
    gui.color = kWhite;
    DrawString(gui, 3, 60, "TOTAL LEAKAGE: " + kilobytes(static_cast<double>(totalLeaked)) + " kB");
    DrawString(gui, 3, 80, formatText("Checked: {0} times", leakChecks));
}

void MemoryChecker::DrawString(DebugGui& gui, int x, int y, std::string_view str) {
    const Vec2 size = Screen::size();
    const auto at = [size](int left, int top) {
        return Rect{static_cast<float>(left), static_cast<float>(top), size.x, size.y};
    };
    // Kept because the two black copies change the gui's colour. They go down first, one pixel to
    // either side, so that the coloured text lies on top.
    const Color color = gui.color;
    gui.color = Color{0, 0, 0, 1};
    gui.label(at(x + 1, y + 1), str);
    gui.label(at(x - 1, y - 1), str);
    gui.color = color;
    gui.label(at(x, y), str);
}

Routine MemoryChecker::MemoryLogging() {
    const std::string& folder = Engine::options().dataFolder;
    const std::string path = folder.empty() ? "memorystate.txt" : folder + "/memorystate.txt";
    // Empties the file once, before the loop, since the loop only appends.
    std::ofstream(path, std::ios::trunc).close();
    while (true) {
        co_await WaitUtils::Realtime::WaitFor1000Ms;
        // The stream is a temporary that closes at the end of the statement, so each line has left
        // the program before the next wait.
        std::ofstream(path, std::ios::app)
            << formatText("{0:0.00}", static_cast<double>(allocatedBytes()) / kBytesPerMebibyte) << "\r\n";
    }
}

}  // namespace corvane
