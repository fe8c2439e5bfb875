#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace corvane {

class DebugGui;

/// An overlay that watches the heap for leaks: each second it frees what it can and compares the heap with the second
/// before, and every 10 s it works out how fast the heap grew. It stays for the rest of the run, across scenes.
class MemoryChecker : public Component {
public:
    static void describe(Type<MemoryChecker>& type);

    /// A new object "MEMORY CHECKER" with a checker of its own; each call adds one more.
    static Ref<MemoryChecker> Spawn();

    /// Takes in the heap's size after a collection: from the second reading on, the change since the one before.
    void recordCollectedLevel(std::int64_t bytes);
    /// The growth over a window that began when the leaked total was `leakedAtStart`.
    void closeLeakWindow(std::int64_t leakedAtStart, float windowSeconds);

    struct Line {
        std::string text;
        Color color;
    };
    /// What the overlay says about leaks.
    Line leakLine() const;

    /// Appends the heap's size in MiB to "memorystate.txt" in the data folder every second, from an empty file.
    Routine MemoryLogging();

private:
    void onStart() override;
    void onUpdate() override;
    void onDebugGui() override;

    Routine collectEverySecond();
    Routine measureLeakSpeed();
    /// In the gui's colour, outlined in black, in a rectangle as large as the screen.
    static void DrawString(DebugGui& gui, int x, int y, std::string_view str);

    std::int64_t memory = 0;
    double leakPerS = 0;
    bool measured = false;
    std::int64_t totalLeaked = 0;
    int leakChecks = 0;
    std::int64_t fPrevLevelAfter = 0;
};

}  // namespace corvane
