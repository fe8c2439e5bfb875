#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace corvane {

class RenderQueue;

/// Thin lines over the world that show a developer what the code is doing. Outside a development run they do nothing.
class DebugLines {
public:
    /// Shown for this frame, and for as many seconds of game time as given.
    static void line(Vec3 from, Vec3 to, const Color& color = {}, float seconds = 0);
    static void ray(Vec3 from, Vec3 offset, const Color& color = {}, float seconds = 0) {
        line(from, from + offset, color, seconds);
    }

    static void submit(RenderQueue& queue);
};

}  // namespace corvane
