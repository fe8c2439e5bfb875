#pragma once

#include <cstdint>

namespace corvane {

namespace detail {
/// Totals are doubles so that they lose nothing in a long run; the game reads them as floats.
struct FrameClock {
    double scaledTotal = 0;
    double realTotal = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    int frame = 0;
    int frameCap = 30;
};
inline FrameClock frameClock;
}  // namespace detail

/// The time of the current frame, in seconds. Every reading is constant throughout a frame.
class Time {
public:
    static constexpr float kPhysicsStep = 1.0f / 60;

    /// Game time since launch: it follows the time scale and is never reset.
    static float now() { return static_cast<float>(detail::frameClock.scaledTotal); }
    /// Time since launch whatever the time scale.
    static float realNow() { return static_cast<float>(detail::frameClock.realTotal); }

    /// Game time since the last frame; the step's length inside a physics step.
    static float delta() { return detail::frameClock.delta; }
    static float unscaledDelta() { return detail::frameClock.unscaledDelta; }
    static float smoothDelta() { return detail::frameClock.smoothDelta; }

    static float scale() { return detail::frameClock.scale; }
    /// Takes effect from the next frame. At 0 updates, real-time waits and the UI go on.
    static void setScale(float scale) { detail::frameClock.scale = scale > 0 ? scale : 0; }

    static int frame() { return detail::frameClock.frame; }
    /// Frames a second. This is gameplay, since some movers advance per frame.
    static int frameCap() { return detail::frameClock.frameCap; }
    static void setFrameCap(int framesPerSecond) {
        if (framesPerSecond > 0) detail::frameClock.frameCap = framesPerSecond;
    }
};

/// The calendar time of the device, in Unix seconds.
class WallClock {
public:
    static std::int64_t now();
    static std::int64_t nowMilliseconds();
    /// Seconds that local time is ahead of UTC; 0 on a simulated clock, so that runs repeat in any time zone.
    static int utcOffset();

    /// From here on the clock starts at `unixTime` and advances with the frames instead of the device.
    static void simulate(std::int64_t unixTime);
    static void jump(std::int64_t seconds);
};

}  // namespace corvane
