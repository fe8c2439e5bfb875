/*
 * Gives routines a fixed set of named waits to `co_await`, in two groups that differ in the clock
 * they count on. The names carry milliseconds and the arguments seconds, so 2600 in a name goes
 * with `2.6f`. Static constexpr members are implicitly inline, so many sources can include them
 * without a separate definition. The groups do not offer the same lengths: 2600 exists only on
 * game time and 1250 only on real time, so moving a caller to the other clock may need a new
 * entry.
 */
#pragma once

#include "engine/scene/routine.h"

namespace corvane {

/// Named waits: `co_await WaitUtils::General::WaitFor500Ms`.
struct WaitUtils {
    /// Game time, which stands still during a pause.
    struct General {
        // This wait and the next end at a point in the engine's loop, not after a set length of
        // time.
        static constexpr Wait WaitForEndOfFrame = endOfFrame();
        static constexpr Wait WaitForFixedUpdate = nextPhysicsStep();
        static constexpr Wait WaitFor5000Ms = seconds(5.0f);
        static constexpr Wait WaitFor4000Ms = seconds(4.0f);
        static constexpr Wait WaitFor3500Ms = seconds(3.5f);
        static constexpr Wait WaitFor3000Ms = seconds(3.0f);
        static constexpr Wait WaitFor2600Ms = seconds(2.6f);
        static constexpr Wait WaitFor2500Ms = seconds(2.5f);
        static constexpr Wait WaitFor2000Ms = seconds(2.0f);
        static constexpr Wait WaitFor1900Ms = seconds(1.9f);
        static constexpr Wait WaitFor1500Ms = seconds(1.5f);
        static constexpr Wait WaitFor1200Ms = seconds(1.2f);
        static constexpr Wait WaitFor1000Ms = seconds(1.0f);
        static constexpr Wait WaitFor900Ms = seconds(0.9f);
        static constexpr Wait WaitFor800Ms = seconds(0.8f);
        static constexpr Wait WaitFor700Ms = seconds(0.7f);
        static constexpr Wait WaitFor500Ms = seconds(0.5f);
        static constexpr Wait WaitFor300Ms = seconds(0.3f);
        static constexpr Wait WaitFor250Ms = seconds(0.25f);
        static constexpr Wait WaitFor200Ms = seconds(0.2f);
        static constexpr Wait WaitFor100Ms = seconds(0.1f);
        static constexpr Wait WaitFor50Ms = seconds(0.05f);
        static constexpr Wait WaitFor10Ms = seconds(0.01f);
    };

    // Real time, which runs on during a pause. Swapping `General::WaitFor4000Ms` for its namesake
    // here also shortens the wait from four seconds to three.
    struct Realtime {
        static constexpr Wait WaitFor5000Ms = realSeconds(5.0f);
        /// Three seconds, despite its name: the trophy toast is timed by it.
        static constexpr Wait WaitFor4000Ms = realSeconds(3.0f);
        static constexpr Wait WaitFor3000Ms = realSeconds(3.0f);
        static constexpr Wait WaitFor2000Ms = realSeconds(2.0f);
        static constexpr Wait WaitFor1500Ms = realSeconds(1.5f);
        static constexpr Wait WaitFor1250Ms = realSeconds(1.25f);
        static constexpr Wait WaitFor1200Ms = realSeconds(1.2f);
        static constexpr Wait WaitFor1000Ms = realSeconds(1.0f);
        static constexpr Wait WaitFor800Ms = realSeconds(0.8f);
        static constexpr Wait WaitFor700Ms = realSeconds(0.7f);
        static constexpr Wait WaitFor500Ms = realSeconds(0.5f);
        static constexpr Wait WaitFor300Ms = realSeconds(0.3f);
        static constexpr Wait WaitFor250Ms = realSeconds(0.25f);
        static constexpr Wait WaitFor200Ms = realSeconds(0.2f);
        static constexpr Wait WaitFor150Ms = realSeconds(0.15f);
        static constexpr Wait WaitFor100Ms = realSeconds(0.1f);
        static constexpr Wait WaitFor50Ms = realSeconds(0.05f);
    };
};

}  // namespace corvane
